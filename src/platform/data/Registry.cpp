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
  for (auto& e : methods_)
    if (e.type == typeName && e.method == methodName) {
      e.fn = std::move(m);
      return;
    }
  methods_.push_back(Entry{std::move(typeName), std::move(methodName), std::move(m)});
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(std::string_view typeName,
                                                               std::string_view methodName) const {
  for (auto& e : methods_)
    if (e.type == typeName && e.method == methodName) return &e.fn;
  return nullptr;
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

int SendMessage(Object* o, std::string_view method, const MessageArg& arg) {
  if (!o) return 0;
  int n = 0;
  auto& reg = ComponentRegistry::Get();
  // Index loop: a handler may add components.
  for (std::size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (!c->enabled()) continue;
    if (auto* fn = reg.FindMethod(c->TypeName(), method)) {
      (*fn)(*c, arg);
      ++n;
    }
  }
  return n;
}

}  // namespace plat
