/*
 * Drives the life of objects and their components. A change of activity, from SetActive or
 * SetParent, first lets the scene prepare through BeforeWake, then goes down the tree in
 * RefreshActive, which caches the result and calls Activate or Deactivate. Those reach the
 * components through RunAwakeAndEnable and RunDisable, whose per-component flags allow one Awake
 * and pair each OnDisable with an earlier OnEnable. Callbacks may switch or add things in
 * mid-walk, so state is stored before a call and checked again after it. While the scene holds its
 * lifecycle, activity is recorded without callbacks.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace plat {

// ---- Component ----------------------------------------------------------------------------

// Routines outliving their owner (a scene's teardown ends them after) forget it.
Component::~Component() { RoutineScheduler::Disown(this); }

// Needs an attached component: object_ is set by Object::Attach, so this and name() cannot be used
// in a constructor, while scene() can.
Transform& Component::transform() const { return object_->transform(); }
Scene* Component::scene() const { return object_ ? object_->scene() : nullptr; }
const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const {
  // enableCalled is true from just before OnEnable until just before OnDisable, so a component
  // still inside its own Awake reads as not enabled.
  return enabled_ && object_ && object_->activeInHierarchy() && internal_.enableCalled;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The new flag is stored even when no callback can run now; a later activation reads enabled_ in
  // RunAwakeAndEnable.
  if (!object_ || !object_->activeInHierarchy() || !object_->scene() || object_->scene()->lifecycleHeld())
    return;
  if (on)
    object_->RunAwakeAndEnable(this);
  else
    object_->RunDisable(this);
}

RoutineHandle Component::StartRoutine(Routine r) {
  Scene* s = scene();
  // A non-null scene implies a non-null object_, which the two checks after it rely on.
  if (!s || !object_->activeInHierarchy() || object_->destroyed()) {
    // The owner cannot run routines; the routine's frame is dropped unstarted.
    return {};
  }
  return s->routines().Start(this, std::move(r));
}

void Component::StopRoutine(const RoutineHandle& h) {
  if (Scene* s = scene()) s->routines().Stop(h);
}

void Component::StopAllRoutines() {
  if (Scene* s = scene()) s->routines().StopAll(this);
}

// ---- Object -------------------------------------------------------------------------------

Object::Object(Scene* scene, std::string name, bool isTemplate)
    : scene_(scene), name_(std::move(name)), isTemplate_(isTemplate) {}

Object::~Object() {
  // Components go first, while the object they point at still exists.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) it->reset();
  components_.clear();
}

void Object::SetTag(std::string t) {
  if (t == tag_) return;
  // The old tag is kept because Retag needs it to know where the object was filed; tag_ already
  // holds the new one by then.
  std::string from = std::move(tag_);
  tag_ = std::move(t);
  if (scene_ && !isTemplate_) scene_->Retag(this, from);
}

Component* Object::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner and the list entry come before Awake, so the callback can already use its object and
  // be found by GetComponent.
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_ && scene_ && !scene_->lifecycleHeld() && !destroyed_) RunAwakeAndEnable(raw);
  return raw;
}

Component* Object::FindComponentByType(std::string_view typeName) const {
  // Compares the exact type name and takes the first match in order of attachment; unlike
  // GetComponent<T>, a base class name does not match a derived component.
  for (auto& c : components_)
    if (typeName == c->TypeName()) return c.get();
  return nullptr;
}

void Object::RemoveComponent(Component* c) {
  if (scene_) scene_->Destroy(c);
}

void Object::RunAwakeAndEnable(Component* c) {
  auto& in = c->internal_;
  // Awake runs once, even for a disabled component, as soon as its object is active. The flag goes
  // up first so that a nested activation from inside Awake does not call it again.
  if (!in.awoken) {
    in.awoken = true;
    c->Awake();
    // Awake may have switched the object off or destroyed it. OnEnable then waits for the next
    // activation, which skips the Awake part.
    if (!activeInHierarchy_ || destroyed_) return;
  }
  // Read after Awake on purpose: Awake may have disabled this component, or toggled it so that a
  // nested call has already enabled it.
  if (c->enabled_ && !in.enableCalled) {
    in.enableCalled = true;
    scene_->Register(c);
    // A component disabled before it was started is queued again at its next enable.
    if (!in.started) scene_->QueueStart(c);
    c->OnEnable();
  }
}

void Object::RunDisable(Component* c) {
  auto& in = c->internal_;
  // A component that was never enabled, or is already disabled, gets no OnDisable. Clearing the
  // flag before the callback keeps a nested switch-off from repeating it.
  if (!in.enableCalled) return;
  in.enableCalled = false;
  scene_->Unregister(c);
  c->OnDisable();
}

// Walks the switches themselves instead of the cached activeInHierarchy_. While a parent is
// waking, a child not yet reached still has false in the cache, but this already answers true.
bool Object::activeAfterWake() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_ || o->isTemplate_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Must be set before BeforeWake and RefreshActive, which both read it. A root counts as having
  // an active parent.
  activeSelf_ = active;
  BeforeWake();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::BeforeWake() {
  // About to wake (switched on, or moved under an active parent): the world stands up first.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  // Holds just for a change from off to on, and must run before RefreshActive, since that
  // overwrites the cached state tested here.
  if (!activeInHierarchy_ && parentActive && activeSelf_ && !isTemplate_ && !destroyed_ && scene_ &&
      !scene_->lifecycleHeld())
    scene_->WillWake(*this);
}

void Object::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !isTemplate_ && !destroyed_;
  // An unchanged result ends the walk for the whole subtree. Switching on the parent of an object
  // whose own switch is off gives false again, so nothing below it is visited.
  if (now == activeInHierarchy_) return;
  // Stored before any callback, so callbacks see the new state and a nested SetActive compares
  // against it.
  activeInHierarchy_ = now;
  if (scene_ && scene_->lifecycleHeld()) {
    for (auto* ch : children_) ch->RefreshActive(now);
    return;
  }
  if (now)
    Activate();
  else
    Deactivate();
}

void Object::Activate() {
  // Indexes and a fresh size() instead of iterators, because a callback may add components and
  // reallocate the vector. One added in mid-loop is woken by Attach; when the loop reaches it, its
  // flags make the second call do nothing.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!activeInHierarchy_) return;  // a callback switched us off again
    RunAwakeAndEnable(components_[i].get());
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!activeInHierarchy_) return;
    children_[i]->RefreshActive(true);
  }
}

void Object::Deactivate() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    RunDisable(c);
    if (activeInHierarchy_) return;  // OnDisable switched us on again, and that ran in full
    // Routines end when the object goes inactive, even those of a disabled component.
    // SetEnabled(false) alone leaves them running.
    c->StopAllRoutines();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (activeInHierarchy_) return;
    children_[i]->RefreshActive(false);
  }
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  // A destroyed object goes at the end of the frame with the tree it was destroyed in; moving it
  // out would leave it marked but outside every tree the frame's end takes down.
  if (destroyed_) return;
  // IsChildOf refuses a parent from this object's own subtree, which would close a cycle and make
  // the upward and downward walks endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // The world pose has to be read before the links change, while it still refers to the old
  // parent.
  glm::vec3 pos = transform_.position();
  glm::quat rot = transform_.rotation();
  glm::vec3 scale = transform_.lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  transform_.Invalidate();
  // Moved under a destroyed object: it goes with it (and switches off below).
  if (parent_ && parent_->destroyed_) {
    // Marks the whole subtree, so RefreshActive below computes false for this object and its
    // descendants.
    auto mark = [](auto& self, Object* o) -> void {
      o->destroyed_ = true;
      for (auto* ch : o->children_) self(self, ch);
    };
    mark(mark, this);
  }
  if (worldPositionStays) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
    // The new parent's scale as seen along this object's axes, once it is turned as it will be.
    transform_.SetLocalScale(glm::vec3(1.f));
    glm::vec3 ps = transform_.lossyScale();
    // With the local scale at 1, ps is what the parents contribute. A world scale of 2 under a
    // parent scaled by 4 gives 2 / 4 = 0.5. An axis where ps is zero cannot be divided and takes
    // the old world scale as it is.
    transform_.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                              ps.z != 0 ? scale.z / ps.z : scale.z});
  }
  BeforeWake();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

int Object::siblingIndex() const {
  // A root has no sibling list of its own, so its place comes from the scene's roots; without a
  // scene, or if not listed, the answer is 0.
  if (!parent_) {
    if (!scene_) return 0;
    auto roots = scene_->Roots();
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Does nothing for a root. The index counts places after this object is taken out: in A, B, C,
// moving A to 1 leaves B, C and then gives B, A, C.
void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the erase, so the largest index is one past the remaining siblings, a valid
  // insert position.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  transform_.Invalidate();  // order-driven layouts read the version
}

// A number far above a real child count, which the clamp brings down to the last place.
void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

// An object counts as its own child, and a null ancestor gives false.
bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// For "a/b", takes the first live child named "a", then looks for "b" in it. It does not go back
// to try a second "a" if that fails. An empty path returns this object, and "a/" gives the same
// result as "a".
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto* ch : cur->children_)
      if (!ch->destroyed_ && ch->name_ == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

Object* Object::FindDescendant(std::string_view name, bool contains) {
  bool match = contains ? name_.find(name) != std::string::npos : name_ == name;
  // A destroyed object is passed over, but its children are still searched.
  if (match && !destroyed_) return this;
  for (auto* ch : children_)
    if (auto* f = ch->FindDescendant(name, contains)) return f;
  return nullptr;
}

void Object::FindDescendants(std::string_view name, bool contains, std::vector<Object*>& out) {
  bool match = contains ? name_.find(name) != std::string::npos : name_ == name;
  if (match && !destroyed_) out.push_back(this);
  for (auto* ch : children_) ch->FindDescendants(name, contains, out);
}

}  // namespace plat
