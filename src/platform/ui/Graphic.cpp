/*
 * Resolves an image's sprite name and a label's markup on demand and caches the results. Each
 * getter compares the cache with its current inputs, so writing the text, the name or
 * supportRichText needs no notification.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace plat {

void Graphic::Awake() { EnsureRectTransform(object()); }

RectTransform* Graphic::rectTransform() const { return FindComponent<RectTransform>(object()); }

Sprite Image::sprite() const {
  auto& reg = SpriteRegistry::Get();
  if (cachedName_ != spriteName_ || cachedGeneration_ != reg.generation()) {
    cached_ = reg.GetOrPlaceholder(spriteName_);
    cachedName_ = spriteName_;
    cachedGeneration_ = reg.generation();
  }
  return cached_;
}

void Image::SetSprite(Sprite s) {
  spriteName_ = s ? s.name() : std::string();
  // Seeds the cache, so this very sprite is returned until the registry's generation changes;
  // after that it is looked up by name.
  cached_ = s;
  cachedName_ = spriteName_;
  cachedGeneration_ = SpriteRegistry::Get().generation();
}

void Image::SetSprite(std::string_view name) { spriteName_.assign(name); }

const ParsedText& Text::parsed() const {
  if (!parsedValid_ || parsedRich_ != supportRichText || parsedFrom_ != text_) {
    ParseRichText(text_, supportRichText, parsed_);
    parsedFrom_ = text_;
    parsedRich_ = supportRichText;
    parsedValid_ = true;
  }
  return parsed_;
}

glm::vec4 Text::RunColor(const TextRun& r) const {
  if (!r.hasColor) return color;
  // Label alpha 0.5 and tag alpha 0.5 draw at 0.25.
  return {r.color.r, r.color.g, r.color.b, r.color.a * color.a};
}

}  // namespace plat
