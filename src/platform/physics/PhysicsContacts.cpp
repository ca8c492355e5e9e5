// Contacts: the broadphase pairs the world keeps, the exact tests that say which of them touch,
// and the enter/exit events that come of it.
#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace plat {

// ---- broadphase pairs ----------------------------------------------------------------------

btBroadphasePair* PairWatcher::addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  world->PairAdded(p0, p1);
  return nullptr;
}

void* PairWatcher::removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) {
  world->PairRemoved(p0, p1);
  return nullptr;
}

namespace {
TouchingPair Ordered(ColliderProxy* x, ColliderProxy* y) { return x->id < y->id ? TouchingPair{x, y} : TouchingPair{y, x}; }

bool SingleShape(const Owner& o) { return !o.isBody || static_cast<const BodyProxy&>(o).children.size() == 1; }

void Unlist(std::vector<PairRecord*>& list, std::size_t i, const Owner* owner) {
  list[i] = list.back();
  list.pop_back();
  if (i < list.size()) {
    PairRecord* moved = list[i];
    (moved->oa == owner ? moved->ia : moved->ib) = i;
  }
}

void UnlistKind(std::vector<PairRecord*>& list, PairRecord* r) {
  const std::size_t i = r->index;
  list[i] = list.back();
  list.pop_back();
  if (i < list.size()) list[i]->index = i;
}

// The point of the segment from -half to +half along `axis` nearest `p` (all local).
btVector3 NearestOnAxis(const btVector3& p, int axis, btScalar half) {
  btVector3 q(0, 0, 0);
  q[axis] = std::clamp(p[axis], -half, half);
  return q;
}

// Whether a sphere touches a sphere, box or capsule (touching counts, as in the exact test):
// 1 or 0, or -1 for pairs of other shapes, which go to Bullet's test.
int SphereOverlap(const btCollisionObject* sphere, const btCollisionObject* other) {
  const btScalar r = static_cast<const btSphereShape*>(sphere->getCollisionShape())->getRadius();
  const btVector3 c = sphere->getWorldTransform().getOrigin();
  const btCollisionShape* shape = other->getCollisionShape();
  const btTransform& t = other->getWorldTransform();
  switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar sum = r + static_cast<const btSphereShape*>(shape)->getRadius();
      return (c - t.getOrigin()).length2() <= sum * sum;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 l = t.invXform(c);
      const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      const btVector3 q(std::clamp(l.x(), -h.x(), h.x()), std::clamp(l.y(), -h.y(), h.y()), std::clamp(l.z(), -h.z(), h.z()));
      return (l - q).length2() <= r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* cap = static_cast<const btCapsuleShape*>(shape);
      const btVector3 l = t.invXform(c);
      const btScalar sum = r + cap->getRadius();
      return (l - NearestOnAxis(l, cap->getUpAxis(), cap->getHalfHeight())).length2() <= sum * sum;
    }
    default: return -1;
  }
}

int PrimitiveOverlap(const btCollisionObject* a, const btCollisionObject* b) {
  if (a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) return SphereOverlap(a, b);
  if (b->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) return SphereOverlap(b, a);
  return -1;
}

bool BoundsOverlap(const Owner& a, const Owner& b) {
  btVector3 la, ha, lb, hb;
  BoundsOf(a, la, ha);
  BoundsOf(b, lb, hb);
  return la.x() <= hb.x() && lb.x() <= ha.x() && la.y() <= hb.y() && lb.y() <= ha.y() && la.z() <= hb.z() &&
         lb.z() <= ha.z();
}
}  // namespace

void PhysicsWorld::Impl::PairAdded(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  auto* c0 = static_cast<btCollisionObject*>(p0->m_clientObject);
  auto* c1 = static_cast<btCollisionObject*>(p1->m_clientObject);
  Owner* o0 = OwnerOf(c0);
  Owner* o1 = OwnerOf(c1);
  if (!o0 || !o1) return;
  if (!o0->trigger && o1->trigger) {
    std::swap(c0, c1);
    std::swap(o0, o1);
  }
  PairRecord* r;
  if (freeRecords.empty()) {
    // Grown a batch at a time, each record with room for the usual few touching pairs.
    for (int i = 0; i < 64; ++i) {
      recordPool.push_back(std::make_unique<PairRecord>());
      recordPool.back()->touching.reserve(4);
      freeRecords.push_back(recordPool.back().get());
    }
  }
  {
    r = freeRecords.back();
    freeRecords.pop_back();
  }
  r->a = c0;
  r->b = c1;
  r->oa = o0;
  r->ob = o1;
  r->trigger = o0->trigger;
  r->testedAt = 0;
  r->touching.clear();
  r->ia = o0->pairs.size();
  o0->pairs.push_back(r);
  r->ib = o1->pairs.size();
  o1->pairs.push_back(r);
  std::vector<PairRecord*>& list = r->trigger ? triggerPairs : solidPairs;
  r->index = list.size();
  list.push_back(r);
}

void PhysicsWorld::Impl::PairRemoved(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  auto* c0 = static_cast<btCollisionObject*>(p0->m_clientObject);
  auto* c1 = static_cast<btCollisionObject*>(p1->m_clientObject);
  Owner* o0 = OwnerOf(c0);
  Owner* o1 = OwnerOf(c1);
  if (!o0 || !o1) return;
  // Looked up from the side with fewer pairs (a pickup, not the floor it lies on).
  Owner* from = o0->pairs.size() <= o1->pairs.size() ? o0 : o1;
  PairRecord* r = nullptr;
  for (PairRecord* x : from->pairs)
    if ((x->a == c0 && x->b == c1) || (x->a == c1 && x->b == c0)) {
      r = x;
      break;
    }
  if (!r) return;
  Unlist(r->oa->pairs, r->ia, r->oa);
  Unlist(r->ob->pairs, r->ib, r->ob);
  UnlistKind(r->trigger ? triggerPairs : solidPairs, r);
  // Still touching as far as anyone knows: a new pair of the same colliders (the object was put
  // back into the world) takes it over, or it ends at the next test.
  triggerTouching -= r->touching.size();
  for (const TouchingPair& t : r->touching) carried.push_back(t);
  r->touching.clear();
  freeRecords.push_back(r);
}

void PhysicsWorld::Impl::ErasePairs(ColliderProxy* p, BodyProxy* body) {
  // A collider leaving the world ends its contacts silently.
  prev.erase(std::remove_if(prev.begin(), prev.end(), [p](const ContactRecord& r) { return r.a == p || r.b == p; }),
             prev.end());
  carried.erase(std::remove_if(carried.begin(), carried.end(), [p](const TouchingPair& t) { return t.a == p || t.b == p; }),
                carried.end());
  auto drop = [this, p](Owner& o) {
    for (PairRecord* r : o.pairs) {
      const std::size_t before = r->touching.size();
      r->touching.erase(std::remove_if(r->touching.begin(), r->touching.end(),
                                       [p](const TouchingPair& t) { return t.a == p || t.b == p; }),
                        r->touching.end());
      triggerTouching -= before - r->touching.size();
    }
  };
  drop(*p);
  if (body) drop(*body);
}

// ---- trigger contacts ----------------------------------------------------------------------

void PhysicsWorld::Impl::TestTriggers() {
  // A pair is tested exactly when one of its sides moved since its last test, or it is new; the
  // rest (pickups lying on the floor) keep what they found.
  triggerExits.clear();
  triggerEnters.clear();
  for (std::size_t i = 0; i < triggerPairs.size(); ++i) {
    PairRecord& r = *triggerPairs[i];
    if (r.testedAt != 0 && r.oa->movedAt <= r.testedAt && r.ob->movedAt <= r.testedAt) continue;
    TestTriggerPair(r);
  }
  // Touching pairs whose broadphase pair went and that no new pair took over have parted.
  for (const TouchingPair& t : carried) {
    Event e;
    e.trigger = true;
    e.enter = false;
    e.key = t.key();
    e.a = t.a->collider;
    e.b = t.b->collider;
    triggerExits.push_back(e);
  }
  carried.clear();
  auto byKey = [](const Event& x, const Event& y) { return x.key < y.key; };
  if (triggerExits.size() > 1) std::sort(triggerExits.begin(), triggerExits.end(), byKey);
  if (triggerEnters.size() > 1) std::sort(triggerEnters.begin(), triggerEnters.end(), byKey);
}

void PhysicsWorld::Impl::TestTriggerPair(PairRecord& r) {
  r.testedAt = step;
  // What touches now, at the poses after the step.
  found.clear();
  auto* t = static_cast<ColliderProxy*>(r.oa);
  const int quick = Interacts(*r.oa, *r.ob) && BoundsOverlap(*r.oa, *r.ob) ? (r.ob->isBody ? -1 : PrimitiveOverlap(r.a, r.b)) : 0;
  if (quick == 1) {
    found.push_back(Ordered(t, static_cast<ColliderProxy*>(r.ob)));
  } else if (quick < 0) {
    touch.Reset(r.a, &touched);
    world.contactPairTest(r.a, r.b, touch);
    if (touch.any) {
      if (!r.ob->isBody) {
        found.push_back(Ordered(t, static_cast<ColliderProxy*>(r.ob)));
      } else {
        for (const Touch& x : touched)
          if (ColliderProxy* c = ColliderAt(r.ob, x.b)) {
            TouchingPair tp = Ordered(t, c);
            if (std::none_of(found.begin(), found.end(), [&](const TouchingPair& f) { return f.a == tp.a && f.b == tp.b; }))
              found.push_back(tp);
          }
      }
    }
  }
  auto same = [](const TouchingPair& x, const TouchingPair& y) { return x.a == y.a && x.b == y.b; };
  auto event = [](const TouchingPair& tp, bool enter) {
    Event e;
    e.trigger = true;
    e.enter = enter;
    e.key = tp.key();
    e.a = tp.a->collider;
    e.b = tp.b->collider;
    return e;
  };
  for (const TouchingPair& old : r.touching)
    if (std::none_of(found.begin(), found.end(), [&](const TouchingPair& f) { return same(f, old); }))
      triggerExits.push_back(event(old, false));
  for (const TouchingPair& now : found) {
    if (std::any_of(r.touching.begin(), r.touching.end(), [&](const TouchingPair& o) { return same(o, now); }))
      continue;
    auto it = std::find_if(carried.begin(), carried.end(), [&](const TouchingPair& c) { return same(c, now); });
    if (it != carried.end()) {
      *it = carried.back();  // went out of the world and came back touching: nothing to tell
      carried.pop_back();
      continue;
    }
    triggerEnters.push_back(event(now, true));
  }
  triggerTouching += found.size();
  triggerTouching -= r.touching.size();
  r.touching.assign(found.begin(), found.end());
}

// ---- solid contacts ------------------------------------------------------------------------

void PhysicsWorld::Impl::AddPair(ColliderProxy* x, ColliderProxy* y, const glm::vec3& point, glm::vec3 normalYtoX) {
  if (x->id > y->id) {
    std::swap(x, y);
    normalYtoX = -normalYtoX;
  }
  ContactRecord r;
  r.key = (uint64_t{1} << 63) | (static_cast<uint64_t>(x->id) << 32) | y->id;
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
      AddPair(ca, cb, point, ToGlm(pt.m_normalWorldOnB));
    }
  }
}

void PhysicsWorld::Impl::CollectSolidTouches() {
  // Bodies resting on something at the poses after the step. Bullet drops a compound child's
  // manifold whenever its bounds stop overlapping by a hair, which resting contact does all the
  // time; the test at the new poses keeps such contacts steady.
  const std::size_t fromManifolds = cur.size();
  for (PairRecord* pr : solidPairs) {
    PairRecord& r = *pr;
    if (!Interacts(*r.oa, *r.ob) || !BoundsOverlap(*r.oa, *r.ob)) continue;
    // Two single shapes the step's manifolds already found touching need no second test.
    if (SingleShape(*r.oa) && SingleShape(*r.ob)) {
      const TouchingPair tp = Ordered(ColliderAt(r.oa, -1), ColliderAt(r.ob, -1));
      const uint64_t key = (uint64_t{1} << 63) | tp.key();
      if (std::any_of(cur.begin(), cur.begin() + static_cast<std::ptrdiff_t>(fromManifolds),
                      [key](const ContactRecord& c) { return c.key == key; }))
        continue;
    }
    touch.Reset(r.a, &touched, kSolidTouch);
    world.contactPairTest(r.a, r.b, touch);
    for (const Touch& t : touched) {
      ColliderProxy* ca = ColliderAt(r.oa, t.a);
      ColliderProxy* cb = ColliderAt(r.ob, t.b);
      if (ca && cb && ca != cb) AddPair(ca, cb, ToGlm(t.point), ToGlm(t.normal));
    }
  }
  std::sort(cur.begin(), cur.end(), [](const ContactRecord& x, const ContactRecord& y) { return x.key < y.key; });
  cur.erase(std::unique(cur.begin(), cur.end(), [](const ContactRecord& x, const ContactRecord& y) { return x.key == y.key; }),
            cur.end());
}

// ---- events --------------------------------------------------------------------------------

glm::vec3 PhysicsWorld::Impl::VelocityOf(const ColliderProxy* p, bool beforeStep) {
  const BodyProxy* b = p->body;
  if (!b || !b->inWorld) return glm::vec3(0.f);
  if (b->dynamic && beforeStep) return b->preVelocity;
  return ToGlm(b->rigid->getLinearVelocity());
}

void PhysicsWorld::Impl::MakeEvents() {
  // Trigger exits, solid exits, trigger enters, solid enters; each kind in pair order.
  exits.assign(triggerExits.begin(), triggerExits.end());
  enters.assign(triggerEnters.begin(), triggerEnters.end());
  auto make = [](const ContactRecord& r, bool enter) {
    Event e;
    e.trigger = false;
    e.enter = enter;
    e.key = r.key;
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

}  // namespace plat
