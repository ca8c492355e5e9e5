// The physics world: registration, shapes and bodies, and the step.
#include "platform/physics/PhysicsWorld.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletAllocator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/SphereCollider.h"

namespace plat {

namespace {
// The bouncier surface decides: 0 against 0.8 gives 0.8, where Bullet's own product would give 0.
btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}
// Takes the mean, so 0.2 against 0.6 gives 0.4.
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}
}  // namespace

// ---- construction --------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
  // These two hooks are Bullet globals shared by all worlds in the process, so a different rule
  // for one world cannot be set here.
  gCalculateCombinedRestitutionCallback = &CombineRestitution;
  gCalculateCombinedFrictionCallback = &CombineFriction;
  // Bullet asks the filter when a pair is about to form, so it has to be in place before the first
  // object is added.
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  watcher.world = this;
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&watcher);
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
  triggerExits.reserve(256);
  triggerEnters.reserve(256);
  touched.reserve(64);
  found.reserve(64);
  candidates.reserve(256);
  overlaps.reserve(256);
  rawHits.reserve(64);
  triggerPairs.reserve(1024);
  solidPairs.reserve(256);
  freeRecords.reserve(1024);
}

// The watcher is unhooked first: removing objects makes the pair cache drop their pairs, and it
// would otherwise call back into a world being torn down.
PhysicsWorld::Impl::~Impl() {
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(nullptr);
  for (auto& p : colliderProxies)
    if (p->co && p->bound && !p->inBody) world.removeCollisionObject(p->co);
  for (auto& b : bodyProxies)
    if (b->inWorld) world.removeRigidBody(b->rigid.get());
  // Bodies before the shapes they point at.
  bodyProxies.clear();
  colliderProxies.clear();
}

// Bullet's memory comes from the engine's pool from the first world on.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : impl_((physics_detail::UsePooledBulletAllocator(), std::make_unique<Impl>(scene))) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(impl_->world.getGravity()); }

// ApplyGravity goes over the registered bodies again so that each one keeps its own useGravity
// choice under the new value.
void PhysicsWorld::SetGravity(const glm::vec3& g) {
  impl_->world.setGravity(ToBt(g));
  for (BodyProxy* b : impl_->bodies) impl_->ApplyGravity(*b);
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::contactCount() const { return impl_->prev.size() + impl_->triggerTouching; }

// ---- registration --------------------------------------------------------------------------

namespace {
// Whether a component is, or is about to be, active and enabled: its object and every ancestor
// switched on. Read while a tree wakes, before the engine has marked all of it active.
bool WillBeActive(const Component& c) { return c.enabled() && c.object()->activeAfterWake(); }

template <class F>
void ForEachWaking(Object& o, F&& f) {
  // An object switched off or destroyed ends the walk for its whole subtree. The loops go by
  // index, so they hold no iterators while the callback runs.
  if (!o.activeSelf() || o.destroyed()) return;
  for (std::size_t i = 0; i < o.components().size(); ++i) f(*o.components()[i]);
  for (std::size_t i = 0; i < o.children().size(); ++i) ForEachWaking(*o.children()[i], f);
}
}  // namespace

// Registers the enabled colliders and bodies of a waking tree ahead of their own enabling and
// marks them early. DropEarly later settles each mark: kept if the component did become active,
// removed if it was switched off first.
void PhysicsWorld::StandUp(Scene& scene, Object& root) {
  Impl* world = nullptr;  // made for the first collider or body: scenes without any need none
  ForEachWaking(root, [&](Component& c) {
    if (!c.enabled() || c.isActiveAndEnabled()) return;
    auto* rb = dynamic_cast<Rigidbody*>(&c);
    auto* col = rb ? nullptr : dynamic_cast<Collider*>(&c);
    if (!rb && !col) return;
    if (!world) world = scene.Service<PhysicsWorld>().impl_.get();
    Impl& w = *world;
    if (rb) {
      BodyProxy* b = Access::Proxy(*rb);
      if (b && b->slot >= 0) return;
      w.AddBody(*rb);
      b = Access::Proxy(*rb);
      // Set after AddBody because AddBody clears the flag; the proxy is fetched again because that
      // call may have just created it.
      b->early = true;
      w.earlyBodies.push_back(b);
    } else {
      ColliderProxy* p = Access::Proxy(*col);
      if (p && p->slot >= 0) return;
      w.AddCollider(*col);
      p = Access::Proxy(*col);
      p->early = true;
      w.earlyColliders.push_back(p);
    }
  });
}

void PhysicsWorld::Add(Collider& c) { impl_->AddCollider(c); }
void PhysicsWorld::Remove(Collider& c) { impl_->RemoveCollider(c); }
void PhysicsWorld::Forget(Collider& c) { impl_->ForgetCollider(c); }
void PhysicsWorld::Add(Rigidbody& rb) { impl_->AddBody(rb); }
void PhysicsWorld::Remove(Rigidbody& rb) { impl_->RemoveBody(rb); }
void PhysicsWorld::Forget(Rigidbody& rb) { impl_->ForgetBody(rb); }

namespace {
// Keeps the early registrations whose OnEnable ran, drops those switched off before it
// (no OnDisable comes for a component that was never enabled), and waits on the rest.
template <class P, class C, class Drop>
void SettleEarly(std::vector<P*>& list, C* P::*component, Drop&& drop) {
  // Removal moves the last entry into slot i and leaves i where it is, so the moved entry is
  // looked at next. Dropping A from A, B, C gives C, B with C still to be checked.
  for (std::size_t i = 0; i < list.size();) {
    P* p = list[i];
    Component& c = *(p->*component);
    if (p->early && c.isActiveAndEnabled()) p->early = false;
    if (p->early && !WillBeActive(c)) {
      // The flag is cleared before the drop so that the entry also leaves the list below.
      p->early = false;
      drop(p->*component);
    }
    if (p->early) {
      ++i;
      continue;
    }
    list[i] = list.back();
    list.pop_back();
  }
}
}  // namespace

// Flush runs this before it drains its queues; a registration dropped here then has slot -1 and is
// skipped there.
void PhysicsWorld::Impl::DropEarly() {
  SettleEarly(earlyColliders, &ColliderProxy::collider, [this](Collider* c) { RemoveCollider(*c); });
  SettleEarly(earlyBodies, &BodyProxy::rb, [this](Rigidbody* rb) { RemoveBody(*rb); });
}

// The proxy is made on the first registration and survives removal, so a collider switched off and
// on again reuses its shape. A slot of 0 or more means registered. Nothing enters the Bullet world
// here; that waits for the next Flush.
void PhysicsWorld::Impl::AddCollider(Collider& c) {
  ColliderProxy* p = Access::Proxy(c);
  if (!p) {
    auto owned = std::make_unique<ColliderProxy>();
    p = owned.get();
    p->collider = &c;
    p->pairs.reserve(16);
    p->owned = colliderProxies.size();
    colliderProxies.push_back(std::move(owned));
    Access::Proxy(c) = p;
  }
  // Comes before the slot test, so a normal registration of a collider that StandUp had already
  // added settles its early mark.
  p->early = false;
  if (p->slot >= 0) return;
  // Each registration takes a fresh id. The mask keeps it within 31 bits, so 0x80000000 becomes 0.
  p->id = nextId++ & 0x7FFFFFFFu;
  p->slot = static_cast<int>(colliders.size());
  colliders.push_back(p);
  Requeue(*p);
}

// Takes the collider out of the world and the list but keeps its proxy and shape. It does nothing
// if the collider is not registered.
void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
  ColliderProxy* p = Access::Proxy(c);
  if (!p || p->slot < 0) return;
  // Read before Unbind, which clears inBody; ErasePairs still needs to know which body the
  // collider was part of.
  BodyProxy* body = p->inBody ? p->body : nullptr;
  Unbind(*p);
  auto slot = static_cast<std::size_t>(p->slot);
  // Fills the gap with the last entry, so the order of the list is not kept. If p is itself the
  // last, the next line writes p's own slot, which is why -1 is stored only afterwards.
  colliders[slot] = colliders.back();
  colliders[slot]->slot = static_cast<int>(slot);
  colliders.pop_back();
  p->slot = -1;
  p->body = nullptr;
  p->early = false;
  ErasePairs(p, body);
}

// Ends the proxy's life. The queues hold raw pointers, so p has to leave them before its owner is
// destroyed.
void PhysicsWorld::Impl::ForgetCollider(Collider& c) {
  ColliderProxy* p = Access::Proxy(c);
  if (!p) return;
  RemoveCollider(c);
  pendingColliders.erase(std::remove(pendingColliders.begin(), pendingColliders.end(), p), pendingColliders.end());
  earlyColliders.erase(std::remove(earlyColliders.begin(), earlyColliders.end(), p), earlyColliders.end());
  // The shape is handed over rather than freed with the proxy, because a body's compound may use
  // it until the next Flush.
  RetireShape(*p);
  Access::Proxy(c) = nullptr;
  std::size_t i = p->owned;
  std::swap(colliderProxies[i], colliderProxies.back());
  colliderProxies[i]->owned = i;
  colliderProxies.pop_back();
}

// The rigid body is created once, with an empty shape and a placeholder mass of 1; RebuildBody
// gives it the real shape, mass and pose. Registering only queues it for the next Flush.
void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
  BodyProxy* b = Access::Proxy(rb);
  if (!b) {
    auto owned = std::make_unique<BodyProxy>();
    b = owned.get();
    b->rb = &rb;
    b->pairs.reserve(16);
    b->isBody = true;
    b->body = b;
    b->owned = bodyProxies.size();
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &b->empty);
    b->rigid = std::make_unique<btRigidBody>(info);
    // The user pointer is a void pointer, so it has to be stored as an Owner pointer, the same
    // type used for colliders, for both to be read back alike.
    b->rigid->setUserPointer(static_cast<Owner*>(b));
    b->co = b->rigid.get();
    bodyProxies.push_back(std::move(owned));
    Access::Proxy(rb) = b;
  }
  b->early = false;
  if (b->slot >= 0) return;
  b->slot = static_cast<int>(bodies.size());
  bodies.push_back(b);
  if (!b->pending) {
    b->pending = true;
    pendingBodies.push_back(b);
  }
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
  BodyProxy* b = Access::Proxy(rb);
  if (!b || b->slot < 0) return;
  if (b->inWorld) {
    // Once the body is out of the world the velocity getters return these stored values, and
    // RebuildBody puts them back if it is registered again.
    Access::StoredVelocity(rb) = ToGlm(b->rigid->getLinearVelocity());
    Access::StoredAngularVelocity(rb) = ToGlm(b->rigid->getAngularVelocity());
    world.removeRigidBody(b->rigid.get());
    b->inWorld = false;
  }
  b->bound = false;
  b->early = false;
  // Its colliders stand alone again (or join a body further up).
  for (ColliderProxy* p : colliders)
    if (p->body == b) {
      // Requeue comes before the body pointer is cleared, because Unbind goes through p->body to
      // leave the body's child list.
      Requeue(*p);
      p->body = nullptr;
    }
  for (ColliderProxy* p : pendingColliders)
    if (p->body == b) p->body = nullptr;
  b->children.clear();
  auto slot = static_cast<std::size_t>(b->slot);
  bodies[slot] = bodies.back();
  bodies[slot]->slot = static_cast<int>(slot);
  bodies.pop_back();
  b->slot = -1;
}

// The queues are purged after RemoveBody, not before: detaching the colliders marks this body
// dirty and so can put it back into dirtyBodies.
void PhysicsWorld::Impl::ForgetBody(Rigidbody& rb) {
  BodyProxy* b = Access::Proxy(rb);
  if (!b) return;
  RemoveBody(rb);
  pendingBodies.erase(std::remove(pendingBodies.begin(), pendingBodies.end(), b), pendingBodies.end());
  dirtyBodies.erase(std::remove(dirtyBodies.begin(), dirtyBodies.end(), b), dirtyBodies.end());
  earlyBodies.erase(std::remove(earlyBodies.begin(), earlyBodies.end(), b), earlyBodies.end());
  Access::Proxy(rb) = nullptr;
  std::size_t i = b->owned;
  std::swap(bodyProxies[i], bodyProxies.back());
  bodyProxies[i]->owned = i;
  bodyProxies.pop_back();
}

// Takes the collider out at once and puts it back at the next Flush. The pending flag keeps a
// proxy from being queued twice, however many changes arrive in between.
void PhysicsWorld::Impl::Requeue(ColliderProxy& p) {
  Unbind(p);
  if (!p.pending) {
    p.pending = true;
    pendingColliders.push_back(&p);
  }
}

// Several changed colliders cost one rebuild, since a body already marked is not queued again.
void PhysicsWorld::Impl::MarkDirty(BodyProxy& b) {
  if (b.dirty) return;
  b.dirty = true;
  dirtyBodies.push_back(&b);
}

// Finds the nearest registered body, starting at the object itself and going up. Bodies without a
// slot are passed over, so a collider can belong to one further up.
BodyProxy* PhysicsWorld::Impl::BodyFor(Object& o) const {
  for (Object* x = &o; x; x = x->parent())
    for (auto& comp : x->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
        if (BodyProxy* b = Access::Proxy(*rb); b && b->slot >= 0) return b;
  return nullptr;
}

// The order of the passes matters. Binding bodies requeues the colliders below them, binding
// colliders marks bodies dirty, and rebuilding then sees the final child lists. When nothing is
// waiting, the call ends after a few empty checks.
void PhysicsWorld::Impl::Flush() {
  if (!earlyColliders.empty() || !earlyBodies.empty()) DropEarly();
  if (pendingBodies.empty() && pendingColliders.empty() && dirtyBodies.empty() && retired.empty()) return;
  for (std::size_t i = 0; i < pendingBodies.size(); ++i) {
    BodyProxy* b = pendingBodies[i];
    b->pending = false;
    if (b->slot >= 0) BindBody(*b);
  }
  pendingBodies.clear();
  for (std::size_t i = 0; i < pendingColliders.size(); ++i) {
    ColliderProxy* p = pendingColliders[i];
    // A collider removed while it was queued is still in the list; the slot test below skips it.
    p->pending = false;
    if (p->slot >= 0) Bind(*p);
  }
  pendingColliders.clear();
  for (std::size_t i = 0; i < dirtyBodies.size(); ++i) RebuildBody(*dirtyBodies[i]);
  dirtyBodies.clear();
  // Old shapes are released last, after the rebuilds have given the bodies in the world their new
  // ones.
  retired.clear();
}

// Collects what the shape and its surface values are built from, so that comparing two keys tells
// whether a rebuild is due. A mesh is identified by buffer address and length, which costs the
// same at any size.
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
      // BuildShape and SameFields read these slots in the same order: radius in x, height in y,
      // axis in z.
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
  // Mesh shapes are not kept back, since Bind leaves them out of bodies. The shape goes before the
  // triangle array because it refers to that array.
  p.shape.reset();
  p.meshArray.reset();
}

// Replaces the proxy's shape and records the key it was made from. A mesh with no usable triangle
// leaves the shape null, which Bind and AddStandalone check for.
void PhysicsWorld::Impl::BuildShape(ColliderProxy& p, const ShapeKey& k) {
  RetireShape(p);
  p.key = k;
  p.built = true;
  p.type = k.type;
  // The offset keeps the sign of the scale while sizes use its absolute value: a centre at x = 1
  // under scale -2 moves to -2, and the box keeps a positive width.
  p.offset = k.center * k.scale;
  const glm::vec3 s = glm::abs(k.scale);
  const Collider& c = *p.collider;
  switch (k.type) {
    case Collider::Shape::Box: {
      // Size 2 at scale 3 gives a half extent of 3. A side of zero is raised to kMinExtent, so a
      // flat box still has some thickness.
      glm::vec3 h = glm::max(glm::abs(k.dims) * s * 0.5f, glm::vec3(kMinExtent));
      p.shape = std::make_unique<btBoxShape>(ToBt(h));
      p.volume = 8.f * h.x * h.y * h.z;
      p.smallest = std::min({h.x, h.y, h.z});
      break;
    }
    case Collider::Shape::Sphere: {
      // A sphere cannot be stretched, so the largest axis scale is used: radius 0.5 at scale (1,
      // 2, 3) becomes 1.5.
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
      // The height includes both round ends, while Bullet wants only the straight part. Radius 0.5
      // and height 2 leave 1; height 0.6 would leave -0.4 and is held at 0, which makes a sphere.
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
        // The scale is baked into the proxy's own copy of the vertices. Bullet keeps pointers to
        // this copy and to meshIdx, so neither may change while the shape is in use.
        glm::vec3 w = v * k.scale;
        p.meshVerts.insert(p.meshVerts.end(), {w.x, w.y, w.z});
      }
      p.meshIdx.clear();
      const int n = static_cast<int>(m.vertices.size());
      std::size_t dropped = 0;
      // Stops before an incomplete triangle: 7 indices give triangles at 0 and 3 and leave one
      // stray index.
      for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        int a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
        // The whole triangle is dropped, because Bullet would use the bad index to read outside
        // the vertex array.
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

// Puts a collider into the world as its own static object. The object is made once and reused each
// time the collider comes back.
void PhysicsWorld::Impl::AddStandalone(ColliderProxy& p) {
  if (!p.shape) return;
  if (!p.standalone) p.standalone = std::make_unique<btCollisionObject>();
  btCollisionObject* co = p.standalone.get();
  // The no-response flag lets a trigger report overlaps without pushing anything.
  co->setCollisionFlags(p.trigger ? btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                  : btCollisionObject::CF_STATIC_OBJECT);
  co->setUserPointer(static_cast<Owner*>(&p));
  co->setCollisionShape(p.shape.get());
  // Shape and transform are set before the object is added, because adding it computes its bounds
  // from them.
  co->setWorldTransform(StandaloneXform(p));
  co->setRestitution(p.key.bounciness);
  co->setFriction(p.key.friction);
  // Still scenery is never "active": its bounds move only when its transform does.
  co->forceActivationState(ISLAND_SLEEPING);
  p.co = co;
  p.movedAt = step;
  // Group and mask are left fully open; the overlap filter set in the constructor is what Bullet
  // asks about a pair.
  world.addCollisionObject(co, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  p.lo = p.fatLo = co->getBroadphaseHandle()->m_aabbMin;
  p.hi = p.fatHi = co->getBroadphaseHandle()->m_aabbMax;
}

// Gives the broadphase a box larger than needed, so a steadily moving collider seldom needs a new
// one. If the tight box is 0 to 2 on x after a move of 1, the large one runs from -0.25 to 3.75:
// the next such move, to 1 to 3, still fits, and the one after does not.
void PhysicsWorld::Impl::MoveStandalone(ColliderProxy& p, const btVector3& moved) {
  // The bounds as Bullet makes them (widened by the contact threshold).
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  // Reads the object's transform, so the caller has to set the new one first.
  p.shape->getAabb(p.co->getWorldTransform(), p.lo, p.hi);
  p.lo -= threshold;
  p.hi += threshold;
  const bool inside = p.fatLo.x() <= p.lo.x() && p.fatLo.y() <= p.lo.y() && p.fatLo.z() <= p.lo.z() &&
                      p.hi.x() <= p.fatHi.x() && p.hi.y() <= p.fatHi.y() && p.hi.z() <= p.fatHi.z();
  if (!inside) {
    // Room for the next few moves like this one, and a little either way.
    constexpr btScalar kAhead = 1.5, kSlack = 0.25f;
    const btVector3 ahead = moved * kAhead;
    const btVector3 slack(kSlack, kSlack, kSlack);
    p.fatLo = p.lo - slack;
    p.fatHi = p.hi + slack;
    p.fatLo.setMin(p.lo + ahead - slack);
    p.fatHi.setMax(p.hi + ahead + slack);
  }
  // Every step, even when the box stands: the broadphase keeps a collider it has not heard of for
  // a while among the still ones, and moving it back out would cost more.
  broadphase.setAabb(p.co->getBroadphaseHandle(), p.fatLo, p.fatHi, &dispatcher);
}

// Takes a snapshot of the object's pose, layer and parent, then chooses how the collider takes
// part: as a piece of a body or as an object of its own. Sync later compares against this
// snapshot.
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
  p.syncedAt = Transform::changeCount();
  ShapeKey k = KeyOf(c, o.transform().lossyScale());
  // A collider requeued for another reason, such as a new parent, keeps its shape when the key is
  // the same.
  if (!p.built || !(k == p.key)) BuildShape(p, k);
  // Set before the early return, so that Unbind also runs its course for a collider without a
  // shape.
  p.bound = true;
  if (!p.shape) return;  // an empty mesh: nothing to meet
  // Only a solid, non-mesh collider on the body's own object becomes part of it. One on a child
  // object still records the body in p.body but stays a separate object, as do triggers and
  // meshes.
  if (b && b->rb->object() == &o && !p.trigger && p.type != Collider::Shape::Mesh) {
    p.inBody = true;
    b->children.push_back(&p);
    MarkDirty(*b);
  } else {
    AddStandalone(p);
  }
}

// Undoes Bind but keeps the shape and its key for the next one. A body that loses a collider is
// marked for rebuilding.
void PhysicsWorld::Impl::Unbind(ColliderProxy& p) {
  if (!p.bound) return;
  if (p.inBody) {
    auto& ch = p.body->children;
    ch.erase(std::remove(ch.begin(), ch.end(), &p), ch.end());
    MarkDirty(*p.body);
    p.inBody = false;
    p.child = -1;
  } else {
    RemoveStandalone(p);
  }
  p.bound = false;
}

void PhysicsWorld::Impl::RemoveStandalone(ColliderProxy& p) {
  if (!p.co) return;
  world.removeCollisionObject(p.co);
  p.co = nullptr;
}

// Colliders on this object or below it are requeued, since the new body may now be their nearest.
// The body is marked dirty even without colliders, so it still enters the world, with the empty
// shape.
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

// Takes the body out of the world, gives it a shape made from its current children and puts it
// back, carrying its velocity across. A body unregistered since it was marked just has its flag
// cleared.
void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
  b.dirty = false;
  if (!b.bound) return;
  Rigidbody& rb = *b.rb;
  btRigidBody& rigid = *b.rigid;
  if (b.inWorld) {
    Access::StoredVelocity(rb) = ToGlm(rigid.getLinearVelocity());
    Access::StoredAngularVelocity(rb) = ToGlm(rigid.getAngularVelocity());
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
    // The centre of mass is the average of the offsets weighted by volume: volume 1 at x = 0 and
    // volume 3 at x = 4 give 12 / 4 = 3. The small floor keeps the total above zero.
    float w = std::max(p->volume, 1e-9f);
    sum += p->offset * w;
    total += w;
  }
  b.com = b.children.empty() ? glm::vec3(0.f) : sum / total;
  btCollisionShape* shape = &b.empty;
  // With one child the centre of mass equals that child's offset, so its shape can be used
  // directly without a compound.
  if (b.children.size() == 1) {
    shape = b.children[0]->shape.get();
    b.children[0]->child = 0;
  } else if (b.children.size() > 1) {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    for (std::size_t i = 0; i < b.children.size(); ++i) {
      btTransform t = btTransform::getIdentity();
      // Bullet puts a body's origin at its centre of mass, so children are placed relative to it;
      // in a body whose centre is at 3, offsets 0 and 4 become -3 and 1.
      t.setOrigin(ToBt(b.children[i]->offset - b.com));
      b.compound->addChildShape(t, b.children[i]->shape.get());
      b.children[i]->child = static_cast<int>(i);
    }
    shape = b.compound.get();
  }
  // Set before ApplyBodyParams, which works out the inertia from the shape the body holds.
  rigid.setCollisionShape(shape);
  ApplyBodyParams(b);
  btTransform t = BodyXform(b);
  rigid.setWorldTransform(t);
  // The interpolation pose is set as well, because Bullet measures a kinematic body's velocity
  // from it; an old value would make the new placing look like a fast move.
  rigid.setInterpolationWorldTransform(t);
  b.motion.pose = t;
  world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  // Called after adding, since Bullet may write the world's gravity into a body as it is added.
  ApplyGravity(b);
  if (b.dynamic) {
    rigid.setLinearVelocity(ToBt(Access::StoredVelocity(rb)) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBt(Access::StoredAngularVelocity(rb)) * rigid.getAngularFactor());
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
  // Both type flags are cleared first so that a body changed from kinematic to dynamic does not
  // keep the old one.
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
    // During the step Bullet reads the target pose of a kinematic body through its motion state.
    // Dynamic bodies get none, since SyncBody and WriteBack set and read their transform directly.
    rigid.setMotionState(&b.motion);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.setCcdMotionThreshold(0.f);
  } else {
    rigid.setCollisionFlags(flags);
    // Bullet takes a mass of zero to mean an immovable body, so a zero or negative mass is raised
    // to a tiny one.
    float m = std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!b.children.empty()) rigid.getCollisionShape()->calculateLocalInertia(m, inertia);
    rigid.setMassProps(m, inertia);
    rigid.setMotionState(nullptr);
    // Bodies never sleep: scenery moved by code could not wake them, and there are few of them.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    // Fast small bodies (thrown skulls, grenades) must not pass through thin scenery.
    if (!b.children.empty() && smallest > 0.f) {
      // A smallest half extent of 0.1 starts the swept test once a step moves the body more than
      // 0.05, and sweeps a sphere of radius 0.08.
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
    // Bullet turns this acceleration into a force with the body's current mass, so it has to be
    // applied after the mass is set.
    rigid.setGravity(world.getGravity());
  } else {
    // The flag is needed as well as the zero: without it, a change of the world's gravity would
    // write a new value into the body.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::Impl::ApplyConstraints(BodyProxy& b) {
  int k = b.rb->constraints;
  b.builtConstraints = k;
  // A set bit gives factor 0 and a free axis gives 1, so freezing X and Z yields (0, 1, 0).
  auto free = [k](int bit) { return (k & bit) ? 0.f : 1.f; };
  b.rigid->setLinearFactor(btVector3(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)));
  b.rigid->setAngularFactor(btVector3(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)));
  // The factors limit what is added later, so speed already present on a newly frozen axis is
  // removed here. During a rebuild the body is out of the world and RebuildBody applies the
  // factors itself.
  if (b.inWorld) {
    b.rigid->setLinearVelocity(b.rigid->getLinearVelocity() * b.rigid->getLinearFactor());
    b.rigid->setAngularVelocity(b.rigid->getAngularVelocity() * b.rigid->getAngularFactor());
  }
}

// ---- stepping ------------------------------------------------------------------------------

namespace {
// Whether the collider's own fields still give the shape `k` was built from (its scale aside).
bool SameFields(const Collider& c, const ShapeKey& k) {
  // Compares the live fields with the key directly, without building a new key for each collider
  // on each sync. Scale is left to the caller, which knows whether the transform changed.
  if (c.shape() != k.type || c.isTrigger != k.trigger || c.center != k.center ||
      c.material.bounciness != k.bounciness || c.material.friction != k.friction)
    return false;
  switch (k.type) {
    case Collider::Shape::Box: return static_cast<const BoxCollider&>(c).size == k.dims;
    case Collider::Shape::Sphere: return static_cast<const SphereCollider&>(c).radius == k.dims.x;
    case Collider::Shape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      return cap.radius == k.dims.x && cap.height == k.dims.y && static_cast<float>(cap.direction) == k.dims.z;
    }
    case Collider::Shape::Mesh: {
      auto& m = static_cast<const MeshCollider&>(c);
      return m.vertices.data() == k.meshV && m.vertices.size() == k.nv && m.indices.data() == k.meshI &&
             m.indices.size() == k.ni;
    }
  }
  return false;
}
}  // namespace

// A collider in a body waits for that body's rebuild in the next Flush; a standalone one is
// replaced at once.
void PhysicsWorld::Impl::Reshape(ColliderProxy& p, const ShapeKey& k) {
  if (p.inBody) {
    BuildShape(p, k);
    MarkDirty(*p.body);
    return;
  }
  // Removed before the shape is rebuilt, because BuildShape can free a mesh shape that the world's
  // object still points to.
  RemoveStandalone(p);
  PoseOf(*p.object, p.pos, p.rot);
  BuildShape(p, k);
  AddStandalone(p);
}

// Brings the Bullet world in line with the components: colliders first, then bodies. With stepping
// false, before an update, bodies take changed settings and poses, while queued moves and forces
// wait for the step.
void PhysicsWorld::Impl::Sync(bool stepping, float dt) {
  Flush();
  // Only colliders whose transform (or an ancestor's) changed since they were last placed read
  // their pose again; the rest cost a look at their fields.
  const uint64_t now = Transform::changeCount();
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    ColliderProxy& p = *colliders[i];
    Collider& c = *p.collider;
    Object& o = *c.object();
    const bool moved = o.transform().ChangedSince(p.syncedAt);
    p.syncedAt = now;
    if (o.parent() != p.parentAtBind || !SameFields(c, p.key)) {
      // Trigger state, shape type and parent decide whether a collider belongs to a body, so
      // changing one of them means binding again. A new size or material only needs a new shape.
      if (c.isTrigger != p.key.trigger || c.shape() != p.key.type || o.parent() != p.parentAtBind) {
        Requeue(p);  // may join or leave a body
        continue;
      }
      // If the transform has not changed, the scale in the key still holds and need not be worked
      // out again.
      Reshape(p, KeyOf(c, moved ? o.transform().lossyScale() : p.key.scale));
      continue;
    }
    if (moved) {
      const glm::vec3 scale = o.transform().lossyScale();
      if (scale != p.key.scale) {
        ShapeKey k = p.key;
        k.scale = scale;
        Reshape(p, k);
        continue;
      }
    }
    // Colliders inside a body move with it, and one without a world object has nothing to place.
    if (p.inBody || !p.co) continue;
    if (o.layer() != p.layer) {
      // Re-inserting re-filters its broadphase pairs with the new layer.
      p.layer = o.layer();
      RemoveStandalone(p);
      PoseOf(o, p.pos, p.rot);
      AddStandalone(p);
      continue;
    }
    if (!moved) continue;
    glm::vec3 pos;
    glm::quat rot;
    PoseOf(o, pos, rot);
    // A change count can rise without the pose differing, for example when the same position is
    // written again.
    if (pos != p.pos || rot != p.rot) {
      const glm::vec3 moved = pos - p.pos;
      p.pos = pos;
      p.rot = rot;
      p.movedAt = step;
      p.co->setWorldTransform(StandaloneXform(p));
      MoveStandalone(p, ToBt(moved));
    }
  }
  // The loop above may have requeued colliders or marked bodies dirty; this settles them before
  // the bodies are synced.
  Flush();
  for (std::size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i], stepping, dt);
}

void PhysicsWorld::Impl::SyncBody(BodyProxy& b, bool stepping, float dt) {
  if (!b.inWorld) return;
  Rigidbody& rb = *b.rb;
  Object& o = *rb.object();
  btRigidBody& rigid = *b.rigid;
  // These changes need the body taken out and added again: mass alters the inertia, kinematic
  // state alters its type, and a new layer means filtering its pairs afresh.
  if (o.layer() != b.layer || rb.isKinematic != b.builtKinematic || rb.mass != b.builtMass) {
    RebuildBody(b);
    if (!b.inWorld) return;
  }
  if (rb.useGravity != b.builtGravity) ApplyGravity(b);
  if (rb.constraints != b.builtConstraints) ApplyConstraints(b);
  auto& pend = Access::Pending(rb);
  if (stepping && pend.move) {
    // The queued move is written to the transform before the pose is read, so the code below
    // treats it like any other move made by code.
    o.transform().SetPosition(pend.movePosition);
    pend.move = false;
  }
  glm::vec3 pos;
  glm::quat rot;
  PoseOf(o, pos, rot);
  if (!b.dynamic) {
    // A kinematic body discards its queued pushes, so they cannot all take effect at once if it
    // later turns dynamic.
    pend.force = pend.deltaV = glm::vec3(0.f);
    if (stepping) {
      // Bullet reads the target in the step and derives the body's velocity from the move.
      if (pos != b.pos || rot != b.rot) b.movedAt = step;
      b.pos = pos;
      b.rot = rot;
      b.motion.pose = BodyXform(b);
    }
    return;
  }
  // b.pos and b.rot hold the pose last agreed with the transform, so a difference means code moved
  // the object. The body is placed there directly and keeps its velocity.
  if (pos != b.pos || rot != b.rot) {
    b.pos = pos;
    b.rot = rot;
    b.movedAt = step;
    btTransform t = BodyXform(b);
    rigid.setWorldTransform(t);
    rigid.setInterpolationWorldTransform(t);
    rigid.activate(true);
    // Updates the bounds now instead of at the next step, so queries made before then find the
    // body in its new place.
    world.updateSingleAabb(&rigid);
  }
  if (!stepping) return;
  if (pend.force != glm::vec3(0.f)) {
    rigid.applyCentralForce(ToBt(pend.force));
    rigid.activate(true);
    pend.force = glm::vec3(0.f);
  }
  if (pend.deltaV != glm::vec3(0.f)) {
    // A velocity change is added as it is, without regard to mass, and frozen axes are masked out.
    rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(pend.deltaV) * rigid.getLinearFactor());
    rigid.activate(true);
    pend.deltaV = glm::vec3(0.f);
  }
  // Dividing by 1 + dt * drag slows the body but cannot reverse it, however large the product.
  // With dt 0.02 and drag 5, a speed of 10 becomes about 9.09.
  if (rb.drag > 0.f) rigid.setLinearVelocity(rigid.getLinearVelocity() * (1.f / (1.f + dt * rb.drag)));
  if (rb.angularDrag > 0.f)
    rigid.setAngularVelocity(rigid.getAngularVelocity() * (1.f / (1.f + dt * rb.angularDrag)));
  b.preVelocity = ToGlm(rigid.getLinearVelocity());
}

// Copies the simulated pose of dynamic bodies to their transforms. Kinematic bodies are skipped,
// as their pose comes from the transform in the first place.
void PhysicsWorld::Impl::WriteBack() {
  for (BodyProxy* bp : bodies) {
    BodyProxy& b = *bp;
    if (!b.dynamic || !b.inWorld) continue;
    btRigidBody& rigid = *b.rigid;
    const btTransform& t = rigid.getWorldTransform();
    glm::quat R = ToGlm(t.getRotation());
    // Bullet's origin is the centre of mass, so the turned offset is taken off again: an origin at
    // y = 5 with com (0, 1, 0) and no rotation puts the object at y = 4.
    glm::vec3 P = ToGlm(t.getOrigin()) - R * b.com;
    const int k = b.rb->constraints;
    bool fix = false;
    // Rotation is put back exactly only when all three axes are frozen; with one or two, the
    // angular factor alone restrains it.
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
        // A frozen axis returns to its value from before the step, so small drifts cannot add up
        // over many steps.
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
    if (P != b.pos || R != b.rot) b.movedAt = step;
    Transform& tr = b.rb->object()->transform();
    tr.SetPosition(P);
    tr.SetRotation(R);
    // Reads the pose back instead of keeping P and R, because passing through a parent's space can
    // round it. SyncBody would otherwise take that rounding for a move made by code.
    PoseOf(*b.rb->object(), b.pos, b.rot);
    world.updateSingleAabb(&rigid);
  }
}

// Relies on WriteBack having updated the transforms, and runs before the touch and trigger tests
// so that they see carried colliders where their body now is.
void PhysicsWorld::Impl::FollowBodies() {
  // Colliders on objects carried by a dynamic body (not part of it) follow it at once.
  for (ColliderProxy* pp : colliders) {
    ColliderProxy& p = *pp;
    if (!p.co || !p.body || !p.body->dynamic) continue;
    glm::vec3 pos;
    glm::quat rot;
    PoseOf(*p.object, pos, rot);
    if (pos != p.pos || rot != p.rot) {
      const glm::vec3 moved = pos - p.pos;
      p.pos = pos;
      p.rot = rot;
      p.movedAt = step;
      p.co->setWorldTransform(StandaloneXform(p));
      MoveStandalone(p, ToBt(moved));
    }
  }
}

// Runs one fixed step: components in, simulation, results out, then contacts and their events. A
// zero, negative or NaN dt does nothing, and whatever was queued stays queued.
void PhysicsWorld::Step(float dt) {
  Impl& w = *impl_;
  if (!(dt > 0.f)) return;
  w.Sync(true, dt);
  // With 0 substeps Bullet advances once by exactly dt and keeps no leftover time of its own,
  // since the caller already uses a fixed step.
  w.world.stepSimulation(dt, 0);
  w.CollectSolidContacts();
  w.WriteBack();
  // Bodies moved by the step update their bounds in WriteBack; the broadphase makes the pairs
  // that gives at once, so no second pair pass is needed.
  w.FollowBodies();
  w.CollectSolidTouches();
  w.TestTriggers();
  w.MakeEvents();
  ++w.step;  // moves from here on (contact handlers, the next frame) belong to the next step
  w.Deliver();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(false, 0.f); }

// ---- the components' simulated state ---------------------------------------------------------

glm::vec3 Rigidbody::velocity() const {
  // Bullet holds the true value while the body is in the world; outside it, the value last set or
  // saved on removal is returned.
  if (proxy_ && proxy_->inWorld) return ToGlm(proxy_->rigid->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  // Stored in either case: for a body not yet in the world, this is the value RebuildBody starts
  // it with.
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
    // Frozen rotation axes have a factor of 0, so a spin set about them is dropped at once.
    proxy_->rigid->setAngularVelocity(ToBt(w) * proxy_->rigid->getAngularFactor());
    proxy_->rigid->activate(true);
  }
}

}  // namespace plat
