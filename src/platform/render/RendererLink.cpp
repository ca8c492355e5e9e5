/*
 * Mirrors a source renderer's enabled state and material onto the renderer beside it, at each
 * LateUpdate or on a direct Apply. Source finds the renderer to follow and caches it; Apply writes
 * only where something differs.
 */
#include "platform/render/RendererLink.h"

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace plat {

Renderer* RendererLink::Source() {
  // With `source` set, the cached renderer counts only while it sits on that object; without it,
  // the ancestor found is kept.
  if (Renderer* r = source_.Get(); r && (!source || r->object() == source)) return r;
  Renderer* found = nullptr;
  if (source) {
    found = source->GetComponent<Renderer>();
  } else {
    for (Object* o = object()->parent(); o && !found; o = o->parent()) found = o->GetComponent<Renderer>();
  }
  source_ = found;
  return found;
}

void RendererLink::LateUpdate() { Apply(); }

void RendererLink::Apply() {
  auto* own = GetComponent<Renderer>();
  Renderer* src = Source();
  if (!own || !src || src == own) return;
  if (own->enabled() != src->enabled()) own->SetEnabled(src->enabled());
  const MaterialPtr m = src->sharedMaterial();
  if (!m) return;
  if (colorProperty.empty()) {
    if (own->sharedMaterial() != m) own->SetSharedMaterial(m);
    return;
  }
  const glm::vec4 c = m->HasProperty(colorProperty) ? m->GetColor(colorProperty) : m->color();
  // Its own copy, so the colour touches this part only.
  const MaterialPtr mine = own->material();
  if (mine->color() != c) mine->SetColor(c);
}

}  // namespace plat
