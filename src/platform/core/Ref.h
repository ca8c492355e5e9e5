#pragma once
#include <memory>

namespace plat {

// Base of everything a weak Ref can point at (objects and components). The token dies with the
// target, so a Ref never dangles, however the target went away.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<Trackable*>(this)) {}
  Trackable(const Trackable&) : token_(std::make_shared<Trackable*>(this)) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { *token_ = nullptr; }
  const std::shared_ptr<Trackable*>& Token() const { return token_; }

 private:
  std::shared_ptr<Trackable*> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_.reset();
    if (target) token_ = static_cast<const Trackable*>(target)->Token();
  }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }
  T* Get() const {
    if (!ptr_) return nullptr;
    auto alive = token_.lock();
    return (alive && *alive) ? ptr_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<Trackable*> token_;
};

}  // namespace plat
