#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace plat {

// What every mesh renderer shares: its material slots. Shown while enabled on an active object.
//
// Materials: `sharedMaterials` are the materials as given (shared with other renderers and with
// copies made by Instantiate); `material()` / `materials()` give this renderer its own copy of a
// slot the first time they are asked, so changing it touches this renderer only. Setting a
// material through SetMaterial makes it this renderer's own.
// Scene data: `materialNames` name the scene's shared materials (MaterialLibrary); without
// names the renderer gets one material of `color` and `texture` (read once, on first use).
class Renderer : public Component {
 public:
  glm::vec4 color{1.f};
  std::string texture;  // empty = none
  std::vector<std::string> materialNames;

  const std::vector<MaterialPtr>& sharedMaterials();
  void SetSharedMaterials(std::vector<MaterialPtr> m);
  MaterialPtr sharedMaterial();  // slot 0, or null without slots
  void SetSharedMaterial(MaterialPtr m);

  MaterialPtr material();  // slot 0, made this renderer's own
  void SetMaterial(MaterialPtr m);
  const std::vector<MaterialPtr>& materials();  // every slot, made this renderer's own
  void SetMaterials(std::vector<MaterialPtr> m);

 protected:
  Renderer() = default;
  Renderer(const Renderer& o);
  void RendererFields(FieldVisitor& f) {
    f("color", color);
    f("texture", texture);
    f("materials", materialNames);
  }

 private:
  void EnsureMaterials();
  void Own(std::size_t slot);

  std::vector<MaterialPtr> materials_;
  std::vector<bool> owned_;
  bool built_ = false;
};

// Shape: "box", "sphere", "capsule", "cylinder", "plane" or "mesh" (then `mesh` names it);
// "none" draws nothing: a renderer that only holds a material and a shown state, e.g. for the
// parts of a figure that follow it (RendererLink).
class MeshRenderer : public Renderer {
  PLAT_COMPONENT(MeshRenderer)
 public:
  std::string shape = "box";
  std::string mesh;

  void Fields(FieldVisitor& f) override {
    RendererFields(f);
    f("shape", shape);
    f("mesh", mesh);
  }
};

class SkinnedMeshRenderer : public Renderer {
  PLAT_COMPONENT(SkinnedMeshRenderer)
 public:
  std::string shape = "capsule";
  std::string mesh;

  void Fields(FieldVisitor& f) override {
    RendererFields(f);
    f("shape", shape);
    f("mesh", mesh);
  }
};

class SpriteRenderer : public Component {
  PLAT_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;  // empty = none
  glm::vec4 color{1.f};

  void Fields(FieldVisitor& f) override {
    f("sprite", sprite);
    f("color", color);
  }
};

}  // namespace plat
