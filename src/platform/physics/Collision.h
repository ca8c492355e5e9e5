#pragma once
#include <glm/vec3.hpp>

namespace plat {

class Collider;
class Object;
class Rigidbody;

// A solid contact as one of its two sides sees it (OnCollisionEnter / OnCollisionExit).
struct Collision {
  Collider* collider = nullptr;    // the other side's collider
  Object* object = nullptr;        // the other side's object
  Rigidbody* rigidbody = nullptr;  // the other side's rigid body, null for static scenery
  glm::vec3 point{0.f};            // a contact point in world space (the last one known, on exit)
  glm::vec3 normal{0.f};           // contact normal, pointing from the other collider towards this one
  // The other side's velocity minus this side's: just before the step that made the contact on
  // enter, at the step that ended it on exit. Colliders moved by code count as still.
  glm::vec3 relativeVelocity{0.f};
};

}  // namespace plat
