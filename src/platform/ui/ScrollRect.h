#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace plat {

class Object;

// A scroll area: the `content` rectangle is dragged inside the `viewport` rectangle (null: this
// object's own), along the enabled axes, and stays within reach: while the content and its
// active children reach past the viewport, the drag stops where their edge meets the viewport's
// edge; content no larger than the viewport stays with its top (and left) edge where the
// viewport's is. The content's subtree is drawn clipped to the viewport and takes the pointer
// only inside it, so rows scrolled out of view are neither seen nor pressed.
//
// Drags reach it from anything inside it that has no drag handler of its own. Only screen-space
// canvases scroll. The reach is measured from the laid-out rectangles (rows added during a frame
// count from that frame's end) and checked again every LateUpdate, so a list that shrinks pulls
// its content back.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  PLAT_COMPONENT(ScrollRect)

 public:
  Object* content = nullptr;
  Object* viewport = nullptr;
  bool horizontal = false;
  bool vertical = true;

  void Fields(FieldVisitor& f) override {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  // Moves the content by `screenDelta` pixels as far as it may go; returns the move made, in
  // screen pixels. A zero delta only brings the content back within reach.
  glm::vec2 ScrollBy(glm::vec2 screenDelta);
  // The viewport's rectangle on the screen (empty when it has none).
  Rect ViewportScreenRect() const;
  // How far the content has been moved from where the scene placed it, in canvas units.
  glm::vec2 scrollOffset() const { return offset_; }
  bool dragging() const { return dragging_; }

 private:
  glm::vec2 offset_{0.f};
  bool dragging_ = false;
};

}  // namespace plat
