#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace plat {
namespace physics_detail {

namespace {
inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Shapes thinner than this are thickened: Bullet misbehaves with flat or empty convex shapes.
constexpr float kMinExtent = 1e-4f;
// A manifold point this close or closer counts as touching for solid contacts. Bullet keeps points
// up to its breaking threshold (0.02) apart, which would report separations late.
constexpr float kSolidTouch = 0.01f;
}  // namespace

struct BodyProxy;

// What a Bullet collision object stands for; its user pointer.
struct Owner {
  bool isBody = false;
  Object* object = nullptr;
  BodyProxy* body = nullptr;  // the attached rigid body (its own proxy for a body)
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;  // a simulated, non-kinematic rigid body
};

// Everything a collider's Bullet shape was built from: a change means a rebuild.
struct ShapeKey {
  Collider::Shape type = Collider::Shape::Box;
  glm::vec3 dims{0.f};  // box size, or (radius, height, direction)
  glm::vec3 center{0.f};
  glm::vec3 scale{1.f};
  const void* meshV = nullptr;
  std::size_t nv = 0;
  const void* meshI = nullptr;
  std::size_t ni = 0;
  bool trigger = false;
  float bounciness = 0.f;
  float friction = 0.f;
  bool operator==(const ShapeKey&) const = default;
};

struct ColliderProxy : Owner {
  Collider* collider = nullptr;
  std::size_t owned = 0;  // index in the world's list of proxies
  uint32_t id = 0;        // new for every registration; orders contact pairs
  int slot = -1;          // index among registered colliders, -1 when not registered
  bool pending = false;   // waiting to be (re)bound
  bool bound = false;
  bool inBody = false;  // a child shape of `body`
  int child = -1;
  Object* parentAtBind = nullptr;
  ShapeKey key;
  bool built = false;
  Collider::Shape type = Collider::Shape::Box;
  std::vector<btScalar> meshVerts;
  std::vector<int> meshIdx;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btGhostObject> ghost;
  std::unique_ptr<btCollisionObject> solid;
  btCollisionObject* co = nullptr;  // in the world when standing alone
  glm::vec3 offset{0.f};            // centre, scaled, in the object's frame
  float volume = 0.f;
  float smallest = 0.f;  // smallest half extent, for continuous collision
  glm::vec3 pos{0.f};    // the object's pose last given to Bullet
  glm::quat rot{1.f, 0.f, 0.f, 0.f};
};

struct KinematicMotion : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

struct BodyProxy : Owner {
  Rigidbody* rb = nullptr;
  std::size_t owned = 0;
  int slot = -1;
  bool pending = false;
  bool bound = false;
  bool dirty = false;
  bool inWorld = false;
  btEmptyShape empty;
  KinematicMotion motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderProxy*> children;
  glm::vec3 com{0.f};  // the body frame's origin in the object's frame
  glm::vec3 pos{0.f};  // the object's pose last given to or taken from Bullet
  glm::quat rot{1.f, 0.f, 0.f, 0.f};
  bool builtKinematic = false;
  float builtMass = 0.f;
  bool builtGravity = true;
  int builtConstraints = -1;
  glm::vec3 preVelocity{0.f};
};

namespace {

inline Owner* OwnerOf(const btCollisionObject* co) { return co ? static_cast<Owner*>(co->getUserPointer()) : nullptr; }
inline Owner* OwnerOf(const btBroadphaseProxy* p) {
  return p ? OwnerOf(static_cast<const btCollisionObject*>(p->m_clientObject)) : nullptr;
}

bool Interacts(const Owner& a, const Owner& b) {
  if (a.object == b.object) return false;
  if (a.body && a.body == b.body) return false;
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  return Layers::Collide(a.layer, b.layer);
}

bool Accepts(const Owner* o, uint32_t mask, QueryTriggers q) {
  if (!o || o->layer < 0 || o->layer >= Layers::kCount) return false;
  if (!((mask >> o->layer) & 1u)) return false;
  return !(o->trigger && q == QueryTriggers::Ignore);
}

// The collider of `o` that a contact or ray hit reported with child index `index`.
ColliderProxy* ColliderAt(Owner* o, int index);

btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Owner* a = OwnerOf(p0);
    const Owner* b = OwnerOf(p1);
    return a && b && Interacts(*a, *b);
  }
};

// Trigger pairs are tested exactly after the step, so the solver's narrowphase skips them.
struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    const Owner* oa = OwnerOf(a);
    const Owner* ob = OwnerOf(b);
    if (oa && ob) {
      if (oa->trigger || ob->trigger || !Interacts(*oa, *ob)) return false;
    }
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

// The pairs of child shapes (index on the first object, index on the second; -1 for a plain
// shape) closer than `limit`, with a point and the normal from the second towards the first.
struct Touch {
  int a, b;
  btVector3 point, normal;
};
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* first = nullptr;
  std::vector<Touch>* touched = nullptr;
  btScalar limit = 0;
  bool any = false;
  void Reset(const btCollisionObject* a, std::vector<Touch>* out, btScalar within = 0) {
    first = a;
    touched = out;
    touched->clear();
    limit = within;
    // Widens the compound children's bounds test too: resting children touch at distance zero.
    m_closestDistanceThreshold = within;
    any = false;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper*, int, int index1) override {
    if (cp.getDistance() > limit) return 0;
    any = true;
    const bool swapped = w0->getCollisionObject() != first;
    const int a = swapped ? index1 : index0, b = swapped ? index0 : index1;
    for (const Touch& t : *touched)
      if (t.a == a && t.b == b) return 0;
    btVector3 point = 0.5f * (cp.getPositionWorldOnA() + cp.getPositionWorldOnB());
    touched->push_back({a, b, point, swapped ? -cp.m_normalWorldOnB : cp.m_normalWorldOnB});
    return 0;
  }
};

struct RawHit {
  ColliderProxy* collider;
  float fraction;
  btVector3 normal;
};

}  // namespace
}  // namespace physics_detail

using namespace physics_detail;

struct PhysicsWorld::Impl {
  explicit Impl(Scene& s);
  ~Impl();

  // Registration and binding.
  void Flush();
  void Requeue(ColliderProxy& p);
  void Bind(ColliderProxy& p);
  void Unbind(ColliderProxy& p);
  void BuildShape(ColliderProxy& p, const ShapeKey& k);
  void RetireShape(ColliderProxy& p);
  void AddStandalone(ColliderProxy& p);
  void BindBody(BodyProxy& b);
  void RebuildBody(BodyProxy& b);
  void ApplyBodyParams(BodyProxy& b);
  void ApplyGravity(BodyProxy& b);
  void ApplyConstraints(BodyProxy& b);
  void MarkDirty(BodyProxy& b);
  BodyProxy* BodyFor(Object& o) const;
  void ErasePairs(const ColliderProxy* p);

  // Stepping.
  void Sync(bool stepping, float dt);
  void SyncBody(BodyProxy& b, bool stepping, float dt);
  void WriteBack();
  void FollowBodies();
  void CollectSolidContacts();
  void CollectSolidTouches();
  void CollectTriggerContacts();
  void AddPair(int kind, ColliderProxy* x, ColliderProxy* y, const glm::vec3& point, glm::vec3 normalYtoX);
  void MakeEvents();
  void Deliver();

  // Queries.
  float RayLength(const glm::vec3& origin, float maxDistance) const;
  bool ContainsPoint(const ColliderProxy& c, const btVector3& p) const;

  static glm::vec3 VelocityOf(const ColliderProxy* p, bool beforeStep);
  static btTransform BodyXform(const BodyProxy& b) {
    btTransform t;
    t.setRotation(ToBt(b.rot));
    t.setOrigin(ToBt(b.pos + b.rot * b.com));
    return t;
  }
  static btTransform StandaloneXform(const ColliderProxy& p) {
    btTransform t;
    t.setRotation(ToBt(p.rot));
    t.setOrigin(ToBt(p.pos + p.rot * p.offset));
    return t;
  }
  static ShapeKey KeyOf(const Collider& c, const glm::vec3& scale);
  static void PoseOf(const Object& o, glm::vec3& pos, glm::quat& rot) {
    pos = o.transform().position();
    rot = o.transform().rotation();
  }

  Scene& scene;
  PairFilter filter;
  btGhostPairCallback ghostCallback;
  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderProxy>> colliderProxies;  // every collider that ever registered
  std::vector<std::unique_ptr<BodyProxy>> bodyProxies;
  std::vector<ColliderProxy*> colliders;  // registered
  std::vector<BodyProxy*> bodies;
  std::vector<ColliderProxy*> pendingColliders;
  std::vector<BodyProxy*> pendingBodies;
  std::vector<BodyProxy*> dirtyBodies;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // still referenced until dirty bodies rebuild
  uint32_t nextId = 1;

  struct PairRecord {
    uint64_t key = 0;
    ColliderProxy* a = nullptr;  // the lower id
    ColliderProxy* b = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // from b towards a
  };
  std::vector<PairRecord> prev, cur;
  struct Event {
    bool trigger = true;
    bool enter = true;
    Ref<Collider> a, b;
    glm::vec3 point{0.f}, normal{0.f};
    glm::vec3 velA{0.f}, velB{0.f};
  };
  std::vector<Event> exits, enters;
  std::vector<Touch> touched;
  TouchCallback touch;

  // Sphere overlaps.
  btSphereShape querySphere{1.f};
  btCollisionObject queryObject;
  std::vector<btCollisionObject*> candidates;
  std::vector<std::pair<uint32_t, Collider*>> found;
  std::vector<RawHit> rawHits;

  std::shared_ptr<char> alive = std::make_shared<char>(0);
};

namespace physics_detail {
namespace {
ColliderProxy* ColliderAt(Owner* o, int index) {
  if (!o) return nullptr;
  if (!o->isBody) return static_cast<ColliderProxy*>(o);
  auto* b = static_cast<BodyProxy*>(o);
  if (b->children.empty()) return nullptr;
  if (b->children.size() == 1) return b->children[0];
  if (index < 0 || static_cast<std::size_t>(index) >= b->children.size()) return b->children[0];
  return b->children[static_cast<std::size_t>(index)];
}
}  // namespace
}  // namespace physics_detail

// ---- construction --------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
  gCalculateCombinedRestitutionCallback = &CombineRestitution;
  gCalculateCombinedFrictionCallback = &CombineFriction;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
  world.setGravity(btVector3(0.f, -9.81f, 0.f));
  // Colliders moved by code update their bounds themselves; only moving bodies need it every step.
  world.setForceUpdateAllAabbs(false);
  queryObject.setCollisionShape(&querySphere);
  colliders.reserve(512);
  bodies.reserve(64);
  prev.reserve(1024);
  cur.reserve(1024);
  exits.reserve(256);
  enters.reserve(256);
  touched.reserve(64);
  candidates.reserve(256);
  found.reserve(256);
  rawHits.reserve(64);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& p : colliderProxies)
    if (p->co && p->bound && !p->inBody) world.removeCollisionObject(p->co);
  for (auto& b : bodyProxies)
    if (b->inWorld) world.removeRigidBody(b->rigid.get());
  // Bodies before the shapes they point at.
  bodyProxies.clear();
  colliderProxies.clear();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  impl_->world.setGravity(ToBt(g));
  for (BodyProxy* b : impl_->bodies) impl_->ApplyGravity(*b);
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::contactCount() const { return impl_->prev.size(); }

// ---- registration --------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
  Impl& w = *impl_;
  ColliderProxy* p = c.physicsProxy();
  if (!p) {
    auto owned = std::make_unique<ColliderProxy>();
    p = owned.get();
    p->collider = &c;
    p->owned = w.colliderProxies.size();
    w.colliderProxies.push_back(std::move(owned));
    c.physicsProxy() = p;
  }
  if (p->slot >= 0) return;
  p->id = w.nextId++ & 0x7FFFFFFFu;
  p->slot = static_cast<int>(w.colliders.size());
  w.colliders.push_back(p);
  w.Requeue(*p);
}

void PhysicsWorld::Remove(Collider& c) {
  Impl& w = *impl_;
  ColliderProxy* p = c.physicsProxy();
  if (!p || p->slot < 0) return;
  w.Unbind(*p);
  auto slot = static_cast<std::size_t>(p->slot);
  w.colliders[slot] = w.colliders.back();
  w.colliders[slot]->slot = static_cast<int>(slot);
  w.colliders.pop_back();
  p->slot = -1;
  p->body = nullptr;
  w.ErasePairs(p);
}

void PhysicsWorld::Forget(Collider& c) {
  Impl& w = *impl_;
  ColliderProxy* p = c.physicsProxy();
  if (!p) return;
  Remove(c);
  w.pendingColliders.erase(std::remove(w.pendingColliders.begin(), w.pendingColliders.end(), p),
                           w.pendingColliders.end());
  w.RetireShape(*p);
  c.physicsProxy() = nullptr;
  std::size_t i = p->owned;
  std::swap(w.colliderProxies[i], w.colliderProxies.back());
  w.colliderProxies[i]->owned = i;
  w.colliderProxies.pop_back();
}

void PhysicsWorld::Add(Rigidbody& rb) {
  Impl& w = *impl_;
  BodyProxy* b = rb.physicsProxy();
  if (!b) {
    auto owned = std::make_unique<BodyProxy>();
    b = owned.get();
    b->rb = &rb;
    b->isBody = true;
    b->body = b;
    b->owned = w.bodyProxies.size();
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &b->empty);
    b->rigid = std::make_unique<btRigidBody>(info);
    b->rigid->setUserPointer(static_cast<Owner*>(b));
    w.bodyProxies.push_back(std::move(owned));
    rb.physicsProxy() = b;
  }
  if (b->slot >= 0) return;
  b->slot = static_cast<int>(w.bodies.size());
  w.bodies.push_back(b);
  if (!b->pending) {
    b->pending = true;
    w.pendingBodies.push_back(b);
  }
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  Impl& w = *impl_;
  BodyProxy* b = rb.physicsProxy();
  if (!b || b->slot < 0) return;
  if (b->inWorld) {
    rb.storedVelocity() = ToGlm(b->rigid->getLinearVelocity());
    rb.storedAngularVelocity() = ToGlm(b->rigid->getAngularVelocity());
    w.world.removeRigidBody(b->rigid.get());
    b->inWorld = false;
  }
  b->bound = false;
  // Its colliders stand alone again (or join a body further up).
  for (ColliderProxy* p : w.colliders)
    if (p->body == b) {
      w.Requeue(*p);
      p->body = nullptr;
    }
  for (ColliderProxy* p : w.pendingColliders)
    if (p->body == b) p->body = nullptr;
  b->children.clear();
  auto slot = static_cast<std::size_t>(b->slot);
  w.bodies[slot] = w.bodies.back();
  w.bodies[slot]->slot = static_cast<int>(slot);
  w.bodies.pop_back();
  b->slot = -1;
}

void PhysicsWorld::Forget(Rigidbody& rb) {
  Impl& w = *impl_;
  BodyProxy* b = rb.physicsProxy();
  if (!b) return;
  Remove(rb);
  w.pendingBodies.erase(std::remove(w.pendingBodies.begin(), w.pendingBodies.end(), b), w.pendingBodies.end());
  w.dirtyBodies.erase(std::remove(w.dirtyBodies.begin(), w.dirtyBodies.end(), b), w.dirtyBodies.end());
  rb.physicsProxy() = nullptr;
  std::size_t i = b->owned;
  std::swap(w.bodyProxies[i], w.bodyProxies.back());
  w.bodyProxies[i]->owned = i;
  w.bodyProxies.pop_back();
}

void PhysicsWorld::Impl::Requeue(ColliderProxy& p) {
  Unbind(p);
  if (!p.pending) {
    p.pending = true;
    pendingColliders.push_back(&p);
  }
}

void PhysicsWorld::Impl::MarkDirty(BodyProxy& b) {
  if (b.dirty) return;
  b.dirty = true;
  dirtyBodies.push_back(&b);
}

void PhysicsWorld::Impl::ErasePairs(const ColliderProxy* p) {
  prev.erase(std::remove_if(prev.begin(), prev.end(), [p](const PairRecord& r) { return r.a == p || r.b == p; }),
             prev.end());
}

BodyProxy* PhysicsWorld::Impl::BodyFor(Object& o) const {
  for (Object* x = &o; x; x = x->parent())
    for (auto& comp : x->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
        if (rb->physicsProxy() && rb->physicsProxy()->slot >= 0) return rb->physicsProxy();
  return nullptr;
}

void PhysicsWorld::Impl::Flush() {
  if (pendingBodies.empty() && pendingColliders.empty() && dirtyBodies.empty() && retired.empty()) return;
  for (std::size_t i = 0; i < pendingBodies.size(); ++i) {
    BodyProxy* b = pendingBodies[i];
    b->pending = false;
    if (b->slot >= 0) BindBody(*b);
  }
  pendingBodies.clear();
  for (std::size_t i = 0; i < pendingColliders.size(); ++i) {
    ColliderProxy* p = pendingColliders[i];
    p->pending = false;
    if (p->slot >= 0) Bind(*p);
  }
  pendingColliders.clear();
  for (std::size_t i = 0; i < dirtyBodies.size(); ++i) RebuildBody(*dirtyBodies[i]);
  dirtyBodies.clear();
  retired.clear();
}

ShapeKey PhysicsWorld::Impl::KeyOf(const Collider& c, const glm::vec3& scale) {
  ShapeKey k;
  k.type = c.shape();
  k.center = c.center;
  k.scale = scale;
  k.trigger = c.isTrigger;
  k.bounciness = c.material.bounciness;
  k.friction = c.material.friction;
  switch (k.type) {
    case Collider::Shape::Box: k.dims = static_cast<const BoxCollider&>(c).size; break;
    case Collider::Shape::Sphere: k.dims = {static_cast<const SphereCollider&>(c).radius, 0.f, 0.f}; break;
    case Collider::Shape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      k.dims = {cap.radius, cap.height, static_cast<float>(cap.direction)};
      break;
    }
    case Collider::Shape::Mesh: {
      auto& m = static_cast<const MeshCollider&>(c);
      k.meshV = m.vertices.data();
      k.nv = m.vertices.size();
      k.meshI = m.indices.data();
      k.ni = m.indices.size();
      break;
    }
  }
  return k;
}

void PhysicsWorld::Impl::RetireShape(ColliderProxy& p) {
  // A body's compound may still point at the old shape until that body is rebuilt.
  if (p.shape && p.type != Collider::Shape::Mesh)
    retired.push_back(std::move(p.shape));
  p.shape.reset();
  p.meshArray.reset();
}

void PhysicsWorld::Impl::BuildShape(ColliderProxy& p, const ShapeKey& k) {
  RetireShape(p);
  p.key = k;
  p.built = true;
  p.type = k.type;
  p.offset = k.center * k.scale;
  const glm::vec3 s = glm::abs(k.scale);
  const Collider& c = *p.collider;
  switch (k.type) {
    case Collider::Shape::Box: {
      glm::vec3 h = glm::max(glm::abs(k.dims) * s * 0.5f, glm::vec3(kMinExtent));
      p.shape = std::make_unique<btBoxShape>(ToBt(h));
      p.volume = 8.f * h.x * h.y * h.z;
      p.smallest = std::min({h.x, h.y, h.z});
      break;
    }
    case Collider::Shape::Sphere: {
      float r = std::max(std::fabs(k.dims.x) * std::max({s.x, s.y, s.z}), kMinExtent);
      p.shape = std::make_unique<btSphereShape>(r);
      p.volume = 4.18879f * r * r * r;
      p.smallest = r;
      break;
    }
    case Collider::Shape::Capsule: {
      int dir = std::clamp(static_cast<int>(k.dims.z), 0, 2);
      float other = dir == 0 ? std::max(s.y, s.z) : dir == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      float r = std::max(std::fabs(k.dims.x) * other, kMinExtent);
      float length = std::fabs(k.dims.y) * s[dir];
      float cylinder = std::max(0.f, length - 2.f * r);
      if (dir == 0)
        p.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (dir == 1)
        p.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else
        p.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      p.volume = 3.14159265f * r * r * cylinder + 4.18879f * r * r * r;
      p.smallest = r;
      break;
    }
    case Collider::Shape::Mesh: {
      auto& m = static_cast<const MeshCollider&>(c);
      p.meshVerts.clear();
      p.meshVerts.reserve(m.vertices.size() * 3);
      for (const glm::vec3& v : m.vertices) {
        glm::vec3 w = v * k.scale;
        p.meshVerts.insert(p.meshVerts.end(), {w.x, w.y, w.z});
      }
      p.meshIdx.clear();
      const int n = static_cast<int>(m.vertices.size());
      std::size_t dropped = 0;
      for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        int a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
        if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) {
          ++dropped;
          continue;
        }
        p.meshIdx.insert(p.meshIdx.end(), {a, b, d});
      }
      if (dropped || m.indices.size() % 3)
        LogWarning("MeshCollider on \"" + c.object()->name() + "\": " + std::to_string(dropped) +
                   " triangle(s) with a vertex out of range and " + std::to_string(m.indices.size() % 3) +
                   " stray index(es) ignored");
      p.volume = 0.f;
      p.smallest = 0.f;
      if (p.meshIdx.empty()) break;
      p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(p.meshIdx.size() / 3), p.meshIdx.data(), static_cast<int>(3 * sizeof(int)),
          n, p.meshVerts.data(), static_cast<int>(3 * sizeof(btScalar)));
      p.shape = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
      break;
    }
  }
}

void PhysicsWorld::Impl::AddStandalone(ColliderProxy& p) {
  if (!p.shape) return;
  btCollisionObject* co;
  if (p.trigger) {
    if (!p.ghost) p.ghost = std::make_unique<btGhostObject>();
    co = p.ghost.get();
    co->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    if (!p.solid) p.solid = std::make_unique<btCollisionObject>();
    co = p.solid.get();
    co->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  co->setUserPointer(static_cast<Owner*>(&p));
  co->setCollisionShape(p.shape.get());
  co->setWorldTransform(StandaloneXform(p));
  co->setRestitution(p.key.bounciness);
  co->setFriction(p.key.friction);
  // Still scenery is never "active": its bounds move only when its transform does.
  co->forceActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(co, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  p.co = co;
}

void PhysicsWorld::Impl::Bind(ColliderProxy& p) {
  Collider& c = *p.collider;
  Object& o = *c.object();
  BodyProxy* b = BodyFor(o);
  p.isBody = false;
  p.object = &o;
  p.layer = o.layer();
  p.trigger = c.isTrigger;
  p.dynamic = false;
  p.body = b;
  p.parentAtBind = o.parent();
  PoseOf(o, p.pos, p.rot);
  ShapeKey k = KeyOf(c, o.transform().lossyScale());
  if (!p.built || !(k == p.key)) BuildShape(p, k);
  p.bound = true;
  if (!p.shape) return;  // an empty mesh: nothing to meet
  if (b && b->rb->object() == &o && !p.trigger && p.type != Collider::Shape::Mesh) {
    p.inBody = true;
    b->children.push_back(&p);
    MarkDirty(*b);
  } else {
    AddStandalone(p);
  }
}

void PhysicsWorld::Impl::Unbind(ColliderProxy& p) {
  if (!p.bound) return;
  if (p.inBody) {
    auto& ch = p.body->children;
    ch.erase(std::remove(ch.begin(), ch.end(), &p), ch.end());
    MarkDirty(*p.body);
    p.inBody = false;
    p.child = -1;
  } else if (p.co) {
    world.removeCollisionObject(p.co);
    p.co = nullptr;
  }
  p.bound = false;
}

void PhysicsWorld::Impl::BindBody(BodyProxy& b) {
  Object& o = *b.rb->object();
  b.object = &o;
  b.layer = o.layer();
  b.dynamic = !b.rb->isKinematic;
  b.bound = true;
  for (ColliderProxy* p : colliders) {
    Object* co = p->collider->object();
    if (co == &o || co->IsChildOf(&o)) Requeue(*p);
  }
  MarkDirty(b);
}

void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
  b.dirty = false;
  if (!b.bound) return;
  Rigidbody& rb = *b.rb;
  btRigidBody& rigid = *b.rigid;
  if (b.inWorld) {
    rb.storedVelocity() = ToGlm(rigid.getLinearVelocity());
    rb.storedAngularVelocity() = ToGlm(rigid.getAngularVelocity());
    world.removeRigidBody(&rigid);
    b.inWorld = false;
  }
  Object& o = *rb.object();
  b.object = &o;
  b.layer = o.layer();
  for (ColliderProxy* p : b.children) p->layer = b.layer;
  PoseOf(o, b.pos, b.rot);

  float total = 0.f;
  glm::vec3 sum(0.f);
  for (ColliderProxy* p : b.children) {
    float w = std::max(p->volume, 1e-9f);
    sum += p->offset * w;
    total += w;
  }
  b.com = b.children.empty() ? glm::vec3(0.f) : sum / total;
  btCollisionShape* shape = &b.empty;
  if (b.children.size() == 1) {
    shape = b.children[0]->shape.get();
    b.children[0]->child = 0;
  } else if (b.children.size() > 1) {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    for (std::size_t i = 0; i < b.children.size(); ++i) {
      btTransform t = btTransform::getIdentity();
      t.setOrigin(ToBt(b.children[i]->offset - b.com));
      b.compound->addChildShape(t, b.children[i]->shape.get());
      b.children[i]->child = static_cast<int>(i);
    }
    shape = b.compound.get();
  }
  rigid.setCollisionShape(shape);
  ApplyBodyParams(b);
  btTransform t = BodyXform(b);
  rigid.setWorldTransform(t);
  rigid.setInterpolationWorldTransform(t);
  b.motion.pose = t;
  world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  ApplyGravity(b);
  if (b.dynamic) {
    rigid.setLinearVelocity(ToBt(rb.storedVelocity()) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBt(rb.storedAngularVelocity()) * rigid.getAngularFactor());
    rigid.setInterpolationLinearVelocity(rigid.getLinearVelocity());
    rigid.setInterpolationAngularVelocity(rigid.getAngularVelocity());
    rigid.activate(true);
  } else {
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
  }
  b.preVelocity = ToGlm(rigid.getLinearVelocity());
}

void PhysicsWorld::Impl::ApplyBodyParams(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& rigid = *b.rigid;
  b.dynamic = !rb.isKinematic;
  b.builtKinematic = rb.isKinematic;
  b.builtMass = rb.mass;
  int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  float bounce = 0.f, friction = 0.f;
  float smallest = 1e30f;
  for (ColliderProxy* p : b.children) {
    bounce = std::max(bounce, p->key.bounciness);
    friction += p->key.friction;
    smallest = std::min(smallest, p->smallest);
  }
  rigid.setRestitution(bounce);
  rigid.setFriction(b.children.empty() ? 0.6f : friction / static_cast<float>(b.children.size()));
  if (rb.isKinematic) {
    rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(0.f, btVector3(0, 0, 0));
    rigid.setMotionState(&b.motion);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.setCcdMotionThreshold(0.f);
  } else {
    rigid.setCollisionFlags(flags);
    float m = std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!b.children.empty()) rigid.getCollisionShape()->calculateLocalInertia(m, inertia);
    rigid.setMassProps(m, inertia);
    rigid.setMotionState(nullptr);
    // Bodies never sleep: scenery moved by code could not wake them, and there are few of them.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    // Fast small bodies (thrown skulls, grenades) must not pass through thin scenery.
    if (!b.children.empty() && smallest > 0.f) {
      rigid.setCcdMotionThreshold(smallest * 0.5f);
      rigid.setCcdSweptSphereRadius(smallest * 0.8f);
    }
  }
  rigid.setDamping(0.f, 0.f);  // drag is applied the engine's way before each step
  rigid.updateInertiaTensor();
  ApplyConstraints(b);
}

void PhysicsWorld::Impl::ApplyGravity(BodyProxy& b) {
  btRigidBody& rigid = *b.rigid;
  b.builtGravity = b.rb->useGravity;
  if (b.rb->useGravity) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(world.getGravity());
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::Impl::ApplyConstraints(BodyProxy& b) {
  int k = b.rb->constraints;
  b.builtConstraints = k;
  auto free = [k](int bit) { return (k & bit) ? 0.f : 1.f; };
  b.rigid->setLinearFactor(btVector3(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)));
  b.rigid->setAngularFactor(btVector3(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)));
  if (b.inWorld) {
    b.rigid->setLinearVelocity(b.rigid->getLinearVelocity() * b.rigid->getLinearFactor());
    b.rigid->setAngularVelocity(b.rigid->getAngularVelocity() * b.rigid->getAngularFactor());
  }
}

// ---- stepping ------------------------------------------------------------------------------

void PhysicsWorld::Impl::Sync(bool stepping, float dt) {
  Flush();
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    ColliderProxy& p = *colliders[i];
    Collider& c = *p.collider;
    Object& o = *c.object();
    ShapeKey k = KeyOf(c, o.transform().lossyScale());
    if (!(k == p.key) || o.parent() != p.parentAtBind) {
      if (k.trigger != p.key.trigger || k.type != p.key.type || o.parent() != p.parentAtBind) {
        Requeue(p);  // may join or leave a body
        continue;
      }
      if (p.inBody) {
        BuildShape(p, k);
        MarkDirty(*p.body);
        continue;
      }
      if (p.co) {
        world.removeCollisionObject(p.co);
        p.co = nullptr;
      }
      PoseOf(o, p.pos, p.rot);
      BuildShape(p, k);
      AddStandalone(p);
      continue;
    }
    if (p.inBody || !p.co) continue;
    if (o.layer() != p.layer) {
      // Re-inserting re-filters its broadphase pairs with the new layer.
      p.layer = o.layer();
      world.removeCollisionObject(p.co);
      p.co = nullptr;
      PoseOf(o, p.pos, p.rot);
      AddStandalone(p);
      continue;
    }
    glm::vec3 pos;
    glm::quat rot;
    PoseOf(o, pos, rot);
    if (pos != p.pos || rot != p.rot) {
      p.pos = pos;
      p.rot = rot;
      p.co->setWorldTransform(StandaloneXform(p));
      world.updateSingleAabb(p.co);
    }
  }
  Flush();
  for (std::size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i], stepping, dt);
}

void PhysicsWorld::Impl::SyncBody(BodyProxy& b, bool stepping, float dt) {
  if (!b.inWorld) return;
  Rigidbody& rb = *b.rb;
  Object& o = *rb.object();
  btRigidBody& rigid = *b.rigid;
  if (o.layer() != b.layer || rb.isKinematic != b.builtKinematic || rb.mass != b.builtMass) {
    RebuildBody(b);
    if (!b.inWorld) return;
  }
  if (rb.useGravity != b.builtGravity) ApplyGravity(b);
  if (rb.constraints != b.builtConstraints) ApplyConstraints(b);
  auto& pend = rb.pending();
  if (stepping && pend.move) {
    o.transform().SetPosition(pend.movePosition);
    pend.move = false;
  }
  glm::vec3 pos;
  glm::quat rot;
  PoseOf(o, pos, rot);
  if (!b.dynamic) {
    pend.force = pend.deltaV = glm::vec3(0.f);
    if (stepping) {
      // Bullet reads the target in the step and derives the body's velocity from the move.
      b.pos = pos;
      b.rot = rot;
      b.motion.pose = BodyXform(b);
    }
    return;
  }
  if (pos != b.pos || rot != b.rot) {
    b.pos = pos;
    b.rot = rot;
    btTransform t = BodyXform(b);
    rigid.setWorldTransform(t);
    rigid.setInterpolationWorldTransform(t);
    rigid.activate(true);
    world.updateSingleAabb(&rigid);
  }
  if (!stepping) return;
  if (pend.force != glm::vec3(0.f)) {
    rigid.applyCentralForce(ToBt(pend.force));
    rigid.activate(true);
    pend.force = glm::vec3(0.f);
  }
  if (pend.deltaV != glm::vec3(0.f)) {
    rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(pend.deltaV) * rigid.getLinearFactor());
    rigid.activate(true);
    pend.deltaV = glm::vec3(0.f);
  }
  if (rb.drag > 0.f) rigid.setLinearVelocity(rigid.getLinearVelocity() * (1.f / (1.f + dt * rb.drag)));
  if (rb.angularDrag > 0.f)
    rigid.setAngularVelocity(rigid.getAngularVelocity() * (1.f / (1.f + dt * rb.angularDrag)));
  b.preVelocity = ToGlm(rigid.getLinearVelocity());
}

void PhysicsWorld::Impl::WriteBack() {
  for (BodyProxy* bp : bodies) {
    BodyProxy& b = *bp;
    if (!b.dynamic || !b.inWorld) continue;
    btRigidBody& rigid = *b.rigid;
    const btTransform& t = rigid.getWorldTransform();
    glm::quat R = ToGlm(t.getRotation());
    glm::vec3 P = ToGlm(t.getOrigin()) - R * b.com;
    const int k = b.rb->constraints;
    bool fix = false;
    if ((k & kFreezeRotation) == kFreezeRotation) {
      if (R != b.rot) {
        R = b.rot;
        fix = true;
      }
      rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    btVector3 v = rigid.getLinearVelocity();
    const int bits[3] = {kFreezePositionX, kFreezePositionY, kFreezePositionZ};
    for (int a = 0; a < 3; ++a)
      if (k & bits[a]) {
        if (P[a] != b.pos[a]) {
          P[a] = b.pos[a];
          fix = true;
        }
        v[a] = 0.f;
      }
    if (k & kFreezePosition) rigid.setLinearVelocity(v);
    if (fix) {
      btTransform ft;
      ft.setRotation(ToBt(R));
      ft.setOrigin(ToBt(P + R * b.com));
      rigid.setWorldTransform(ft);
      rigid.setInterpolationWorldTransform(ft);
    }
    Transform& tr = b.rb->object()->transform();
    tr.SetPosition(P);
    tr.SetRotation(R);
    PoseOf(*b.rb->object(), b.pos, b.rot);
    world.updateSingleAabb(&rigid);
  }
}

void PhysicsWorld::Impl::FollowBodies() {
  // Colliders on objects carried by a dynamic body (not part of it) follow it at once.
  for (ColliderProxy* pp : colliders) {
    ColliderProxy& p = *pp;
    if (!p.co || !p.body || !p.body->dynamic) continue;
    glm::vec3 pos;
    glm::quat rot;
    PoseOf(*p.object, pos, rot);
    if (pos != p.pos || rot != p.rot) {
      p.pos = pos;
      p.rot = rot;
      p.co->setWorldTransform(StandaloneXform(p));
      world.updateSingleAabb(p.co);
    }
  }
}

void PhysicsWorld::Impl::AddPair(int kind, ColliderProxy* x, ColliderProxy* y, const glm::vec3& point,
                                 glm::vec3 normalYtoX) {
  if (x->id > y->id) {
    std::swap(x, y);
    normalYtoX = -normalYtoX;
  }
  PairRecord r;
  r.key = (static_cast<uint64_t>(kind) << 63) | (static_cast<uint64_t>(x->id) << 32) | y->id;
  r.a = x;
  r.b = y;
  r.point = point;
  r.normal = normalYtoX;
  cur.push_back(r);
}

void PhysicsWorld::Impl::CollectSolidContacts() {
  // Read straight after the simulation: a pair whose bounds part during the step loses its
  // manifold at the next broadphase pass, though the bodies touched in this step.
  cur.clear();
  const int nm = dispatcher.getNumManifolds();
  for (int i = 0; i < nm; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    Owner* a = OwnerOf(m->getBody0());
    Owner* b = OwnerOf(m->getBody1());
    if (!a || !b || a->trigger || b->trigger || (!a->dynamic && !b->dynamic)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kSolidTouch) continue;
      ColliderProxy* ca = ColliderAt(a, pt.m_index0);
      ColliderProxy* cb = ColliderAt(b, pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      glm::vec3 point = 0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB()));
      AddPair(1, ca, cb, point, ToGlm(pt.m_normalWorldOnB));
    }
  }
}

void PhysicsWorld::Impl::CollectSolidTouches() {
  // Bodies resting on something at the poses after the step. Bullet drops a compound child's
  // manifold whenever its bounds stop overlapping by a hair, which resting contact does all the
  // time; the test at the new poses keeps such contacts steady.
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Owner* a = OwnerOf(pairs[i].m_pProxy0);
    Owner* b = OwnerOf(pairs[i].m_pProxy1);
    if (!a || !b || a->trigger || b->trigger || !Interacts(*a, *b)) continue;
    auto* oa = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    touch.Reset(oa, &touched, kSolidTouch);
    world.contactPairTest(oa, ob, touch);
    for (const Touch& t : touched) {
      ColliderProxy* ca = ColliderAt(a, t.a);
      ColliderProxy* cb = ColliderAt(b, t.b);
      if (ca && cb && ca != cb) AddPair(1, ca, cb, ToGlm(t.point), ToGlm(t.normal));
    }
  }
}

void PhysicsWorld::Impl::CollectTriggerContacts() {
  // The broadphase's candidates, tested exactly at the poses after the step.
  for (ColliderProxy* pp : colliders) {
    ColliderProxy& p = *pp;
    if (!p.trigger || !p.co) continue;
    btGhostObject* g = p.ghost.get();
    const int n = g->getNumOverlappingObjects();
    for (int i = 0; i < n; ++i) {
      btCollisionObject* other = g->getOverlappingObject(i);
      Owner* ow = OwnerOf(other);
      if (!ow) continue;
      if (!ow->isBody && ow->trigger && static_cast<ColliderProxy*>(ow)->id < p.id) continue;  // counted there
      if (!Interacts(p, *ow)) continue;
      touch.Reset(g, &touched);
      world.contactPairTest(g, other, touch);
      if (!touch.any) continue;
      if (!ow->isBody) {
        AddPair(0, &p, static_cast<ColliderProxy*>(ow), glm::vec3(0.f), glm::vec3(0.f));
        continue;
      }
      for (const Touch& t : touched)
        if (ColliderProxy* c = ColliderAt(ow, t.b)) AddPair(0, &p, c, glm::vec3(0.f), glm::vec3(0.f));
    }
  }
  std::sort(cur.begin(), cur.end(), [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
  cur.erase(std::unique(cur.begin(), cur.end(), [](const PairRecord& x, const PairRecord& y) { return x.key == y.key; }),
            cur.end());
}

glm::vec3 PhysicsWorld::Impl::VelocityOf(const ColliderProxy* p, bool beforeStep) {
  const BodyProxy* b = p->body;
  if (!b || !b->inWorld) return glm::vec3(0.f);
  if (b->dynamic && beforeStep) return b->preVelocity;
  return ToGlm(b->rigid->getLinearVelocity());
}

void PhysicsWorld::Impl::MakeEvents() {
  exits.clear();
  enters.clear();
  auto make = [](const PairRecord& r, bool enter) {
    Event e;
    e.trigger = !(r.key >> 63);
    e.enter = enter;
    e.a = r.a->collider;
    e.b = r.b->collider;
    e.point = r.point;
    e.normal = r.normal;
    e.velA = VelocityOf(r.a, enter);
    e.velB = VelocityOf(r.b, enter);
    return e;
  };
  std::size_t i = 0, j = 0;
  while (i < prev.size() || j < cur.size()) {
    if (j == cur.size() || (i < prev.size() && prev[i].key < cur[j].key)) {
      exits.push_back(make(prev[i++], false));
    } else if (i == prev.size() || cur[j].key < prev[i].key) {
      enters.push_back(make(cur[j++], true));
    } else {
      ++i;
      ++j;
    }
  }
  prev.swap(cur);
  cur.clear();
}

namespace {
// Calls `fn` on every enabled component of the objects that hear about `self`'s contacts: its own
// object and its rigid body's, when that is another one. False when the world went away meanwhile.
template <class F>
bool SendTo(Collider& self, const std::weak_ptr<char>& alive, F&& fn) {
  Object* receivers[2] = {self.object(), nullptr};
  if (Rigidbody* rb = self.attachedRigidbody())
    if (rb->object() != self.object()) receivers[1] = rb->object();
  for (Object* o : receivers) {
    if (!o) continue;
    Ref<Object> ref(o);
    for (std::size_t i = 0; ref && i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      fn(*c);
      if (alive.expired()) return false;
    }
  }
  return true;
}
}  // namespace

void PhysicsWorld::Impl::Deliver() {
  std::weak_ptr<char> token = alive;
  auto run = [&token](const Event& ev) {
    Collider* a = ev.a.Get();
    Collider* b = ev.b.Get();
    if (!a || !b) return true;
    if (ev.trigger) {
      if (!SendTo(*a, token, [&](Component& c) {
            if (Collider* other = ev.b.Get()) ev.enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
          }))
        return false;
      return SendTo(*b, token, [&](Component& c) {
        if (Collider* other = ev.a.Get()) ev.enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
      });
    }
    Collision ca{b, b->object(), b->attachedRigidbody(), ev.point, ev.normal, ev.velB - ev.velA};
    Collision cb{a, a->object(), a->attachedRigidbody(), ev.point, -ev.normal, ev.velA - ev.velB};
    if (!SendTo(*a, token, [&](Component& c) {
          if (ev.b.Get()) ev.enter ? c.OnCollisionEnter(ca) : c.OnCollisionExit(ca);
        }))
      return false;
    return SendTo(*b, token, [&](Component& c) {
      if (ev.a.Get()) ev.enter ? c.OnCollisionEnter(cb) : c.OnCollisionExit(cb);
    });
  };
  // A handler may switch things on or off, or load a scene: work from copies, check the world.
  for (std::size_t i = 0; i < exits.size(); ++i) {
    Event ev = exits[i];
    if (!run(ev)) return;
  }
  for (std::size_t i = 0; i < enters.size(); ++i) {
    Event ev = enters[i];
    if (!run(ev)) return;
  }
  exits.clear();
  enters.clear();
}

void PhysicsWorld::Step(float dt) {
  Impl& w = *impl_;
  if (!(dt > 0.f)) return;
  w.Sync(true, dt);
  w.world.stepSimulation(dt, 0);
  w.CollectSolidContacts();
  w.WriteBack();
  w.FollowBodies();
  w.world.computeOverlappingPairs();
  w.CollectSolidTouches();
  w.CollectTriggerContacts();
  w.MakeEvents();
  w.Deliver();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(false, 0.f); }

// ---- queries -------------------------------------------------------------------------------

float PhysicsWorld::Impl::RayLength(const glm::vec3& origin, float maxDistance) const {
  // Nothing lies beyond the broadphase's bounds: an infinite ray stops there.
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  glm::vec3 far = glm::max(glm::abs(ToGlm(lo) - origin), glm::abs(ToGlm(hi) - origin));
  float reach = glm::length(far) + 1.f;
  return std::min(maxDistance, reach);
}

bool PhysicsWorld::Impl::ContainsPoint(const ColliderProxy& c, const btVector3& point) const {
  if (!c.shape || c.type == Collider::Shape::Mesh) return false;
  btTransform t;
  if (c.inBody) {
    t = c.body->rigid->getWorldTransform();
    if (c.body->children.size() > 1 && c.body->compound && c.child >= 0) t = t * c.body->compound->getChildTransform(c.child);
  } else if (c.co) {
    t = c.co->getWorldTransform();
  } else {
    return false;
  }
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
      l[up] = along - std::clamp(along, -half, half);  // offset from the nearest point of the axis segment
      return l.length2() < r * r;
    }
    default: return false;
  }
}

namespace {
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
  int index = (ow && ow->isBody && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
  ColliderProxy* c = ColliderAt(ow, index);
  if (!c || world.ContainsPoint(*c, from)) return m_closestHitFraction;
  btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  m_collisionObject = r.m_collisionObject;
  if (hits) {
    hits->push_back({c, static_cast<float>(r.m_hitFraction), n});
    return m_closestHitFraction;
  }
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
  h.normal = len > 0.f ? n / len : n;
  return h;
}
}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers) {
  Impl& w = *impl_;
  w.Flush();
  float len2 = glm::dot(direction, direction);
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
  std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->id < b.collider->id;
  });
  for (const RawHit& h : hits) out.push_back(MakeHit(h.collider, origin, dir, h.fraction * length, h.normal));
  return static_cast<int>(out.size());
}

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
  w.broadphase.aabbTest(ToBt(centre - glm::vec3(r)), ToBt(centre + glm::vec3(r)), cb);

  w.found.clear();
  for (btCollisionObject* co : w.candidates) {
    w.touch.Reset(&w.queryObject, &w.touched);
    w.world.contactPairTest(&w.queryObject, co, w.touch);
    if (!w.touch.any) continue;
    Owner* ow = OwnerOf(co);
    if (!ow->isBody) {
      auto* c = static_cast<ColliderProxy*>(ow);
      w.found.emplace_back(c->id, c->collider);
      continue;
    }
    for (const Touch& tc : w.touched)
      if (ColliderProxy* c = ColliderAt(ow, tc.b)) w.found.emplace_back(c->id, c->collider);
  }
  std::sort(w.found.begin(), w.found.end());
  w.found.erase(std::unique(w.found.begin(), w.found.end()), w.found.end());
  for (auto& f : w.found) out.push_back(f.second);
  return static_cast<int>(out.size());
}

// ---- the components' simulated state ---------------------------------------------------------

glm::vec3 Rigidbody::velocity() const {
  if (proxy_ && proxy_->inWorld) return ToGlm(proxy_->rigid->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  velocity_ = v;
  if (proxy_ && proxy_->inWorld && proxy_->dynamic) {
    proxy_->rigid->setLinearVelocity(ToBt(v) * proxy_->rigid->getLinearFactor());
    proxy_->rigid->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (proxy_ && proxy_->inWorld) return ToGlm(proxy_->rigid->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = w;
  if (proxy_ && proxy_->inWorld && proxy_->dynamic) {
    proxy_->rigid->setAngularVelocity(ToBt(w) * proxy_->rigid->getAngularFactor());
    proxy_->rigid->activate(true);
  }
}

}  // namespace plat
