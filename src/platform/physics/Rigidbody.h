#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

namespace physics_detail {
struct BodyProxy;
struct Access;
}

// Bits of Rigidbody::constraints (the usual engine numbering, so scene data can give them).
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode {
  Force,           // newtons, applied over the next physics step
  Acceleration,    // m/s², over the next step, whatever the mass
  Impulse,         // N·s, a velocity change of impulse / mass at the next step
  VelocityChange,  // m/s, at the next step, whatever the mass
};

// A simulated body made of the solid colliders on its own object (colliders on child objects keep
// following their transforms and report this body as their attachedRigidbody). A non-kinematic
// body is moved by the simulation and writes its pose back to the transform after every physics
// step; setting the transform from code teleports it. A kinematic body follows its transform,
// pushes dynamic bodies out of its way and is never pushed. Its frame's origin is the
// volume-weighted centre of its colliders. Bodies never go to sleep.
//
// The fields may be changed at any time; the next physics step takes them on.
class Rigidbody : public Component {
  PLAT_COMPONENT(Rigidbody)
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  float mass = 1.f;
  float drag = 0.f;            // velocity *= 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;   // the same for the angular velocity
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = kFreezeNone;  // RigidbodyConstraints bits, world axes

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const glm::vec3& w);
  // Forces and impulses act in the next physics step (the velocity read before it is unchanged).
  void AddForce(const glm::vec3& f, ForceMode mode = ForceMode::Force);
  // Moves the body to `position` in the next physics step: a kinematic body travels there (and
  // pushes what is in the way), a dynamic one is placed there keeping its velocity.
  void MovePosition(const glm::vec3& position);

  void Fields(FieldVisitor& f) override {
    f("mass", mass);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("constraints", constraints);
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::Access;
  // What the next physics step applies.
  struct Pending {
    glm::vec3 force{0.f};   // newtons for the next step
    glm::vec3 deltaV{0.f};  // velocity change at the next step
    glm::vec3 movePosition{0.f};
    bool move = false;
  };
  glm::vec3 velocity_{0.f};  // kept while the body is not simulated
  glm::vec3 angularVelocity_{0.f};
  Pending pending_;
  physics_detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace plat
