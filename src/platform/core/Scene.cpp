/*
 * Owns a scene's objects and templates and takes their components from waking to deletion.
 * NewObject makes every object; under a lifecycle hold it remembers the new roots, which
 * ReleaseLifecycle wakes later. Instantiate relies on this to copy a tree, redirect its inner
 * references and only then let it wake. RunPhase calls registered components from slot lists.
 * Destruction is deferred: Destroy marks and queues, FlushDestroyed runs the callbacks and
 * DeleteMarked frees the objects. The tag lists and children_ hold plain pointers, so an object
 * must leave them before it is deleted.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace plat {

namespace {
Scene* g_active = nullptr;
Scene::WakeHook g_wakeHook = nullptr;

// Points references that lie inside a copied tree at the copies.
class RemapVisitor : public NullFieldVisitor {
 public:
  explicit RemapVisitor(const std::vector<std::pair<const Object*, Object*>>& map) : map_(map) {}
  void VisitObject(const char*, Object*& v) override { v = MapObject(v); }
  void VisitObjects(const char*, std::vector<Object*>& v) override {
    for (auto& o : v) o = MapObject(o);
  }
  void VisitComponent(const char*, ComponentSlot s) override { Remap(s); }
  void VisitComponents(const char*, ComponentListSlot s) override {
    for (std::size_t i = 0; i < s.size(s.list); ++i) Remap(s.at(s.list, i));
  }

 private:
  Object* MapObject(Object* o) const {
    if (!o) return o;
    for (auto& [from, to] : map_)
      if (from == o) return to;
    // Outside the copied tree: the copy keeps referring to the same object as the original.
    return o;
  }
  // Matching is by position and relies on CloneTree attaching copies in source order: index 2 on
  // the original becomes index 2 on its copy. A component whose object was not copied stays as it
  // is.
  void Remap(ComponentSlot s) const {
    Component* c = s.get(s.slot);
    if (!c || !c->object()) return;
    Object* to = MapObject(c->object());
    if (to == c->object()) return;
    const auto& src = c->object()->components();
    for (std::size_t i = 0; i < src.size(); ++i)
      if (src[i].get() == c && i < to->components().size()) {
        s.assign(s.slot, to->components()[i].get());
        return;
      }
  }
  const std::vector<std::pair<const Object*, Object*>>& map_;
};
}  // namespace

namespace detail {
void SetActiveScene(Scene* s) {
  g_active = s;
  // Routines made from here on keep their frames in this scene's pool.
  FramePool::MakeCurrent(s ? s->routines().framePool() : nullptr);
}
}  // namespace detail

Scene* ActiveScene() { return g_active; }
// With no active scene these shortcuts return null or do nothing.
Object* Find(std::string_view name) { return g_active ? g_active->Find(name) : nullptr; }
Object* FindWithTag(std::string_view tag) { return g_active ? g_active->FindWithTag(tag) : nullptr; }
void FindGameObjectsWithTag(std::string_view tag, std::vector<Object*>& out) {
  if (g_active) g_active->FindAllWithTag(tag, out);
}
Object* Instantiate(const Object* original, Object* parent) {
  return g_active ? g_active->Instantiate(original, parent) : nullptr;
}
Object* Instantiate(const Object* original, const glm::vec3& p, const glm::quat& r, Object* parent) {
  return g_active ? g_active->Instantiate(original, p, r, parent) : nullptr;
}
// Goes by the object's own scene, so it also works for a scene that is not the active one.
void Destroy(Object* o, float delay) {
  if (o && o->scene()) o->scene()->Destroy(o, delay);
}
void Destroy(Component* c) {
  if (c && c->scene()) c->scene()->Destroy(c);
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Teardown(); }

Object* Scene::NewObject(std::string name, Object* parent, bool isTemplate) {
  auto* o = new Object(this, std::move(name), isTemplate);
  // Orders only grow, so appending keeps objects_ and the tag lists sorted; the binary searches in
  // Retag depend on it.
  o->creationOrder_ = nextOrder_++;
  if (isTemplate) {
    templates_.emplace_back(o);
  } else {
    objects_.emplace_back(o);
    byTag_[o->tag_].push_back(o);  // the newest object: last in creation order
  }
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    // Made under an object that goes at the end of this frame: it goes too, never having woken.
    o->destroyed_ = parent->destroyed_;
  }
  if (hold_ > 0 && !isTemplate) {
    bool parentNew = parent && std::find(heldRoots_.begin(), heldRoots_.end(), parent) != heldRoots_.end();
    if (!parentNew) {
      // Children of held objects are reached through their roots; only roots are remembered.
      bool underHeld = false;
      for (Object* p = parent; p && !underHeld; p = p->parent_)
        underHeld = std::find(heldRoots_.begin(), heldRoots_.end(), p) != heldRoots_.end();
      // A held tree is woken from its root, so listing a child as well would reach it twice. With
      // A held, a new object under A is left out, while one under an object that is already awake
      // is listed.
      if (!underHeld) heldRoots_.push_back(o);
    }
  }
  if (!isTemplate) o->RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return o;
}

Object* Scene::CreateObject(std::string name, Object* parent) { return NewObject(std::move(name), parent, false); }

Object* Scene::CreateTemplate(std::string name, Object* parent) { return NewObject(std::move(name), parent, true); }

// Only root templates answer to their name; one lying under another template is passed over. Of
// two with the same name the older wins.
Object* Scene::FindTemplate(std::string_view name) const {
  for (auto& t : templates_)
    if (!t->parent_ && t->name_ == name) return t.get();
  return nullptr;
}

// One hook serves all scenes; null switches it off.
void Scene::SetWakeHook(WakeHook hook) { g_wakeHook = hook; }

void Scene::WillWake(Object& root) {
  if (g_wakeHook) g_wakeHook(*this, root);
}

// Holds nest: with hold_ at 2 the first release only lowers it to 1, and the release that reaches
// 0 wakes the trees. A release without a hold does nothing.
void Scene::ReleaseLifecycle() {
  if (hold_ == 0 || --hold_ > 0) return;
  // Moved out first, because a callback may create objects under a hold of its own and fill
  // heldRoots_ again during the loops below.
  auto roots = std::move(heldRoots_);
  heldRoots_.clear();
  // Wake in creation order, each object before its children.
  std::function<void(Object*)> wake = [&](Object* o) {
    if (o->destroyed_ || !o->activeInHierarchy_) return;
    // Size and active flag are read anew at each step, as waking one component may add others or
    // switch the object off.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy_) return;
      o->RunAwakeAndEnable(o->components_[i].get());
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) wake(o->children_[i]);
  };
  // The hook gets all the trees before the first of them starts to wake.
  for (Object* r : roots)
    if (!r->destroyed_ && r->activeInHierarchy_) WillWake(*r);
  for (Object* r : roots) wake(r);
}

Object* Scene::CloneTree(const Object* src, Object* parent, bool asTemplate,
                         std::vector<std::pair<const Object*, Object*>>& map) {
  Object* o = NewObject(src->name_, parent, asTemplate);
  o->SetTag(src->tag_);
  o->layer_ = src->layer_;
  o->activeSelf_ = src->activeSelf_;
  o->transform_.localPosition_ = src->transform_.localPosition_;
  o->transform_.localRotation_ = src->transform_.localRotation_;
  o->transform_.localScale_ = src->transform_.localScale_;
  // The local values above are written directly, so the transform has to be told that they
  // changed.
  o->transform_.Invalidate();
  // NewObject worked out the active state before activeSelf_ was copied, so it is worked out again
  // here.
  if (!asTemplate) o->RefreshActive(parent ? parent->activeInHierarchy_ : true);
  map.emplace_back(src, o);
  for (auto& c : src->components_) {
    auto copy = c->CloneComponent();
    // The copy needs bookkeeping of its own: with the source's awoken flag it would pass for
    // woken, and with its phaseSlot Unregister would empty the source's slot.
    copy->internal_ = Component::Internal{};
    o->Attach(std::move(copy));
  }
  for (auto* ch : src->children_)
    if (!ch->destroyed_) CloneTree(ch, o, asTemplate, map);
  return o;
}

Object* Scene::Instantiate(const Object* original, Object* parent) {
  if (!original) return nullptr;
  // Keeps the copy asleep until it is complete, attached and remapped, so its components wake with
  // their final references.
  HoldLifecycle();
  std::vector<std::pair<const Object*, Object*>> map;
  // Copied on its own and attached after: the parent may lie inside the tree being copied.
  Object* root = CloneTree(original, nullptr, false, map);
  root->name_ += "(Clone)";
  if (parent) root->SetParent(parent, false);
  // Runs once the whole tree is copied, since a field may refer to an object that comes later in
  // it.
  RemapVisitor remap(map);
  for (auto& [from, to] : map)
    for (auto& c : to->components_) c->Fields(remap);
  ReleaseLifecycle();
  return root;
}

// Needs no hold, as NewObject never lists templates among the held roots.
Object* Scene::CopyTemplate(const Object* original, Object* parent) {
  if (!original) return nullptr;
  std::vector<std::pair<const Object*, Object*>> map;
  Object* root = CloneTree(original, nullptr, true, map);
  if (parent) root->SetParent(parent, false);
  RemapVisitor remap(map);
  for (auto& [from, to] : map)
    for (auto& c : to->components_) c->Fields(remap);
  return root;
}

Object* Scene::Instantiate(const Object* original, const glm::vec3& position, const glm::quat& rotation,
                           Object* parent) {
  if (!original) return nullptr;
  // An outer hold: the inner Instantiate takes hold_ from 1 to 2 and back to 1, so nothing wakes
  // before position and rotation are set.
  HoldLifecycle();
  Object* root = Instantiate(original, parent);
  root->transform_.SetPosition(position);
  root->transform_.SetRotation(rotation);
  ReleaseLifecycle();
  return root;
}

// Marks the whole subtree at once but queues only its root, since the flush walks down from there.
// A marked object is turned away, so no root is queued twice.
void Scene::Destroy(Object* o, float delay) {
  if (!o || o->scene_ != this || o->destroyed_ || o->isTemplate_) return;
  if (delay > 0.f) {
    // Not marked until due: at time 10 a delay of 2.5 gives 12.5, and until then the object counts
    // as live.
    timedDestroys_.emplace_back(static_cast<double>(Time::time) + delay, Ref<Object>(o));
    return;
  }
  std::function<void(Object*)> mark = [&](Object* x) {
    x->destroyed_ = true;
    for (auto* ch : x->children_) mark(ch);
  };
  mark(o);
  destroyQueue_.emplace_back(o);
}

// Only queued, with no mark on the component: it stays attached to its object until the flush.
void Scene::Destroy(Component* c) {
  if (!c || !c->object() || c->object()->scene_ != this) return;
  componentDestroyQueue_.emplace_back(c);
}

// Objects passed to Destroy stay findable until they go at the end of the frame.
Object* Scene::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

Object* Scene::FindIncludingInactive(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name_ == name) return o.get();
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  // The transparent hash takes the string_view as it is, without building a std::string.
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->activeInHierarchy_) return o;
  return nullptr;
}

// Appends to out and leaves what it already holds.
void Scene::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return;
  for (Object* o : it->second)
    if (o->activeInHierarchy_) out.push_back(o);
}

// Expects the new tag in o->tag_ already and the old one in from. Both lists stay sorted by
// creationOrder_: among orders 3, 7 and 9, an object of order 5 goes in before 7.
void Scene::Retag(Object* o, std::string_view from) {
  auto byOrder = [](const Object* a, const Object* b) { return a->creationOrder_ < b->creationOrder_; };
  if (auto it = byTag_.find(from); it != byTag_.end()) {
    auto& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), o, byOrder);
    if (at != list.end() && *at == o) list.erase(at);
  }
  auto& list = byTag_[o->tag_];
  list.insert(std::upper_bound(list.begin(), list.end(), o, byOrder), o);
}

std::vector<Object*> Scene::Roots() const {
  std::vector<Object*> r;
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyed_) r.push_back(o.get());
  return r;
}

// Bit k of the mask stands for phase k, so a mask of 6 enters the component for phases 1 and 2.
// The stored slot spares Unregister a search.
void Scene::Register(Component* c) {
  uint32_t mask = c->CallbackMask();
  for (int k = 0; k < 3; ++k) {
    if (!(mask & (1u << k))) continue;
    c->internal_.phaseSlot[k] = static_cast<int>(phases_[k].size());
    phases_[k].push_back(c);
  }
}

void Scene::Unregister(Component* c) {
  for (int k = 0; k < 3; ++k) {
    int slot = c->internal_.phaseSlot[k];
    if (slot < 0) continue;
    // Emptied, not erased: RunPhase may be walking this list, and erasing would shift later
    // components away from their recorded slots.
    phases_[k][static_cast<std::size_t>(slot)] = nullptr;
    c->internal_.phaseSlot[k] = -1;
    ++phaseHoles_[k];
  }
}

void Scene::QueueStart(Component* c) {
  if (c->internal_.pendingStart) return;
  c->internal_.pendingStart = true;
  pendingStarts_.emplace_back(c);
}

void Scene::RunPendingStarts() {
  // The size is read at each step, so a component queued by another's Start is handled in this
  // same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].Get();
    if (!c) continue;
    // Cleared even if Start is not run below, so a component that is inactive now can be queued
    // again later.
    c->internal_.pendingStart = false;
    if (c->internal_.started || !c->isActiveAndEnabled()) continue;
    c->internal_.started = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void Scene::RunPhase(int k) {
  auto& list = phases_[k];
  // Fixed before the loop: a component registered by a callback is first called in the next run of
  // this phase. One unregistered meanwhile leaves a null and is skipped.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    switch (k) {
      case 0: c->FixedUpdate(); break;
      case 1: c->Update(); break;
      default: c->LateUpdate(); break;
    }
  }
  // Compacts only after the calls, when holes exceed 32 and make up over a quarter of the list: 40
  // in 100 slots qualify, 40 in 200 do not. Order is kept and each survivor's slot is rewritten.
  if (phaseHoles_[k] > 32 && phaseHoles_[k] * 4 > list.size()) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      list[r]->internal_.phaseSlot[k] = static_cast<int>(w);
      list[w++] = list[r];
    }
    list.resize(w);
    phaseHoles_[k] = 0;
  }
}

void Scene::RunFixedUpdate() { RunPhase(0); }
void Scene::RunUpdate() { RunPhase(1); }
void Scene::RunLateUpdate() { RunPhase(2); }

std::size_t Scene::activeCallbackCount(int phase) const {
  if (phase < 0 || phase > 2) return 0;
  return phases_[phase].size() - phaseHoles_[phase];
}

// Due timers come first, then components, then objects, so what one stage queues for a later one
// goes in the same flush. A component queued by an object's callbacks has missed its stage and
// waits for the next flush.
void Scene::FlushDestroyed() {
  if (!timedDestroys_.empty()) {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
      if (static_cast<double>(Time::time) >= timedDestroys_[i].first) {
        Object* o = timedDestroys_[i].second.Get();
        timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
        if (o) Destroy(o, 0.f);
      } else {
        ++i;
      }
    }
  }
  for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    Component* c = componentDestroyQueue_[i].Get();
    if (!c) continue;
    Object* o = c->object();
    if (o->activeInHierarchy_) o->RunDisable(c);
    c->StopAllRoutines();
    // A component that never woke gets no OnDestroy.
    if (c->internal_.awoken) c->OnDestroy();
    c->StopAllRoutines();  // any it started from OnDestroy: it is deleted below
    auto& comps = o->components_;
    // Looked up only now, because the callbacks above may have changed the list.
    for (auto it = comps.begin(); it != comps.end(); ++it)
      if (it->get() == c) {
        comps.erase(it);
        break;
      }
  }
  componentDestroyQueue_.clear();
  if (destroyQueue_.empty()) return;
  bool any = false;
  // Callbacks may queue further roots; the size is read anew, so they are handled in this loop
  // too.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* root = destroyQueue_[i].Get();
    if (!root) continue;
    any = true;
    std::vector<Object*> tree;
    std::function<void(Object*)> collect = [&](Object* x) {
      tree.push_back(x);
      for (auto* ch : x->children_) collect(ch);
    };
    collect(root);
    // Index loops: these callbacks may add components to the object that goes.
    for (Object* x : tree) {
      bool wasActive = x->activeInHierarchy_;
      // Cleared before the callbacks, so the active-only searches no longer return this object to
      // them.
      x->activeInHierarchy_ = false;
      for (std::size_t j = 0; j < x->components_.size(); ++j) {
        Component* c = x->components_[j].get();
        if (wasActive) x->RunDisable(c);
        c->StopAllRoutines();
      }
    }
    // A separate pass, so the whole tree has been through its disabling before the first
    // OnDestroy.
    for (Object* x : tree)
      for (std::size_t j = 0; j < x->components_.size(); ++j)
        if (x->components_[j]->internal_.awoken) x->components_[j]->OnDestroy();
    // The parent may live on and must not keep a pointer to a deleted child.
    if (root->parent_) {
      auto& sib = root->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
      root->parent_ = nullptr;
    }
  }
  destroyQueue_.clear();
  if (any) DeleteMarked();
}

void Scene::DeleteMarked() {
  // Unlink first so no destructor sees a half-deleted hierarchy.
  for (auto& o : objects_)
    if (o->destroyed_) {
      o->children_.clear();
      o->parent_ = nullptr;
    }
  // Must come before the objects are freed, as the test reads destroyed_ through plain pointers.
  for (auto& [tag, list] : byTag_)
    list.erase(std::remove_if(list.begin(), list.end(), [](const Object* o) { return o->destroyed_; }), list.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

// Index loops, since a callback may create objects or components, which are then reached as well
// if active. Objects passed to Destroy here stay in objects_ until the flush.
void Scene::BroadcastFocus(bool hasFocus) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    if (o->destroyed_ || !o->activeInHierarchy_) continue;
    for (std::size_t j = 0; j < o->components_.size(); ++j) {
      Component* c = o->components_[j].get();
      if (c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
  }
}

void Scene::BroadcastQuit() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    if (o->destroyed_ || !o->activeInHierarchy_) continue;
    for (std::size_t j = 0; j < o->components_.size(); ++j) {
      Component* c = o->components_[j].get();
      if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
  }
}

void Scene::Teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  // Not released again, so objects made by the callbacks below are held and do not wake.
  ++hold_;
  // Every enabled component is disabled, whatever its object's state: with the lifecycle held, an
  // object switched off by an earlier OnDisable has had no OnDisable of its own. Index loops: the
  // callbacks may add components and objects.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    for (std::size_t j = 0; j < o->components_.size(); ++j) o->RunDisable(o->components_[j].get());
  }
  routines_.Clear();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    for (std::size_t j = 0; j < o->components_.size(); ++j)
      if (o->components_[j]->internal_.awoken) o->components_[j]->OnDestroy();
  }
  routines_.Clear();  // any started from OnDestroy, while their owners still exist
  for (auto& o : objects_) {
    o->children_.clear();
    o->parent_ = nullptr;
  }
  byTag_.clear();
  objects_.clear();
  byTag_.clear();
  for (auto& o : templates_) {
    o->children_.clear();
    o->parent_ = nullptr;
  }
  // Templates go before the services, which are then removed newest first.
  templates_.clear();
  while (!services_.empty()) services_.pop_back();
  // Comes last, so if this scene is active, the callbacks above can still reach it through
  // ActiveScene().
  if (g_active == this) detail::SetActiveScene(nullptr);
}

}  // namespace plat
