/*
 * Holds the process-wide screen size and world-to-screen projection, and works out canvas scale
 * and canvas group effects from the object tree. A canvas registers with its scene's event system
 * while enabled, which is how drawing and hit testing find it. Scale and render mode are read from
 * the topmost canvas, found by walking the parents. Group effects come in two forms: one step down
 * for a walk from above, or the whole chain up from one object.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
struct UIState {
  glm::vec2 screen{1920.f, 1080.f};
  UI::WorldToScreenFn worldToScreen;
};
UIState& State() {
  static UIState s;
  return s;
}
}  // namespace

// At least one pixel each way, so the logarithms and divisions of the scale code never see a zero
// or negative screen.
void UI::SetScreenSize(glm::vec2 pixels) { State().screen = glm::max(pixels, glm::vec2(1.f)); }
glm::vec2 UI::screenSize() { return State().screen; }
void UI::SetWorldToScreen(WorldToScreenFn fn) { State().worldToScreen = std::move(fn); }
bool UI::hasWorldToScreen() { return static_cast<bool>(State().worldToScreen); }
glm::vec3 UI::WorldToScreen(const Object* camera, const glm::vec3& world) {
  auto& f = State().worldToScreen;
  // Without a projection the point reports a negative z, which callers read as behind the camera.
  return f ? f(camera, world) : glm::vec3(0.f, 0.f, -1.f);
}
void UI::Reset() { State() = UIState{}; }

// ---- Canvas --------------------------------------------------------------------------------

void Canvas::Awake() { EnsureRectTransform(object()); }

void Canvas::OnEnable() {
  if (Scene* s = scene()) s->Service<EventSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
  if (Scene* s = scene()) s->Service<EventSystem>().RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
  for (Object* p = object() ? object()->parent() : nullptr; p; p = p->parent())
    if (FindComponent<Canvas>(p)) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* found = this;
  // Goes on to the top instead of stopping at the first match, so the last canvas found is the
  // outermost.
  for (Object* p = object() ? object()->parent() : nullptr; p; p = p->parent())
    if (auto* c = FindComponent<Canvas>(p)) found = c;
  return found;
}

bool Canvas::isScreenSpace() { return rootCanvas()->renderMode != RenderMode::WorldSpace; }

float Canvas::EffectiveScaleFactor() const {
  const Canvas* root = this;
  for (Object* p = object() ? object()->parent() : nullptr; p; p = p->parent())
    if (auto* c = FindComponent<Canvas>(p)) root = c;
  if (root->renderMode == RenderMode::WorldSpace) return 1.f;
  if (root->scaleMode == CanvasScaleMode::ConstantPixelSize) return root->scaleFactor > 0.f ? root->scaleFactor : 1.f;
  const glm::vec2 screen = UI::screenSize();
  const glm::vec2 ref = root->referenceResolution;
  if (ref.x <= 0.f || ref.y <= 0.f) return 1.f;
  // Blend in log space, so halving one side and doubling the other cancel out.
  const float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
  const float m = std::fmin(std::fmax(root->matchWidthOrHeight, 0.f), 1.f);
  // On a 1920 x 1080 screen with an 800 x 600 reference the ratios are 2.4 and 1.8; a match of 0.5
  // gives their geometric mean, about 2.08.
  return std::exp2(lw + (lh - lw) * m);
}

glm::vec2 Canvas::ScreenCanvasSize() const { return UI::screenSize() / EffectiveScaleFactor(); }

// ---- Canvas groups -------------------------------------------------------------------------

GroupEffect ApplyGroups(const Object* o, GroupEffect above) {
  GroupEffect e = above;
  bool reset = false;
  for (auto& c : o->components()) {
    auto* g = ComponentCast<CanvasGroup>(c.get());
    if (!g || !g->enabled()) continue;
    // Only the first such group starts over from the neutral effect; a second one on the same
    // object multiplies in.
    if (g->ignoreParentGroups && !reset) {
      e = GroupEffect{};
      reset = true;
    }
    e.alpha *= g->alpha;
    e.interactable = e.interactable && g->interactable;
    e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
  }
  return e;
}

GroupEffect GroupEffectAt(const Object* o) {
  GroupEffect e;
  for (const Object* x = o; x; x = x->parent()) {
    bool stop = false;
    for (auto& c : x->components()) {
      auto* g = ComponentCast<CanvasGroup>(c.get());
      if (!g || !g->enabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop |= g->ignoreParentGroups;
    }
    // Stops only after all groups of this object are counted, so the cut falls between it and its
    // parent.
    if (stop) break;
  }
  return e;
}

}  // namespace plat
