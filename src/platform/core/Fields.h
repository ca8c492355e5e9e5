/*
 * Turns each field a component declares into a call on a small set of virtual visits, so a visitor
 * need not know the field's C++ type. The templated call operator picks its branch at compile
 * time: weak references and enums are copied to a temporary, visited and written back, while
 * pointers to component classes are wrapped in slots of plain function pointers that remember the
 * class. Slots hold raw addresses into the visited field, so they are good only while that field,
 * or that list's storage, stays put.
 */
#pragma once
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Ref.h"

namespace plat {

// A declaration is enough for the pointers here, but code that visits a component pointer needs
// the full classes, because the base check and dynamic_cast do.
class Object;
class Component;

// A typed view of a field that points at a component of some class T, so visitors can find,
// store and remap component references without knowing T.
struct ComponentSlot {
  // Address of the pointer field itself, not of the component. Pass this same value to get and
  // assign, which cast it back to the field's real type.
  void* slot = nullptr;
  Component* (*get)(void* slot) = nullptr;
  bool (*assign)(void* slot, Component* c) = nullptr;      // false when c is not a T
  Component* (*findOn)(Object* o) = nullptr;               // the first T on o, or null
};

// The list form of ComponentSlot. Resize first and take element slots afterwards, since growing
// the vector can move its elements and leave earlier slots dangling.
struct ComponentListSlot {
  void* list = nullptr;
  std::size_t (*size)(void* list) = nullptr;
  void (*resize)(void* list, std::size_t n) = nullptr;
  ComponentSlot (*at)(void* list, std::size_t i) = nullptr;
};

struct ObjectListSlot {
  std::vector<Object*>* list = nullptr;
};

// A component declares its editable fields once, in Fields(); scene loading, cloning and
// debugging all walk them through a visitor.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const char* name, bool& v) = 0;
  virtual void Visit(const char* name, int& v) = 0;
  virtual void Visit(const char* name, float& v) = 0;
  virtual void Visit(const char* name, std::string& v) = 0;
  virtual void Visit(const char* name, glm::vec2& v) = 0;
  virtual void Visit(const char* name, glm::vec3& v) = 0;
  virtual void Visit(const char* name, glm::vec4& v) = 0;
  virtual void Visit(const char* name, std::vector<int>& v) = 0;
  virtual void Visit(const char* name, std::vector<float>& v) = 0;
  virtual void Visit(const char* name, std::vector<bool>& v) = 0;
  virtual void Visit(const char* name, std::vector<std::string>& v) = 0;
  virtual void Visit(const char* name, std::vector<glm::vec3>& v) = 0;
  virtual void VisitObject(const char* name, Object*& v) = 0;
  virtual void VisitObjects(const char* name, std::vector<Object*>& v) = 0;
  virtual void VisitComponent(const char* name, ComponentSlot slot) = 0;
  virtual void VisitComponents(const char* name, ComponentListSlot slot) = 0;
  // An enum field as its number; `type` lets data readers take the enum's registered names.
  virtual void VisitEnum(const char* name, int& v, const std::type_info& type) {
    (void)type;
    // An enum counts as a plain int unless a visitor overrides this.
    Visit(name, v);
  }

  // A reference or list of references calls this operator once more with plain pointers, so the
  // pointer branches below do the work for both.
  template <class T>
  void operator()(const char* name, T& v) {
    if constexpr (IsRef<T>::value) {
      // A weak reference is visited as the pointer it holds, then holds what the visitor left.
      using P = typename IsRef<T>::Target;
      P* p = v.Get();
      (*this)(name, p);
      // Runs even when the visitor only read the field, so whatever Get returned is stored again.
      v.Reset(p);
    } else if constexpr (IsVectorOfRefs<T>::value) {
      using P = typename IsRef<typename T::value_type>::Target;
      std::vector<P*> ps;
      ps.reserve(v.size());
      for (auto& r : v) ps.push_back(r.Get());
      (*this)(name, ps);
      // Rebuilds the whole list, so the visitor may grow, shrink or reorder it: three references
      // in and one pointer left gives a list of one.
      v.assign(ps.begin(), ps.end());
    } else if constexpr (std::is_pointer_v<T>) {
      using P = std::remove_pointer_t<T>;
      if constexpr (std::is_same_v<P, Object>) {
        VisitObject(name, v);
      } else {
        static_assert(std::is_base_of_v<Component, P>, "pointer fields point at objects or components");
        VisitComponent(name, MakeSlot<P>(&v));
      }
    } else if constexpr (IsVectorOfPointers<T>::value) {
      using P = std::remove_pointer_t<typename T::value_type>;
      if constexpr (std::is_same_v<P, Object>) {
        VisitObjects(name, v);
      } else {
        ComponentListSlot s;
        s.list = &v;
        s.size = [](void* l) { return static_cast<T*>(l)->size(); };
        // Entries added by growing start null and the kept ones are untouched: going from 2 to 5
        // leaves entries 2, 3 and 4 null.
        s.resize = [](void* l, std::size_t n) { static_cast<T*>(l)->resize(n, nullptr); };
        // There is no range check, so i must be below the current size.
        s.at = [](void* l, std::size_t i) { return MakeSlot<P>(&(*static_cast<T*>(l))[i]); };
        VisitComponents(name, s);
      }
    } else if constexpr (std::is_enum_v<T>) {
      // An int& cannot bind to an enum, so the value travels through a local and is cast back
      // after the visit.
      int i = static_cast<int>(v);
      VisitEnum(name, i, typeid(T));
      v = static_cast<T>(i);
    } else {
      // The type must match a Visit overload exactly, as a non-const reference allows no
      // conversion: a double field does not compile.
      Visit(name, v);
    }
  }

  // The lambdas capture nothing, which lets them become plain function pointers; P lives on only
  // in their casts.
  template <class P>
  static ComponentSlot MakeSlot(P** field) {
    ComponentSlot s;
    s.slot = field;
    // Converting P* to Component* may shift the address, so the field must be read through here
    // and never as a Component*.
    s.get = [](void* f) -> Component* { return *static_cast<P**>(f); };
    s.assign = [](void* f, Component* c) {
      // Null is handled before the cast, because dynamic_cast also returns null for a wrong type
      // and clearing would look like a failure.
      if (!c) {
        *static_cast<P**>(f) = nullptr;
        return true;
      }
      P* p = dynamic_cast<P*>(c);
      // On a mismatch the field keeps its old value.
      if (!p) return false;
      *static_cast<P**>(f) = p;
      return true;
    };
    s.findOn = [](Object* o) -> Component* { return FindFirst<P>(o); };
    return s;
  }

 private:
  template <class P>
  static Component* FindFirst(Object* o);
  template <class T>
  struct IsRef : std::false_type {};
  template <class P>
  struct IsRef<Ref<P>> : std::true_type {
    using Target = P;
  };
  template <class T>
  struct IsVectorOfRefs : std::false_type {};
  template <class P, class A>
  struct IsVectorOfRefs<std::vector<Ref<P>, A>> : std::true_type {};
  template <class T>
  struct IsVectorOfPointers : std::false_type {};
  template <class P, class A>
  struct IsVectorOfPointers<std::vector<P*, A>> : std::true_type {};
};

// A visitor that ignores everything; derive and override what you need.
class NullFieldVisitor : public FieldVisitor {
 public:
  void Visit(const char*, bool&) override {}
  // Enums arrive here too, since the inherited VisitEnum passes them on as int.
  void Visit(const char*, int&) override {}
  void Visit(const char*, float&) override {}
  void Visit(const char*, std::string&) override {}
  void Visit(const char*, glm::vec2&) override {}
  void Visit(const char*, glm::vec3&) override {}
  void Visit(const char*, glm::vec4&) override {}
  void Visit(const char*, std::vector<int>&) override {}
  void Visit(const char*, std::vector<float>&) override {}
  void Visit(const char*, std::vector<bool>&) override {}
  void Visit(const char*, std::vector<std::string>&) override {}
  void Visit(const char*, std::vector<glm::vec3>&) override {}
  void VisitObject(const char*, Object*&) override {}
  void VisitObjects(const char*, std::vector<Object*>&) override {}
  void VisitComponent(const char*, ComponentSlot) override {}
  void VisitComponents(const char*, ComponentListSlot) override {}
};

}  // namespace plat
