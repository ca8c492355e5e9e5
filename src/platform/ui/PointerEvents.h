#pragma once
#include <glm/vec2.hpp>

namespace plat {

class Object;
class EventSystem;

// One pointer event as a handler sees it. Positions are screen pixels, origin at the lower left.
// The object pointers are valid during the call only.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};          // since this pointer's previous event
  glm::vec2 pressPosition{0.f};  // where it went down
  Object* objectUnderPointer = nullptr;
  Object* pointerPress = nullptr;     // the object that took the press
  Object* rawPointerPress = nullptr;  // the object hit by the press
  // The object being dragged. A begin-drag handler may set it to null to refuse the drag: no
  // drag, drop or end-drag event follows for this press.
  Object* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  EventSystem* eventSystem = nullptr;
};

// Components receive pointer events by implementing these. An event goes to the enabled
// handlers of an active object only. Down, click and drop bubble: from the object under the
// pointer up through its parents to the first object with a handler, whose handlers all get it.
// Up goes to the object that took the down; begin drag, drag and end drag to the drag source,
// found at the press by the same bubbling.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};

}  // namespace plat
