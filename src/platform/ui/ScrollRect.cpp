#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace plat {

namespace {

RectTransform* RectOf(const Object* o) { return o ? FindComponent<RectTransform>(o) : nullptr; }

bool ScreenSpace(RectTransform* rt) {
  Canvas* c = rt ? rt->rootCanvas() : nullptr;
  return c && c->renderMode != RenderMode::WorldSpace;
}

// The screen bounds of the content and its active children, or false when nothing is measured.
bool ContentBounds(Object* content, glm::vec2& lo, glm::vec2& hi) {
  RectTransform* rt = RectOf(content);
  if (!rt) return false;
  const Rect own = rt->screenRect();
  lo = own.min;
  hi = own.max();
  for (Object* ch : content->children()) {
    if (!ch->activeInHierarchy() || ch->destroyed()) continue;
    RectTransform* c = RectOf(ch);
    if (!c) continue;
    const Rect r = c->screenRect();
    lo = glm::min(lo, r.min);
    hi = glm::max(hi, r.max());
  }
  return true;
}

// The move along one axis that keeps [lo, hi] + d covering [vlo, vhi] where it can; content
// smaller than the viewport stays at its leading edge (`pinHigh`: the top, else the left).
float Reach(float want, float lo, float hi, float vlo, float vhi, bool pinHigh) {
  const float dMin = vhi - hi;  // the far edge may not come inside the viewport
  const float dMax = vlo - lo;  // the near edge may not come inside either
  if (dMax < dMin) return pinHigh ? dMin : dMax;
  return std::clamp(want, dMin, dMax);
}

}  // namespace

void ScrollRect::Awake() { EnsureRectTransform(object()); }

void ScrollRect::OnEnable() {
  if (Scene* s = scene()) s->Service<EventSystem>().AddScrollRect(this);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  if (Scene* s = scene()) s->Service<EventSystem>().RemoveScrollRect(this);
}

void ScrollRect::LateUpdate() {
  if (!dragging_) ScrollBy(glm::vec2(0.f));
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& e) { ScrollBy(e.delta); }

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

Rect ScrollRect::ViewportScreenRect() const {
  RectTransform* v = RectOf(viewport ? viewport : object());
  return v ? v->screenRect() : Rect{};
}

glm::vec2 ScrollRect::ScrollBy(glm::vec2 screenDelta) {
  RectTransform* c = RectOf(content);
  RectTransform* v = RectOf(viewport ? viewport : object());
  if (!c || !v || !content->activeInHierarchy() || !ScreenSpace(v)) return glm::vec2(0.f);
  const Rect vp = v->screenRect();
  glm::vec2 lo, hi;
  if (!ContentBounds(content, lo, hi)) return glm::vec2(0.f);
  glm::vec2 d(0.f);
  d.x = horizontal ? Reach(screenDelta.x, lo.x, hi.x, vp.min.x, vp.max().x, false) : 0.f;
  d.y = vertical ? Reach(screenDelta.y, lo.y, hi.y, vp.min.y, vp.max().y, true) : 0.f;
  if (d.x == 0.f && d.y == 0.f) return d;
  // Screen pixels to the content's parent units: the viewport's drawn size over its laid-out one.
  const glm::vec2 units = v->size();
  const glm::vec2 scale(units.x > 0.f ? vp.size.x / units.x : 1.f, units.y > 0.f ? vp.size.y / units.y : 1.f);
  if (!(scale.x > 0.f) || !(scale.y > 0.f)) return glm::vec2(0.f);
  const glm::vec2 step = d / scale;
  c->SetAnchoredPosition(c->anchoredPosition() + step);
  offset_ += step;
  return d;
}

}  // namespace plat
