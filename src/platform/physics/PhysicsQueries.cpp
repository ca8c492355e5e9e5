// Queries: ray casts and sphere overlaps.
#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace plat {

namespace {
// Shared filter for ray casts and overlaps. The range check comes before the shift because
// shifting by a negative count is undefined. Mask 8 accepts layer 3 alone: 8 >> 3 leaves bit 0
// set.
bool Accepts(const Owner* o, uint32_t mask, QueryTriggers q) {
  if (!o || o->layer < 0 || o->layer >= Layers::kCount) return false;
  if (!((mask >> o->layer) & 1u)) return false;
  return !(o->trigger && q == QueryTriggers::Ignore);
}
}  // namespace

// Takes, on each axis, the larger distance from the origin to either corner of the bounds; the
// length of that vector reaches any point inside them. With bounds from -10 to 10 and an origin at
// x = 4, that is (14, 10, 10), about 19.9, plus 1. Callers multiply hit fractions by this length,
// not by maxDistance.
float PhysicsWorld::Impl::RayLength(const glm::vec3& origin, float maxDistance) const {
  // Nothing lies beyond the broadphase's bounds: an infinite ray stops there.
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  glm::vec3 far = glm::max(glm::abs(ToGlm(lo) - origin), glm::abs(ToGlm(hi) - origin));
  float reach = glm::length(far) + 1.f;
  return std::min(maxDistance, reach);
}

// Tells whether a ray starts inside a solid shape, so that the ray callback can ignore that
// collider. The comparisons are strict: a point exactly on the surface counts as outside. A mesh
// is a set of triangles with no inside, so it is refused.
bool PhysicsWorld::Impl::ContainsPoint(const ColliderProxy& c, const btVector3& point) const {
  if (!c.shape || c.type == Collider::Shape::Mesh) return false;
  btTransform t;
  if (c.inBody) {
    t = c.body->rigid->getWorldTransform();
    // The size test matters because the compound object stays allocated after a body drops to one
    // collider. A single shape sits directly at the body's origin and needs no child transform.
    if (c.body->children.size() > 1 && c.body->compound && c.child >= 0) t = t * c.body->compound->getChildTransform(c.child);
  } else if (c.co) {
    t = c.co->getWorldTransform();
  } else {
    return false;
  }
  // In the shape's own space the box, sphere and capsule are centred on the origin, which reduces
  // each test to a few comparisons.
  btVector3 l = t.invXform(point);
  switch (c.type) {
    case Collider::Shape::Box: {
      btVector3 h = static_cast<const btBoxShape*>(c.shape.get())->getHalfExtentsWithMargin();
      return std::fabs(l.x()) < h.x() && std::fabs(l.y()) < h.y() && std::fabs(l.z()) < h.z();
    }
    case Collider::Shape::Sphere: {
      float r = static_cast<const btSphereShape*>(c.shape.get())->getRadius();
      return l.length2() < r * r;
    }
    case Collider::Shape::Capsule: {
      auto* cap = static_cast<const btCapsuleShape*>(c.shape.get());
      int up = cap->getUpAxis();
      float half = cap->getHalfHeight();
      float r = cap->getRadius();
      float along = l[up];
      // With half = 1 and r = 0.5, the local point (0.2, 1.3, 0) on a Y capsule leaves 0.3 along
      // the axis; 0.04 + 0.09 = 0.13 is below 0.25, so it is inside.
      l[up] = along - std::clamp(along, -half, half);  // offset from the nearest point of the axis segment
      return l.length2() < r * r;
    }
    default: return false;
  }
}

namespace {
// Works in two modes. Without a hit list it keeps the nearest hit and shortens the ray as it goes;
// with a list it records hits and leaves the ray at full length.
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const PhysicsWorld::Impl& w, uint32_t m, QueryTriggers q, const btVector3& f, std::vector<RawHit>* all)
      : world(w), mask(m), triggers(q), from(f), hits(all) {}
  const PhysicsWorld::Impl& world;
  uint32_t mask;
  QueryTriggers triggers;
  btVector3 from;
  std::vector<RawHit>* hits;
  ColliderProxy* best = nullptr;
  btVector3 bestNormal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(OwnerOf(proxy), mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
};
}  // namespace

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
  Owner* ow = OwnerOf(r.m_collisionObject);
  // For a body built as a compound, Bullet puts the child's index in m_triangleIndex. For a
  // standalone mesh the same field is a triangle number, hence the isBody test.
  int index = (ow && ow->isBody && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
  ColliderProxy* c = ColliderAt(ow, index);
  // Returning the current fraction unchanged drops this hit without shortening the ray, so
  // colliders behind it can still be found.
  if (!c || world.ContainsPoint(*c, from)) return m_closestHitFraction;
  btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  m_collisionObject = r.m_collisionObject;
  if (hits) {
    hits->push_back({c, static_cast<float>(r.m_hitFraction), n});
    return m_closestHitFraction;
  }
  // Bullet compares later hits with this fraction, so a hit at 0.3 rules out one at 0.6.
  m_closestHitFraction = r.m_hitFraction;
  best = c;
  bestNormal = n;
  return r.m_hitFraction;
}

namespace {
RaycastHit MakeHit(ColliderProxy* c, const glm::vec3& origin, const glm::vec3& dir, float distance,
                   const btVector3& normal) {
  RaycastHit h;
  h.collider = c->collider;
  h.object = c->object;
  h.rigidbody = c->body ? c->body->rb : nullptr;
  h.distance = distance;
  h.point = origin + dir * distance;
  glm::vec3 n = ToGlm(normal);
  float len = glm::length(n);
  // A zero normal is passed on as it is, since dividing by its length would give NaN.
  h.normal = len > 0.f ? n / len : n;
  return h;
}
}  // namespace

// Flush brings in colliders still waiting to be bound, but transforms moved since the last sync
// are not read here. The hit pointer may be null when only the yes or no matters.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers) {
  Impl& w = *impl_;
  w.Flush();
  float len2 = glm::dot(direction, direction);
  // The negated comparisons also turn away NaN, which fails every ordered comparison.
  if (!(len2 > 1e-12f) || !(maxDistance > 0.f)) return false;
  glm::vec3 dir = direction / std::sqrt(len2);
  float length = w.RayLength(origin, maxDistance);
  if (!(length > 0.f)) return false;
  RayCallback cb(w, layerMask, triggers, ToBt(origin), nullptr);
  w.world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
  if (!cb.best) return false;
  if (hit) *hit = MakeHit(cb.best, origin, dir, cb.m_closestHitFraction * length, cb.bestNormal);
  return true;
}

// Hits come back nearest first. The out list is cleared before the early returns, so a refused ray
// leaves it empty.
int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             uint32_t layerMask, std::vector<RaycastHit>& out, QueryTriggers triggers) {
  Impl& w = *impl_;
  out.clear();
  w.Flush();
  float len2 = glm::dot(direction, direction);
  if (!(len2 > 1e-12f) || !(maxDistance > 0.f)) return 0;
  glm::vec3 dir = direction / std::sqrt(len2);
  float length = w.RayLength(origin, maxDistance);
  if (!(length > 0.f)) return 0;
  std::vector<RawHit>& hits = w.rawHits;
  hits.clear();
  RayCallback cb(w, layerMask, triggers, ToBt(origin), &hits);
  w.world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
  // Equal fractions are ordered by collider id, so ties do not depend on the order in which Bullet
  // reported them.
  std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->id < b.collider->id;
  });
  for (const RawHit& h : hits) out.push_back(MakeHit(h.collider, origin, dir, h.fraction * length, h.normal));
  return static_cast<int>(out.size());
}

// Works in two stages: the broadphase gathers objects whose bounds meet the sphere's box, then an
// exact contact test keeps those that touch.
int PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask,
                                std::vector<Collider*>& out, QueryTriggers triggers) {
  Impl& w = *impl_;
  out.clear();
  w.Flush();
  if (!(radius >= 0.f)) return 0;
  float r = std::max(radius, kMinExtent);
  w.querySphere.setUnscaledRadius(r);
  btTransform t = btTransform::getIdentity();
  t.setOrigin(ToBt(centre));
  w.queryObject.setWorldTransform(t);

  struct Candidates : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*>* out;
    uint32_t mask;
    QueryTriggers triggers;
    bool process(const btBroadphaseProxy* proxy) override {
      if (Accepts(OwnerOf(proxy), mask, triggers)) out->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } cb;
  w.candidates.clear();
  cb.out = &w.candidates;
  cb.mask = layerMask;
  cb.triggers = triggers;
  // The box reaches further than the sphere: at radius 1, the point (0.9, 0.9, 0.9) is in the box
  // but about 1.56 from the centre.
  w.broadphase.aabbTest(ToBt(centre - glm::vec3(r)), ToBt(centre + glm::vec3(r)), cb);

  w.overlaps.clear();
  for (btCollisionObject* co : w.candidates) {
    w.touch.Reset(&w.queryObject, &w.touched);
    w.world.contactPairTest(&w.queryObject, co, w.touch);
    if (!w.touch.any) continue;
    Owner* ow = OwnerOf(co);
    // A standalone object's owner is its ColliderProxy, which is what makes this downcast valid.
    if (!ow->isBody) {
      auto* c = static_cast<ColliderProxy*>(ow);
      w.overlaps.emplace_back(c->id, c->collider);
      continue;
    }
    for (const Touch& tc : w.touched)
      if (ColliderProxy* c = ColliderAt(ow, tc.b)) w.overlaps.emplace_back(c->id, c->collider);
  }
  // One body collider may be listed for several touches. Sorting by id puts equal entries side by
  // side for unique: 7, 3, 7 becomes 3, 7.
  std::sort(w.overlaps.begin(), w.overlaps.end());
  w.overlaps.erase(std::unique(w.overlaps.begin(), w.overlaps.end()), w.overlaps.end());
  for (auto& f : w.overlaps) out.push_back(f.second);
  return static_cast<int>(out.size());
}

}  // namespace plat
