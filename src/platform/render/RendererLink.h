#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace plat {

class Renderer;

// Makes the renderer on its object show what another renderer shows, so a figure built of
// parts can be dressed, tinted and hidden through one renderer: each frame it copies whether the
// source is enabled and its material, either the whole material (shared, so tints and textures
// set on the source show at once) or, with `colorProperty`, one colour of it as this part's own
// main colour (e.g. a skin colour kept beside the clothes' colour; the main colour where the
// source's material lacks the property). The source is `source`'s renderer, or without one the
// nearest ancestor's renderer.
class RendererLink : public Component {
  PLAT_COMPONENT(RendererLink)
 public:
  RendererLink() = default;
  // A copy finds its own source.
  RendererLink(const RendererLink& o) : Component(o), source(o.source), colorProperty(o.colorProperty) {}

  Object* source = nullptr;
  std::string colorProperty;  // empty = share the whole material

  void Fields(FieldVisitor& f) override {
    f("source", source);
    f("colorProperty", colorProperty);
  }

  void LateUpdate() override;
  // Copies now (LateUpdate does it every frame).
  void Apply();

 private:
  Renderer* Source();

  Ref<Renderer> source_;
};

}  // namespace plat
