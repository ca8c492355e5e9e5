#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace plat {

class Object;
class Transform;
class Scene;
class Collider;
struct Collision;
struct RoutineState;

// Which per-frame callbacks a component class overrides, so inactive or idle ones cost nothing.
enum CallbackBits : uint32_t {
  kCallFixedUpdate = 1u << 0,
  kCallUpdate = 1u << 1,
  kCallLateUpdate = 1u << 2,
};

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component& o) : Trackable(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object* object() const { return object_; }
  Transform& transform() const;
  Scene* scene() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  virtual uint32_t CallbackMask() const = 0;
  // Editable fields, declared once: scene data sets them, Instantiate remaps their references.
  virtual void Fields(FieldVisitor&) {}

  // Lifecycle, in this order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationQuit() {}
  // Contacts, delivered in the physics step to the components of both objects.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& c) {}
  virtual void OnCollisionExit(const Collision& c) {}

  // Routines run while the object is active; deactivating it or leaving the scene ends them.
  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(const RoutineHandle& h);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

 private:
  // Engine bookkeeping, out of game code's reach.
  struct Internal {
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool pendingStart = false;
    int phaseSlot[3] = {-1, -1, -1};
    RoutineState* routines = nullptr;  // the routines it owns, linked through their states
  };
  friend class Object;
  friend class Scene;
  friend class RoutineScheduler;
  Object* object_ = nullptr;
  bool enabled_ = true;
  Internal internal_;
};

namespace detail {
template <class T>
constexpr uint32_t CallbackMaskOf() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) m |= kCallFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) m |= kCallUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) m |= kCallLateUpdate;
  return m;
}
}  // namespace detail

}  // namespace plat

// Put at the top of every concrete component class.
#define PLAT_COMPONENT(T)                                                                        \
 public:                                                                                         \
  static constexpr const char* kTypeName = #T;                                                   \
  const char* TypeName() const override { return kTypeName; }                                    \
  std::unique_ptr<::plat::Component> CloneComponent() const override {                           \
    return std::make_unique<T>(*this);                                                           \
  }                                                                                              \
  uint32_t CallbackMask() const override { return ::plat::detail::CallbackMaskOf<T>(); }         \
                                                                                                 \
 private:
