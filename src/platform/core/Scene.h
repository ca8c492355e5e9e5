#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace plat {

// Per-scene state of an engine service (the physics world, the navmeshes, ...). Destroyed after
// the scene's objects, so components can still unregister from it while they go.
class SceneService {
 public:
  virtual ~SceneService() = default;
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // A new active object (a root when parent is null). Its components wake as they are added.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A template: never runs, never found by searches; only copied by Instantiate.
  Object* CreateTemplate(std::string name, Object* parent = nullptr);
  Object* FindTemplate(std::string_view name) const;

  // Deep copy of an object or template with its components and fields; references inside the
  // copied tree point at the copies. The copy is named "<name>(Clone)".
  Object* Instantiate(const Object* original, Object* parent = nullptr);
  Object* Instantiate(const Object* original, const glm::vec3& position, const glm::quat& rotation,
                      Object* parent = nullptr);
  // A template copy of a template, for data that builds templates from templates: keeps the
  // original's name, never runs, lies under `parent` (a template) or is a template of its own.
  Object* CopyTemplate(const Object* original, Object* parent = nullptr);

  // Deferred to the end of the frame (or `delay` game seconds later).
  void Destroy(Object* o, float delay = 0.f);
  void Destroy(Component* c);

  // Searches. Find and the tag searches see active objects only, in creation order. An object
  // passed to Destroy is still found by them until it goes at the end of the frame.
  Object* Find(std::string_view name) const;
  Object* FindIncludingInactive(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      o->GetComponents<T>(out);
    }
  }
  std::vector<Object*> Roots() const;
  std::size_t objectCount() const { return objects_.size(); }
  std::size_t templateCount() const { return templates_.size(); }
  // Every live object, in creation order.
  template <class F>
  void ForEachObject(F&& f) const {
    for (auto& o : objects_)
      if (!o->destroyed_) f(*o);
  }
  // Every template object (roots and their children), in creation order: for tools and checks
  // that look at what a scene can make.
  template <class F>
  void ForEachTemplate(F&& f) const {
    for (auto& o : templates_) f(*o);
  }

  RoutineScheduler& routines() { return routines_; }

  template <class T>
  T& Service() {
    for (auto& [type, s] : services_)
      if (type == std::type_index(typeid(T))) return static_cast<T&>(*s);
    services_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>(*this));
    return static_cast<T&>(*services_.back().second);
  }
  template <class T>
  T* FindService() const {
    for (auto& [type, s] : services_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
  }

  // Called with each tree about to wake (see EngineSystem::BeforeWake); the engine sets it.
  using WakeHook = void (*)(Scene&, Object& root);
  static void SetWakeHook(WakeHook hook);

  // While held, new objects and components do not wake; Release wakes everything held, in order.
  void HoldLifecycle() { ++hold_; }
  void ReleaseLifecycle();
  bool lifecycleHeld() const { return hold_ > 0; }

  // Components registered for a per-frame phase (0 fixed, 1 update, 2 late update).
  std::size_t activeCallbackCount(int phase) const;

 private:
  friend class Object;
  friend class Engine;
  // The engine's frame phases: the engine's alone to call.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  void BroadcastFocus(bool hasFocus);
  void BroadcastQuit();
  void Teardown();

  Object* NewObject(std::string name, Object* parent, bool isTemplate);
  Object* CloneTree(const Object* src, Object* parent, bool asTemplate,
                    std::vector<std::pair<const Object*, Object*>>& map);
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  void Retag(Object* o, std::string_view from);
  void WillWake(Object& root);
  void RunPhase(int phase);
  void DeleteMarked();

  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Object>> templates_;
  std::vector<Object*> heldRoots_;
  // Every object by tag, in creation order (templates are not searched).
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<Object*>, TagHash, std::equal_to<>> byTag_;
  std::vector<Component*> phases_[3];
  std::size_t phaseHoles_[3] = {0, 0, 0};
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::pair<double, Ref<Object>>> timedDestroys_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  RoutineScheduler routines_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services_;
  uint64_t nextOrder_ = 0;
  int hold_ = 0;
  int iteratingPhase_ = -1;
  bool tornDown_ = false;
};

// The active scene and shortcuts into it, for game code.
Scene* ActiveScene();
Object* Find(std::string_view name);
Object* FindWithTag(std::string_view tag);
void FindGameObjectsWithTag(std::string_view tag, std::vector<Object*>& out);
Object* Instantiate(const Object* original, Object* parent = nullptr);
Object* Instantiate(const Object* original, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent = nullptr);
void Destroy(Object* o, float delay = 0.f);
void Destroy(Component* c);

}  // namespace plat
