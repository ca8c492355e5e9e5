#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

class Canvas;

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  glm::vec2 min{0.f};
  glm::vec2 size{0.f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

// The rectangle of a user-interface object, laid out inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 its lower left, 1,1 its upper right). The
// object's size is the anchors' span of the parent's size plus `sizeDelta`; its pivot (a fraction
// of its own rectangle) sits at `anchoredPosition` from the anchors' reference point (the anchor
// rectangle's point at the pivot fraction). Offsets are the distances of the lower-left and
// upper-right corners from the matching anchor corners.
//
// The object's Transform carries the result: its local position (x, y) is kept equal to the
// pivot's place in the parent's rectangle, while rotation and scale are the Transform's own. In a
// screen-space canvas world units are screen pixels, origin at the lower left. Moving the
// Transform directly (setting its position while dragging, re-parenting with the world position
// kept) is taken over into `anchoredPosition` the next time the rectangle is read or laid out.
// Until a rectangle has been laid out once, its own values win: scene data places user-interface
// objects by `anchoredPosition`, not by the Transform's position. Every rectangle under an active
// canvas is laid out when its scene starts and at the end of every frame.
//
// A RectTransform whose parent has none (a world-space canvas, a bar placed in the world) is free:
// its Transform is the game's to move and its size is `sizeDelta`.
class RectTransform : public Component {
  PLAT_COMPONENT(RectTransform)

 public:
  void Fields(FieldVisitor& f) override {
    f("anchorMin", anchorMin_);
    f("anchorMax", anchorMax_);
    f("anchoredPosition", anchoredPosition_);
    f("sizeDelta", sizeDelta_);
    f("pivot", pivot_);
  }

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition();
  glm::vec2 offsetMin();
  glm::vec2 offsetMax();

  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  // Moves one corner, keeping the other where it is.
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  // Fills the parent: anchors 0..1, both offsets 0.
  void Stretch();
  // Anchors, size and position at once (layout groups).
  void Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchoredPosition);

  // The size as laid out, and the rectangle in the object's own space (pivot at the origin).
  glm::vec2 size() const;
  Rect rect() const;

  // Corners in world space: lower left, upper left, upper right, lower right.
  void GetWorldCorners(glm::vec3 out[4]);
  // The same corners on the screen (pixels, origin lower left). False for a world-space canvas
  // when no projection is set, or for a corner behind the camera.
  bool GetScreenCorners(glm::vec2 out[4]);
  // The screen-aligned bounds of the screen corners; empty when they are not on screen.
  Rect screenRect();
  glm::vec2 screenCenter() { return screenRect().center(); }
  // Whether a screen point lies on the rectangle (its edges included), rotation and scale counted.
  bool ContainsScreenPoint(glm::vec2 screen);
  // A screen point in this object's own space (screen-space canvases only).
  bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local);
  // The anchored position that puts the pivot on a screen point (screen-space canvases only).
  bool ScreenPointToAnchoredPosition(glm::vec2 screen, glm::vec2& anchored);

  // The canvas this rectangle is drawn by (the root canvas above it), or null.
  Canvas* rootCanvas() const;

  // Brings the Transforms of this object and its ancestors in line with their rectangles.
  void Sync();

  // Layout internals: the rectangle's role and one step of the top-down pass.
  enum class Role { Free, ScreenRoot, Child };
  Role role() const;
  RectTransform* parentRect() const;
  void SyncInParent(glm::vec2 parentSize, glm::vec2 parentPivot);
  void SyncAsRoot();
  glm::vec2 EffectivePivot() const;

 private:
  glm::vec2 AnchorReference(glm::vec2 parentSize, glm::vec2 parentPivot) const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 anchoredPosition_{0.f};
  glm::vec2 sizeDelta_{100.f};
  glm::vec2 pivot_{0.5f};
  // The local position last written, to tell our writes from outside moves.
  glm::vec2 written_{0.f};
  bool hasWritten_ = false;
};

// Whether a point lies on a quadrilateral given by its corners in order (its edges included);
// false for one without area.
bool QuadContainsPoint(const glm::vec2 corners[4], glm::vec2 p);

// The RectTransform of an object, added when it has none.
RectTransform* EnsureRectTransform(Object* o);

}  // namespace plat
