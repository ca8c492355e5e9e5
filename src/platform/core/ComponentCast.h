#pragma once
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace plat {

// A component as a T, like dynamic_cast, for code that asks the same question of the same
// classes many times a frame (layout, drawing, hit testing). A failing dynamic_cast walks the
// class tree and compares type names; here each concrete class is looked at once, and later
// answers come from a short table of what was found: not a T, or a T at a fixed offset (fixed for
// a most-derived class, so it holds for multiple and virtual bases alike).
template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;
    bool isT;
  };
  static std::vector<Known> known;  // one per concrete class seen; the engine runs on one thread
  const std::type_info* type = &typeid(*c);
  for (const Known& k : known)
    if (k.type == type)
      return k.isT ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k.offset) : nullptr;
  T* t = dynamic_cast<T*>(c);
  known.push_back(Known{type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0, t != nullptr});
  return t;
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

// The first component of `o` that is a T (Object::GetComponent through ComponentCast).
template <class T>
T* FindComponent(const Object* o) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (T* t = ComponentCast<T>(c.get())) return t;
  return nullptr;
}

}  // namespace plat
