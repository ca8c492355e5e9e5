#pragma once
// Internal to the physics module: the physics world's records and the one place, with its .cpp
// files, that sees Bullet. Never include it from a public header.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/BulletMemory.h"
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace plat {
namespace physics_detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Shapes thinner than this are thickened: Bullet misbehaves with flat or empty convex shapes.
constexpr float kMinExtent = 1e-4f;
// A manifold point this close or closer counts as touching for solid contacts. Bullet keeps points
// up to its breaking threshold (0.02) apart, which would report separations late.
constexpr float kSolidTouch = 0.01f;

struct BodyProxy;
struct ColliderProxy;
struct PairRecord;

// What a Bullet collision object stands for; its user pointer.
struct Owner {
  bool isBody = false;
  Object* object = nullptr;
  BodyProxy* body = nullptr;  // the attached rigid body (its own proxy for a body)
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;  // a simulated, non-kinematic rigid body
  btCollisionObject* co = nullptr;  // in the world while bound (a body's is its btRigidBody)
  uint64_t movedAt = 0;             // the step in which its pose last changed
  std::vector<PairRecord*> pairs;   // the broadphase pairs it is in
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
  bool early = false;     // registered before its OnEnable, by the world standing up before Awake
  bool inBody = false;    // a child shape of `body`
  int child = -1;
  Object* parentAtBind = nullptr;
  ShapeKey key;
  bool built = false;
  Collider::Shape type = Collider::Shape::Box;
  std::vector<btScalar> meshVerts;
  std::vector<int> meshIdx;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> standalone;
  glm::vec3 offset{0.f};  // centre, scaled, in the object's frame
  float volume = 0.f;
  float smallest = 0.f;   // smallest half extent, for continuous collision
  glm::vec3 pos{0.f};     // the object's pose last given to Bullet
  glm::quat rot{1.f, 0.f, 0.f, 0.f};
  uint64_t syncedAt = 0;  // Transform::changeCount() when the pose was last read
  // Its bounds, and the larger box the broadphase holds for it: a collider moved by code keeps
  // its broadphase box while it stays inside, and gets one stretched along its last move when it
  // leaves it, so one moving steadily meets the broadphase every few steps, not every step.
  btVector3 lo{0, 0, 0}, hi{0, 0, 0};
  btVector3 fatLo{0, 0, 0}, fatHi{0, 0, 0};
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
  bool early = false;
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

// Two colliders touching, the lower id first.
struct TouchingPair {
  ColliderProxy* a = nullptr;
  ColliderProxy* b = nullptr;
  uint64_t key() const;
};

// A pair of collision objects the broadphase found overlapping. Trigger pairs keep what their
// last exact test found, and are tested again only when a side moved (or the pair is new).
struct PairRecord {
  btCollisionObject* a = nullptr;  // `a` is the trigger of a trigger pair
  btCollisionObject* b = nullptr;
  Owner* oa = nullptr;
  Owner* ob = nullptr;
  bool trigger = false;
  std::size_t ia = 0, ib = 0;  // index in oa->pairs and ob->pairs
  std::size_t index = 0;       // index in the world's list of its kind
  uint64_t testedAt = 0;       // the step of the last exact test, 0 for never
  std::vector<TouchingPair> touching;
};

// The world's hold on the components' bookkeeping, which game code never sees.
struct Access {
  static ColliderProxy*& Proxy(Collider& c) { return c.proxy_; }
  static BodyProxy*& Proxy(Rigidbody& rb) { return rb.proxy_; }
  static Rigidbody::Pending& Pending(Rigidbody& rb) { return rb.pending_; }
  static glm::vec3& StoredVelocity(Rigidbody& rb) { return rb.velocity_; }
  static glm::vec3& StoredAngularVelocity(Rigidbody& rb) { return rb.angularVelocity_; }
};

inline Owner* OwnerOf(const btCollisionObject* co) { return co ? static_cast<Owner*>(co->getUserPointer()) : nullptr; }
inline Owner* OwnerOf(const btBroadphaseProxy* p) {
  return p ? OwnerOf(static_cast<const btCollisionObject*>(p->m_clientObject)) : nullptr;
}

inline bool Interacts(const Owner& a, const Owner& b) {
  if (a.object == b.object) return false;
  if (a.body && a.body == b.body) return false;
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  return Layers::Collide(a.layer, b.layer);
}

// The collider of `o` that a contact or ray hit reported with child index `index`.
inline ColliderProxy* ColliderAt(Owner* o, int index) {
  if (!o) return nullptr;
  if (!o->isBody) return static_cast<ColliderProxy*>(o);
  auto* b = static_cast<BodyProxy*>(o);
  if (b->children.empty()) return nullptr;
  if (b->children.size() == 1) return b->children[0];
  if (index < 0 || static_cast<std::size_t>(index) >= b->children.size()) return b->children[0];
  return b->children[static_cast<std::size_t>(index)];
}

// A collision object's bounds: a standalone collider's own (the broadphase holds a larger box),
// Bullet's for a body.
inline void BoundsOf(const Owner& o, btVector3& lo, btVector3& hi) {
  if (!o.isBody) {
    lo = static_cast<const ColliderProxy&>(o).lo;
    hi = static_cast<const ColliderProxy&>(o).hi;
    return;
  }
  const btBroadphaseProxy* h = o.co->getBroadphaseHandle();
  lo = h->m_aabbMin;
  hi = h->m_aabbMax;
}

inline uint64_t TouchingPair::key() const { return (static_cast<uint64_t>(a->id) << 32) | b->id; }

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

// Hears the broadphase make and drop pairs, so the world keeps its pair records without scanning.
struct PairWatcher : btOverlappingPairCallback {
  PhysicsWorld::Impl* world = nullptr;
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override;
  void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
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

}  // namespace physics_detail

using namespace physics_detail;

struct PhysicsWorld::Impl {
  explicit Impl(Scene& s);
  ~Impl();

  // Registration and binding (PhysicsWorld.cpp).
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ForgetCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void ForgetBody(Rigidbody& rb);
  void Flush();
  void Requeue(ColliderProxy& p);
  void Bind(ColliderProxy& p);
  void Unbind(ColliderProxy& p);
  void BuildShape(ColliderProxy& p, const ShapeKey& k);
  void RetireShape(ColliderProxy& p);
  void Reshape(ColliderProxy& p, const ShapeKey& k);
  void AddStandalone(ColliderProxy& p);
  void RemoveStandalone(ColliderProxy& p);
  void MoveStandalone(ColliderProxy& p, const btVector3& moved);
  void BindBody(BodyProxy& b);
  void RebuildBody(BodyProxy& b);
  void ApplyBodyParams(BodyProxy& b);
  void ApplyGravity(BodyProxy& b);
  void ApplyConstraints(BodyProxy& b);
  void MarkDirty(BodyProxy& b);
  BodyProxy* BodyFor(Object& o) const;
  void DropEarly();

  // Stepping (PhysicsWorld.cpp).
  void Sync(bool stepping, float dt);
  void SyncBody(BodyProxy& b, bool stepping, float dt);
  void WriteBack();
  void FollowBodies();

  // Contacts (PhysicsContacts.cpp).
  void PairAdded(btBroadphaseProxy* p0, btBroadphaseProxy* p1);
  void PairRemoved(btBroadphaseProxy* p0, btBroadphaseProxy* p1);
  void ErasePairs(ColliderProxy* p, BodyProxy* body);
  void CollectSolidContacts();
  void CollectSolidTouches();
  void TestTriggers();
  void TestTriggerPair(PairRecord& r);
  void AddPair(ColliderProxy* x, ColliderProxy* y, const glm::vec3& point, glm::vec3 normalYtoX);
  void MakeEvents();
  void Deliver();
  std::size_t touchingTriggers() const { return triggerTouching; }

  // Queries (PhysicsQueries.cpp).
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

  BulletMemory memory;  // first: Bullet's allocator is in place before it makes anything
  Scene& scene;
  PairFilter filter;
  PairWatcher watcher;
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
  std::vector<ColliderProxy*> earlyColliders;  // registered before their OnEnable
  std::vector<BodyProxy*> earlyBodies;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // still referenced until dirty bodies rebuild
  uint32_t nextId = 1;
  uint64_t step = 1;  // the step being prepared or run

  // Broadphase pairs (records pooled: a steady step allocates nothing).
  std::vector<std::unique_ptr<PairRecord>> recordPool;
  std::vector<PairRecord*> freeRecords;
  std::vector<PairRecord*> triggerPairs;
  std::vector<PairRecord*> solidPairs;
  std::size_t triggerTouching = 0;  // touching trigger pairs over all records
  // Touching pairs whose broadphase pair went: they end unless a new pair finds them touching.
  std::vector<TouchingPair> carried;

  // Solid contacts (key: bit 63 set, then the two ids), this step's and the last.
  struct ContactRecord {
    uint64_t key = 0;
    ColliderProxy* a = nullptr;  // the lower id
    ColliderProxy* b = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // from b towards a
  };
  std::vector<ContactRecord> prev, cur;
  struct Event {
    bool trigger = true;
    bool enter = true;
    uint64_t key = 0;
    Ref<Collider> a, b;
    glm::vec3 point{0.f}, normal{0.f};
    glm::vec3 velA{0.f}, velB{0.f};
  };
  std::vector<Event> triggerExits, triggerEnters;
  std::vector<Event> exits, enters;
  std::vector<Touch> touched;
  std::vector<TouchingPair> found;
  TouchCallback touch;

  // Sphere overlaps.
  btSphereShape querySphere{1.f};
  btCollisionObject queryObject;
  std::vector<btCollisionObject*> candidates;
  std::vector<std::pair<uint32_t, Collider*>> overlaps;
  std::vector<RawHit> rawHits;

  std::shared_ptr<char> alive = std::make_shared<char>(0);
};

}  // namespace plat
