/*
 * Declares the scene object, the node that ties hierarchy, activity, transform and components
 * together. Public setters change one flag or link and leave the consequences to the private
 * lifecycle methods, which Scene and Component can also reach as friends. Parent and child links
 * are plain pointers that SetParent keeps in step, while components are owned by the object.
 * Component lookups are templates over dynamic_cast, and the template bodies at the end sit here
 * because they need the complete Object type.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace plat {

class Scene;

// A scene object: name, tag, layer, activity, a place in the hierarchy, a transform and components.
// Scenes own their objects; code holds plain pointers within a frame and Ref<> across frames.
class Object : public Trackable {
 public:
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  // Just stored, as is the layer; SetTag is different and tells the scene, which files objects by
  // tag.
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  // A cached value, refreshed by RefreshActive when a switch, parent or destruction changes it.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Whether it and every ancestor are switched on (no template, not destroyed): what
  // activeInHierarchy reads once a tree that is waking has woken.
  bool activeAfterWake() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return isTemplate_; }
  // Marked for destruction at the end of this frame.
  bool destroyed() const { return destroyed_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  void SetParent(Object* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Object* ancestor) const;

  // A direct child by name, or a path of names separated by '/'.
  Object* Find(std::string_view path) const;
  // Depth-first, pre-order, this object first, inactive ones included.
  Object* FindDescendant(std::string_view name, bool contains = false);
  // Appends to out without clearing it, so results of several searches can be collected in one
  // vector.
  void FindDescendants(std::string_view name, bool contains, std::vector<Object*>& out);

  // On an active object whose scene is not holding its lifecycle, Awake has already run when this
  // returns, and OnEnable too if the component is enabled. Values set through the returned pointer
  // come too late for those callbacks.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

  // Matches T itself or anything derived from it, and returns the first in order of attachment.
  // The object keeps ownership.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Tested again at each level, so an inactive child is skipped with its whole subtree. A
    // component's own enabled flag is not considered.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (auto* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  // Starts at this object, then climbs; activity plays no part.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* FindComponentByType(std::string_view typeName) const;
  void RemoveComponent(Component* c);  // deferred like Destroy

 private:
  friend class Scene;
  friend class Component;
  // Private, so that objects are made by the friend classes and not by game code directly.
  Object(Scene* scene, std::string name, bool isTemplate);
  Component* Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  void BeforeWake();
  void Activate();
  void Deactivate();
  void RunAwakeAndEnable(Component* c);
  void RunDisable(Component* c);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false although activeSelf_ starts true, so the first RefreshActive(true) is a real
  // change and wakes the components.
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  // Once set, RefreshActive can no longer turn the object on and SetParent refuses to move it.
  bool destroyed_ = false;
  // Neither this nor children_ owns anything. Each non-null parent_ has a matching entry in that
  // parent's children_, whose order is the sibling order.
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  // Held by unique_ptr so a component keeps its address when the vector grows, which the raw
  // pointers used during callbacks depend on.
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{this};
  uint64_t creationOrder_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  // A component not yet attached finds nothing instead of failing.
  return object_ ? object_->GetComponent<T>() : nullptr;
}

template <class P>
Component* FieldVisitor::FindFirst(Object* o) {
  return o ? o->GetComponent<P>() : nullptr;
}

}  // namespace plat
