#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace plat {

class Object;

// Position, rotation and scale of an object, local to its parent. World values are cached and
// rebuilt on demand after the pose of the object or of an ancestor changed, or it moved in the
// hierarchy.
class Transform {
 public:
  explicit Transform(Object* owner) : owner_(owner) { stamp_ = ++s_changeCount; }

  Object* object() const { return owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Invalidate();
  }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Invalidate();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Invalidate();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  // Degrees, each in [0, 360).
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
  }

  glm::vec3 forward() const;  // +Z
  glm::vec3 right() const;    // +X
  glm::vec3 up() const;       // +Y
  void SetForward(const glm::vec3& dir);

  void Translate(const glm::vec3& delta, bool worldSpace = false);
  void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

  // Counts up whenever the world pose may have changed (own pose, an ancestor's, or the parent),
  // so a reader can tell whether what it took from this transform is still current.
  uint64_t worldVersion() const { return version_; }
  // Change stamps, for engine services that follow transforms (physics): every change of a
  // transform's local values or parent gives it the next value of one count shared by all
  // transforms. The world pose changed since count `since` when ChangedSince(since).
  static uint64_t changeCount() { return s_changeCount; }
  bool ChangedSince(uint64_t since) const;

 private:
  friend class Object;
  friend class Scene;
  // Marks this transform and everything below it for a rebuild. A dirty transform's subtree is
  // all dirty already, so the walk stops there.
  void Invalidate();
  void Rebuild() const;
  Object* owner_;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  mutable bool dirty_ = true;
  mutable glm::mat4 world_{1.f};
  mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable glm::vec3 worldPosition_{0.f};
  mutable glm::vec3 lossyScale_{1.f};
  uint64_t version_ = 0;
  uint64_t stamp_ = 0;
  inline static uint64_t s_changeCount = 0;
};

// Euler angles in degrees (Z, then X, then Y, as scene data gives them) to a rotation and back.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace plat
