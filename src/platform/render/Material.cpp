/*
 * Keeps named colours, textures and numbers per material, and shares materials by name through a
 * library. Setters go through Slot, which adds a missing property; getters go through Find and
 * fall back to a default without adding anything. Name and kind together identify a property, so
 * one name can hold both a colour and a number.
 */
#include "platform/render/Material.h"

namespace plat {

Material::Property* Material::Find(std::string_view n, Kind k) {
  for (auto& p : properties_)
    if (p.kind == k && p.name == n) return &p;
  return nullptr;
}

const Material::Property* Material::Find(std::string_view n, Kind k) const {
  for (auto& p : properties_)
    if (p.kind == k && p.name == n) return &p;
  return nullptr;
}

// Reuses the existing property, so setting one twice overwrites it instead of adding a duplicate.
Material::Property& Material::Slot(std::string_view n, Kind k) {
  if (Property* p = Find(n, k)) return *p;
  Property p;
  p.name = std::string(n);
  p.kind = k;
  properties_.push_back(std::move(p));
  return properties_.back();
}

void Material::SetColor(std::string_view property, const glm::vec4& c) { Slot(property, Kind::Color).color = c; }

// An unset colour reads as opaque white, all four components 1.
glm::vec4 Material::GetColor(std::string_view property) const {
  const Property* p = Find(property, Kind::Color);
  return p ? p->color : glm::vec4(1.f);
}

void Material::SetTexture(std::string_view property, std::string texture) {
  Slot(property, Kind::Texture).texture = std::move(texture);
}

const std::string& Material::GetTexture(std::string_view property) const {
  // The getter returns a reference, so the fallback must outlive the call; hence the static.
  static const std::string kNone;
  const Property* p = Find(property, Kind::Texture);
  return p ? p->texture : kNone;
}

void Material::SetFloat(std::string_view property, float v) { Slot(property, Kind::Float).value = v; }

float Material::GetFloat(std::string_view property) const {
  const Property* p = Find(property, Kind::Float);
  return p ? p->value : 0.f;
}

// Matches by name alone, whatever the kind.
bool Material::HasProperty(std::string_view property) const {
  for (auto& p : properties_)
    if (p.name == property) return true;
  return false;
}

// The copy isn't entered in a library. Cloning a clone appends the suffix again.
std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(*this);
  m->name = name + " (Instance)";
  return m;
}

// Creates the material on first request. Later calls with that name return the same object, so a
// change through one pointer shows for every holder; use Clone for a separate copy.
MaterialPtr MaterialLibrary::Get(std::string_view name) {
  for (auto& m : materials_)
    if (m->name == name) return m;
  materials_.push_back(std::make_shared<Material>(std::string(name)));
  return materials_.back();
}

// Unlike Get, asks without creating.
bool MaterialLibrary::Has(std::string_view name) const {
  for (auto& m : materials_)
    if (m->name == name) return true;
  return false;
}

}  // namespace plat
