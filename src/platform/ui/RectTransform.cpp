/*
 * Computes rectangles from anchors and keeps Transforms in line with them. Sizes are worked out on
 * demand by climbing the parents, while positions are stored and brought to the Transforms by
 * Sync, parents first. written_ holds the local position last set or seen, so a Transform that
 * differs from it is read as an outside move. Setters that affect placement therefore call Sync
 * twice: before the change, to take in such a move under the old values, and after it, to place
 * the result.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace plat {
namespace {
// Sync collects at most this many rectangles. In a deeper nesting the topmost one collected is
// placed from its parent's size, and the ancestors above it are left as they are.
constexpr int kMaxChain = 64;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

RectTransform* EnsureRectTransform(Object* o) {
  if (!o) return nullptr;
  if (auto* r = FindComponent<RectTransform>(o)) return r;
  return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Object* p = object() ? object()->parent() : nullptr;
  return FindComponent<RectTransform>(p);
}

RectTransform::Role RectTransform::role() const {
  // Tested before the parent, so a root screen canvas ignores a rectangle above it. A world-space
  // canvas falls through and is a child or free like other rectangles.
  if (auto* c = FindComponent<Canvas>(object()); c && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace)
    return Role::ScreenRoot;
  return parentRect() ? Role::Child : Role::Free;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // The walk goes on to the top, so the outermost canvas wins over nested ones.
  for (Object* o = object(); o; o = o->parent())
    if (auto* c = FindComponent<Canvas>(o)) found = c;
  return found;
}

glm::vec2 RectTransform::size() const {
  switch (role()) {
    case Role::ScreenRoot:
      return FindComponent<Canvas>(object())->ScreenCanvasSize();
    case Role::Free:
      return sizeDelta_;
    case Role::Child:
      break;
  }
  // A parent 800 wide, anchors 0.25 and 0.75 and a sizeDelta of -20 give 400 - 20 = 380.
  return parentRect()->size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// A screen root counts as centred even before SyncAsRoot has first set pivot_.
glm::vec2 RectTransform::EffectivePivot() const { return role() == Role::ScreenRoot ? glm::vec2(0.5f) : pivot_; }

Rect RectTransform::rect() const {
  glm::vec2 s = size();
  return Rect{-EffectivePivot() * s, s};
}

glm::vec2 RectTransform::AnchorReference(glm::vec2 parentSize, glm::vec2 parentPivot) const {
  // Measured from the parent's pivot: with a parent 800 wide and pivot 0.5, anchors 0 and 1 and an
  // own pivot of 0.25 give -400 + 200 = -200.
  return -parentPivot * parentSize + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SyncInParent(glm::vec2 parentSize, glm::vec2 parentPivot) {
  Transform& t = transform();
  const glm::vec3 lp = t.localPosition();
  const glm::vec2 ref = AnchorReference(parentSize, parentPivot);
  // Someone moved the Transform since we last placed it: that move is the new position.
  if (hasWritten_ && (lp.x != written_.x || lp.y != written_.y)) anchoredPosition_ = glm::vec2(lp.x, lp.y) - ref;
  const glm::vec2 np = ref + anchoredPosition_;
  if (np.x != lp.x || np.y != lp.y) t.SetLocalPosition({np.x, np.y, lp.z});
  written_ = np;
  hasWritten_ = true;
}

void RectTransform::SyncAsRoot() {
  Transform& t = transform();
  if (role() == Role::ScreenRoot) {
    Canvas* c = FindComponent<Canvas>(object());
    const float s = c->EffectiveScaleFactor();
    const glm::vec2 screen = UI::screenSize();
    const glm::vec3 centre(screen * 0.5f, 0.f);
    if (!object()->parent()) {
      if (t.localPosition() != centre) t.SetLocalPosition(centre);
      if (t.localRotation() != glm::quat(1.f, 0.f, 0.f, 0.f)) t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
      if (t.localScale() != glm::vec3(s)) t.SetLocalScale(glm::vec3(s));
    } else {
      t.SetPosition(centre);
      t.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
      glm::vec3 ps = t.parent()->lossyScale();
      // The world scale must come out as s: under a parent scaled by 2, an s of 1 needs a local
      // 0.5. A zero parent scale falls back to s to avoid the division.
      t.SetLocalScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? s / ps.z : s});
    }
    anchorMin_ = anchorMax_ = glm::vec2(0.f);
    pivot_ = glm::vec2(0.5f);
    sizeDelta_ = c->ScreenCanvasSize();
    anchoredPosition_ = screen * 0.5f;
  } else {
    const glm::vec3 lp = t.localPosition();
    // A free rectangle takes its position from the Transform here and does not write to it.
    anchoredPosition_ = {lp.x, lp.y};
  }
  written_ = glm::vec2(t.localPosition());
  hasWritten_ = true;
}

void RectTransform::Sync() {
  if (!object()) return;
  RectTransform* chain[kMaxChain];
  int n = 0;
  for (RectTransform* r = this; r && n < kMaxChain;) {
    chain[n++] = r;
    r = r->role() == Role::Child ? r->parentRect() : nullptr;
  }
  RectTransform* top = chain[n - 1];
  if (top->role() == Role::Child) {
    RectTransform* p = top->parentRect();
    top->SyncInParent(p->size(), p->EffectivePivot());
  } else {
    top->SyncAsRoot();
  }
  for (int i = n - 2; i >= 0; --i) {
    RectTransform* p = chain[i + 1];
    chain[i]->SyncInParent(p->size(), p->EffectivePivot());
  }
}

glm::vec2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

glm::vec2 RectTransform::offsetMin() {
  Sync();
  return anchoredPosition_ - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() {
  Sync();
  return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.f) - pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  Sync();
  anchorMin_ = v;
  Sync();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
  Sync();
  anchorMax_ = v;
  Sync();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

void RectTransform::SetPivot(glm::vec2 v) {
  Sync();
  pivot_ = v;
  Sync();
}

// Needs no Sync: a rectangle's own position depends on the parent's size, the anchors and the
// pivot, not on its own size. Children get their new places at their next Sync.
void RectTransform::SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  Sync();
  anchoredPosition_ = v;
  Sync();
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  Sync();
  const glm::vec2 shift = v - (anchoredPosition_ - sizeDelta_ * pivot_);
  // The pivot takes part of the shift so that the upper-right corner stays: with pivot 0.5,
  // sizeDelta 100 and position 0, raising the lower offset from -50 to -30 gives sizeDelta 80 and
  // position 10, and the upper offset is still 50.
  sizeDelta_ -= shift;
  anchoredPosition_ += shift * (glm::vec2(1.f) - pivot_);
  Sync();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  Sync();
  const glm::vec2 shift = v - (anchoredPosition_ + sizeDelta_ * (glm::vec2(1.f) - pivot_));
  sizeDelta_ += shift;
  anchoredPosition_ += shift * pivot_;
  Sync();
}

void RectTransform::Stretch() {
  Sync();
  anchorMin_ = glm::vec2(0.f);
  anchorMax_ = glm::vec2(1.f);
  sizeDelta_ = glm::vec2(0.f);
  anchoredPosition_ = glm::vec2(0.f);
  Sync();
}

void RectTransform::Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchoredPosition) {
  // Layout groups place the same cells frame after frame: with the same values and no outside
  // move of the Transform there is nothing to do (a change of the parent's size reaches the
  // Transform in the end-of-frame pass, as for any rectangle).
  if (hasWritten_ && anchorMin == anchorMin_ && anchorMax == anchorMax_ && sizeDelta == sizeDelta_ &&
      anchoredPosition == anchoredPosition_) {
    const glm::vec3& lp = transform().localPosition();
    if (lp.x == written_.x && lp.y == written_.y) return;
  }
  Sync();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchoredPosition;
  Sync();
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) {
  // Brings the ancestors' Transforms up to date, on which the world points below depend.
  Sync();
  const Rect r = rect();
  const glm::vec2 lo = r.min, hi = r.max();
  const Transform& t = transform();
  out[0] = t.TransformPoint({lo.x, lo.y, 0.f});
  out[1] = t.TransformPoint({lo.x, hi.y, 0.f});
  out[2] = t.TransformPoint({hi.x, hi.y, 0.f});
  out[3] = t.TransformPoint({hi.x, lo.y, 0.f});
}

bool RectTransform::GetScreenCorners(glm::vec2 out[4]) {
  glm::vec3 w[4];
  GetWorldCorners(w);
  Canvas* c = rootCanvas();
  // Outside world space, world x and y already are screen pixels; a rectangle without a canvas is
  // treated the same way.
  if (!c || c->renderMode != RenderMode::WorldSpace) {
    for (int i = 0; i < 4; ++i) out[i] = {w[i].x, w[i].y};
    return true;
  }
  if (!UI::hasWorldToScreen()) return false;
  for (int i = 0; i < 4; ++i) {
    glm::vec3 s = UI::WorldToScreen(c->worldCamera, w[i]);
    if (s.z < 0.f) return false;
    out[i] = {s.x, s.y};
  }
  return true;
}

Rect RectTransform::screenRect() {
  glm::vec2 c[4];
  if (!GetScreenCorners(c)) return Rect{};
  glm::vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, c[i]);
    hi = glm::max(hi, c[i]);
  }
  return Rect{lo, hi - lo};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 p) {
  glm::vec2 c[4];
  return GetScreenCorners(c) && QuadContainsPoint(c, p);
}

bool QuadContainsPoint(const glm::vec2 c[4], glm::vec2 p) {
  // The cross product of the diagonals is twice the area, its sign depending on the winding.
  if (std::fabs(Cross(c[2] - c[0], c[3] - c[1])) <= 1e-12f) return false;  // no area
  bool anyNeg = false, anyPos = false;
  for (int i = 0; i < 4; ++i) {
    const float k = Cross(c[(i + 1) % 4] - c[i], p - c[i]);
    anyNeg |= k < 0.f;
    anyPos |= k > 0.f;
  }
  // A point inside lies on the same side of all four edges, whichever way the corners turn, so
  // mirrored rectangles work too. Zero counts as neither side, which keeps edge points inside. The
  // corners must form a convex shape.
  return !(anyNeg && anyPos);
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) {
  Canvas* c = rootCanvas();
  if (c && c->renderMode == RenderMode::WorldSpace) return false;
  Sync();
  const glm::vec3 l = transform().InverseTransformPoint({screen.x, screen.y, 0.f});
  local = {l.x, l.y};
  return true;
}

bool RectTransform::ScreenPointToAnchoredPosition(glm::vec2 screen, glm::vec2& anchored) {
  RectTransform* p = role() == Role::Child ? parentRect() : nullptr;
  glm::vec2 local;
  if (!p) {
    // Free: the Transform's local position is the anchored position.
    Canvas* c = rootCanvas();
    if (c && c->renderMode == RenderMode::WorldSpace) return false;
    const Transform* pt = transform().parent();
    const glm::vec3 l = pt ? pt->InverseTransformPoint({screen.x, screen.y, 0.f}) : glm::vec3(screen, 0.f);
    anchored = {l.x, l.y};
    return true;
  }
  if (!p->ScreenPointToLocalPoint(screen, local)) return false;
  // The reverse of SyncInParent: with a reference of -400, a local x of -300 is an anchored 100.
  anchored = local - AnchorReference(p->size(), p->EffectivePivot());
  return true;
}

}  // namespace plat
