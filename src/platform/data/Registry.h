#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace plat {

class Object;

// The argument of a message sent by name (animation events carry one of these).
struct MessageArg {
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

using MessageMethod = std::function<void(Component&, const MessageArg&)>;

// Every component type that registered a method of one name, and how to call it there. Callers
// that send the same message again and again (animation events, UI bindings) resolve the name to
// one of these once and keep the pointer: it stays valid for the life of the program, and methods
// registered later under the same name join it.
struct MessageReceivers {
  struct Entry {
    std::string type;
    MessageMethod fn;
  };
  std::string method;
  std::deque<Entry> byType;  // a deque: entries never move, even while one of them runs

  bool empty() const { return byType.empty(); }
  const MessageMethod* For(std::string_view typeName) const {
    for (auto& e : byType)
      if (e.type == typeName) return &e.fn;
    return nullptr;
  }
  // Whether any component of `o` (enabled or not) would take the message.
  bool AnyOn(const Object* o) const;
};

// Component classes by type name, so scene data can name them, and component methods by name,
// so animation events and UI data can call them.
class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  template <class T>
  void Register() {
    Register(T::kTypeName, [] { return std::unique_ptr<Component>(new T()); });
  }
  void Register(std::string typeName, std::function<std::unique_ptr<Component>()> factory);
  std::unique_ptr<Component> Create(std::string_view typeName) const;
  bool Has(std::string_view typeName) const;
  std::vector<std::string> TypeNames() const;

  using Method = MessageMethod;
  template <class T>
  void RegisterMethod(std::string methodName, void (T::*fn)()) {
    RegisterMethod(T::kTypeName, std::move(methodName),
                   [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class T>
  void RegisterMethod(std::string methodName, void (T::*fn)(int)) {
    RegisterMethod(T::kTypeName, std::move(methodName),
                   [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(a.intValue); });
  }
  template <class T>
  void RegisterMethod(std::string methodName, void (T::*fn)(float)) {
    RegisterMethod(T::kTypeName, std::move(methodName),
                   [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(a.floatValue); });
  }
  // A bool travels as intValue (0 false, anything else true): toggles and UI bindings send it so.
  template <class T>
  void RegisterMethod(std::string methodName, void (T::*fn)(bool)) {
    RegisterMethod(T::kTypeName, std::move(methodName),
                   [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(a.intValue != 0); });
  }
  template <class T>
  void RegisterMethod(std::string methodName, void (T::*fn)(const std::string&)) {
    RegisterMethod(T::kTypeName, std::move(methodName),
                   [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(a.stringValue); });
  }
  void RegisterMethod(std::string typeName, std::string methodName, Method m);
  const Method* FindMethod(std::string_view typeName, std::string_view methodName) const;
  // The receivers of a method name, made (empty) on first asking.
  const MessageReceivers& Receivers(std::string_view methodName);
  // The same without making one: null when nothing registered the name.
  const MessageReceivers* FindReceivers(std::string_view methodName) const;

  // The names of an enum's values, so scene data may write "MiddleCenter" where it would write 4.
  using EnumNames = std::vector<std::pair<std::string, int>>;
  template <class E>
  void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
    EnumNames list;
    for (auto& [n, v] : names) list.emplace_back(n, static_cast<int>(v));
    RegisterEnum(std::type_index(typeid(E)), std::move(list));
  }
  void RegisterEnum(std::type_index type, EnumNames names);
  const EnumNames* FindEnum(std::type_index type) const;  // null when the enum has no names

 private:
  struct Type {
    std::string name;
    std::function<std::unique_ptr<Component>()> factory;
  };
  MessageReceivers& ReceiversEntry(std::string_view methodName);
  std::vector<Type> types_;
  std::map<std::string, std::unique_ptr<MessageReceivers>, std::less<>> methods_;
  std::vector<std::pair<std::type_index, EnumNames>> enums_;
};

// Calls the named method on every enabled component of `o` that registered one. Returns how many ran.
int SendMessage(Object* o, std::string_view method, const MessageArg& arg = {});
int SendMessage(Object* o, const MessageReceivers& receivers, const MessageArg& arg = {});

}  // namespace plat
