/*
 * Keeps a renderer's material slots, built on first use, and decides when a slot gets its own
 * copy. The shared getters hand out the pointers as they are, while material() and materials()
 * pass slots through Own, which clones a slot once. materials_ and owned_ run in parallel, so a
 * change in the length of one must be made in the other.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace plat {

Renderer::Renderer(const Renderer& o)
    : Component(o),
      color(o.color),
      texture(o.texture),
      materialNames(o.materialNames),
      materials_(o.materials_),
      owned_(o.materials_.size(), false),  // a copy shares until it asks for its own
      built_(o.built_) {}

// Builds at most once: later changes to color, texture or materialNames do not reach slots already
// built.
void Renderer::EnsureMaterials() {
  if (built_) return;
  built_ = true;
  materials_.clear();
  if (!materialNames.empty()) {
    Scene* s = scene();
    for (auto& n : materialNames)
      materials_.push_back(s ? s->Service<MaterialLibrary>().Get(n) : std::make_shared<Material>(n));
  } else {
    auto m = std::make_shared<Material>(object() ? object()->name() : std::string("Material"));
    m->SetColor(Material::kBaseColor, color);
    m->SetTexture(Material::kBaseMap, texture);
    materials_.push_back(std::move(m));
  }
  owned_.assign(materials_.size(), false);
}

void Renderer::Own(std::size_t slot) {
  if (owned_[slot]) return;
  if (materials_[slot]) materials_[slot] = materials_[slot]->Clone();
  else materials_[slot] = std::make_shared<Material>();
  owned_[slot] = true;
}

const std::vector<MaterialPtr>& Renderer::sharedMaterials() {
  EnsureMaterials();
  return materials_;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> m) {
  // Counts as built, so a later getter does not replace the given list, even an empty one.
  built_ = true;
  materials_ = std::move(m);
  owned_.assign(materials_.size(), false);
}

MaterialPtr Renderer::sharedMaterial() {
  EnsureMaterials();
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
  EnsureMaterials();
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

MaterialPtr Renderer::material() {
  EnsureMaterials();
  if (materials_.empty()) {
    // A null slot is enough, as Own fills it with a new default material.
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  Own(0);
  return materials_[0];
}

void Renderer::SetMaterial(MaterialPtr m) {
  SetSharedMaterial(std::move(m));
  // Slot 0 exists after the call above; marked as owned, it is returned by material() without a
  // clone.
  owned_[0] = true;
}

const std::vector<MaterialPtr>& Renderer::materials() {
  EnsureMaterials();
  for (std::size_t i = 0; i < materials_.size(); ++i) Own(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> m) {
  SetSharedMaterials(std::move(m));
  owned_.assign(materials_.size(), true);
}

}  // namespace plat
