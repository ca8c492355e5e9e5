/*
 * Holds the tables that let data name things in code: component factories by type name, message
 * handlers by method and component type, and value names by enum type. Registering the same key
 * again replaces the earlier entry, so the last registration wins. SendMessage uses the handler
 * table to call the matching components of one object.
 */
#include "platform/data/Registry.h"

#include "platform/core/Object.h"

namespace plat {

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry r;
  return r;
}

void ComponentRegistry::Register(std::string typeName, std::function<std::unique_ptr<Component>()> factory) {
  for (auto& t : types_)
    if (t.name == typeName) {
      // Replaced in place, so the type keeps its position in TypeNames.
      t.factory = std::move(factory);
      return;
    }
  types_.push_back(Type{std::move(typeName), std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
  for (auto& t : types_)
    if (t.name == typeName) return t.factory();
  return nullptr;
}

bool ComponentRegistry::Has(std::string_view typeName) const {
  for (auto& t : types_)
    if (t.name == typeName) return true;
  return false;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> out;
  for (auto& t : types_) out.push_back(t.name);
  return out;
}

void ComponentRegistry::RegisterMethod(std::string typeName, std::string methodName, Method m) {
  MessageReceivers& r = ReceiversEntry(methodName);
  for (auto& e : r.byType)
    if (e.type == typeName) {
      e.fn = std::move(m);
      return;
    }
  r.byType.push_back(MessageReceivers::Entry{std::move(typeName), std::move(m)});
}

// Creates an empty entry for an unknown name, so a caller may hold the reference before any
// handler exists. RegisterMethod later fills that same object.
const MessageReceivers& ComponentRegistry::Receivers(std::string_view methodName) { return ReceiversEntry(methodName); }

MessageReceivers& ComponentRegistry::ReceiversEntry(std::string_view methodName) {
  auto it = methods_.find(methodName);
  if (it == methods_.end()) {
    // Each entry has its own heap allocation, so references already handed out stay valid as the
    // map grows.
    auto r = std::make_unique<MessageReceivers>();
    r->method = std::string(methodName);
    it = methods_.emplace(r->method, std::move(r)).first;
  }
  return *it->second;
}

const MessageReceivers* ComponentRegistry::FindReceivers(std::string_view methodName) const {
  auto it = methods_.find(methodName);
  // An entry made by Receivers that has no handlers yet is reported as null, the same as an
  // unknown name.
  return it == methods_.end() || it->second->empty() ? nullptr : it->second.get();
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(std::string_view typeName,
                                                               std::string_view methodName) const {
  const MessageReceivers* r = FindReceivers(methodName);
  return r ? r->For(typeName) : nullptr;
}

void ComponentRegistry::RegisterEnum(std::type_index type, EnumNames names) {
  for (auto& [t, n] : enums_)
    if (t == type) {
      n = std::move(names);
      return;
    }
  enums_.emplace_back(type, std::move(names));
}

const ComponentRegistry::EnumNames* ComponentRegistry::FindEnum(std::type_index type) const {
  for (auto& [t, n] : enums_)
    if (t == type) return &n;
  return nullptr;
}

bool MessageReceivers::AnyOn(const Object* o) const {
  if (!o || byType.empty()) return false;
  // Disabled components count here but are skipped by SendMessage, so true does not promise a
  // delivery.
  for (auto& c : o->components())
    if (For(c->TypeName())) return true;
  return false;
}

int SendMessage(Object* o, const MessageReceivers& receivers, const MessageArg& arg) {
  if (!o || receivers.empty()) return 0;
  int n = 0;
  // Index loop: a handler may add components.
  for (std::size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (!c->enabled()) continue;
    if (auto* fn = receivers.For(c->TypeName())) {
      (*fn)(*c, arg);
      ++n;
    }
  }
  // Counts handlers run: with two matching components, one of them disabled, the result is 1.
  return n;
}

int SendMessage(Object* o, std::string_view method, const MessageArg& arg) {
  const MessageReceivers* r = ComponentRegistry::Get().FindReceivers(method);
  return r ? SendMessage(o, *r, arg) : 0;
}

}  // namespace plat
