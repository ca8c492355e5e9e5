#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Sprites.h"

namespace plat {

class RectTransform;

// Something drawn in a user-interface rectangle. Only graphics are hit by the pointer (with
// `raycastTarget` set); an empty rectangle is not.
class Graphic : public Component {
 public:
  glm::vec4 color{1.f};
  bool raycastTarget = true;
  // A second alpha, set by widgets (a toggle's check mark fades with it); the front end multiplies.
  float rendererAlpha = 1.f;

  void Awake() override;
  RectTransform* rectTransform() const;

 protected:
  void GraphicFields(FieldVisitor& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
  }
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
  PLAT_COMPONENT(Image)

 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void Fields(FieldVisitor& f) override {
    GraphicFields(f);
    f("sprite", spriteName_);
    f("type", type);
    f("fillMethod", fillMethod);
    f("fillOrigin", fillOrigin);
    f("fillClockwise", fillClockwise);
    f("fillAmount", fillAmount_);
    f("preserveAspect", preserveAspect);
  }

  // The sprite by its name: a registered picture, a flag, or a placeholder; none when unnamed.
  Sprite sprite() const;
  const std::string& spriteName() const { return spriteName_; }
  void SetSprite(Sprite s);
  void SetSprite(std::string_view name);

  float fillAmount() const { return fillAmount_ < 0.f ? 0.f : fillAmount_ > 1.f ? 1.f : fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = v < 0.f ? 0.f : v > 1.f ? 1.f : v; }

 private:
  std::string spriteName_;
  float fillAmount_ = 1.f;
  mutable Sprite cached_;
  mutable std::string cachedName_;
  mutable uint64_t cachedGeneration_ = ~uint64_t(0);
};

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// A label. With `supportRichText` its text may carry colour tags (see ParseRichText); switch it
// off for text a player or the server supplies, so that text shows exactly as typed.
class Text : public Graphic {
  PLAT_COMPONENT(Text)

 public:
  Text() { color = glm::vec4(50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f); }

  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  std::string font;
  float lineSpacing = 1.f;

  void Fields(FieldVisitor& f) override {
    GraphicFields(f);
    f("text", text_);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("supportRichText", supportRichText);
    f("font", font);
    f("lineSpacing", lineSpacing);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }

  // Lines and colour runs of the current text.
  const ParsedText& parsed() const;
  // What a reader sees: the text without markup.
  std::string visibleText() const { return VisibleText(parsed()); }
  // The colour a run is drawn in (its tag's colour, alpha scaled by the label's, else the label's).
  glm::vec4 RunColor(const TextRun& r) const;

 private:
  std::string text_;
  mutable ParsedText parsed_;
  mutable std::string parsedFrom_;
  mutable bool parsedRich_ = false;
  mutable bool parsedValid_ = false;
};

}  // namespace plat
