#include "platform/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Object.h"

namespace plat {
namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0) r += 360.f;
  if (r >= 360.f) r -= 360.f;
  return r;
}
}  // namespace

glm::quat EulerToQuat(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
  // Inverse of Y * X * Z, read off the rotation matrix in double precision. Taking the pitch from
  // atan2 with its cosine from the matrix keeps it exact close to straight up or down, where an
  // arcsine and a wide gimbal band read back a different rotation (by up to 1.6 degrees).
  glm::dquat q = glm::normalize(glm::dquat(qIn));
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);        // -sin x
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);        //  cos x sin z
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);  //  cos x cos z
  const double cosx = std::hypot(m10, m11);
  const double x = std::atan2(-m12, cosx);
  double y, z;
  if (cosx > 1e-9) {
    y = std::atan2(2.0 * (q.x * q.z + q.w * q.y), 1.0 - 2.0 * (q.x * q.x + q.y * q.y));
    z = std::atan2(m10, m11);
  } else {
    // Straight up or down: only y and z together are defined; put it all in y.
    y = std::atan2(-2.0 * (q.x * q.z - q.w * q.y), 1.0 - 2.0 * (q.y * q.y + q.z * q.z));
    z = 0.0;
  }
  const glm::vec3 deg(glm::degrees(glm::dvec3(x, y, z)));
  return {Wrap360(deg.x), Wrap360(deg.y), Wrap360(deg.z)};
}

Transform* Transform::parent() const {
  Object* p = owner_ ? owner_->parent() : nullptr;
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  localRotation_ = EulerToQuat(d);
  Invalidate();
}

void Transform::Invalidate() {
  stamp_ = ++s_changeCount;
  if (dirty_) return;
  dirty_ = true;
  ++version_;
  if (owner_)
    for (Object* ch : owner_->children()) ch->transform().Invalidate();
}

void Transform::Rebuild() const {
  if (!dirty_) return;
  const glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::toMat4(localRotation_) *
                          glm::scale(glm::mat4(1.f), localScale_);
  if (const Transform* p = parent()) {
    p->Rebuild();
    world_ = p->world_ * local;
    worldPosition_ = glm::vec3(p->world_ * glm::vec4(localPosition_, 1.f));
    worldRotation_ = glm::normalize(p->worldRotation_ * localRotation_);
    const glm::vec3 ps = p->lossyScale_;
    if (ps.x == ps.y && ps.y == ps.z) {
      lossyScale_ = ps.x * localScale_;  // an even scale turns with anything
    } else {
      // An uneven parent scale is seen along this object's own axes: axis i picks up each parent
      // axis's scale by the square of its share in it. (Turned other than by quarters, the object
      // is also sheared, which no scale can say.)
      const glm::mat3 r = glm::mat3_cast(localRotation_);
      glm::vec3 seen;
      for (int i = 0; i < 3; ++i)
        seen[i] = r[i].x * r[i].x * ps.x + r[i].y * r[i].y * ps.y + r[i].z * r[i].z * ps.z;
      lossyScale_ = seen * localScale_;
    }
  } else {
    world_ = local;
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  dirty_ = false;
}

glm::mat4 Transform::localToWorldMatrix() const {
  Rebuild();
  return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  Rebuild();
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  Rebuild();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  Rebuild();
  return lossyScale_;
}

bool Transform::ChangedSince(uint64_t since) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t->stamp_ > since) return true;
  return false;
}

void Transform::SetPosition(const glm::vec3& world) {
  if (auto* p = parent())
    localPosition_ = p->InverseTransformPoint(world);
  else
    localPosition_ = world;
  Invalidate();
}

void Transform::SetRotation(const glm::quat& world) {
  if (auto* p = parent())
    localRotation_ = glm::normalize(glm::inverse(p->rotation()) * world);
  else
    localRotation_ = glm::normalize(world);
  Invalidate();
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::SetForward(const glm::vec3& dir) {
  if (glm::dot(dir, dir) < 1e-12f) return;
  LookAt(position() + dir);
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
  glm::quat q = EulerToQuat(eulerDegrees);
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // Looking along the up direction itself: any other axis will do as up.
  if (std::fabs(glm::dot(dir, glm::normalize(up))) > 0.9999f)
    up = std::fabs(dir.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
  // quatLookAt looks down -Z; our forward is +Z.
  SetRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

}  // namespace plat
