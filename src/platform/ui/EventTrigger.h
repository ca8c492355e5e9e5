#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

// Pointer events bound from scene data, in the call syntax of a button's click (UIEvent): the
// fields "<event>Targets" and "<event>Calls" for onPointerDown, onPointerUp, onPointerClick,
// onBeginDrag, onDrag, onEndDrag and onDrop. A call's "*" argument passes nothing (zero).
//
// The object takes only the events it binds (calls or listeners), so a trigger that binds press
// and release does not become a drag source, and one that binds nothing stops nothing: an event
// it does not bind goes on to the parents as if the trigger were not there. Delivery is that of
// any handler: down and drop bubble up to it, up goes to it when it took the down, the drag
// events when it is the drag source found at the press.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
  PLAT_COMPONENT(EventTrigger)

 public:
  UIEvent onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag, onDrop;

  void Fields(FieldVisitor& f) override {
    f("onPointerDownTargets", onPointerDown.targets);
    f("onPointerDownCalls", onPointerDown.calls);
    f("onPointerUpTargets", onPointerUp.targets);
    f("onPointerUpCalls", onPointerUp.calls);
    f("onPointerClickTargets", onPointerClick.targets);
    f("onPointerClickCalls", onPointerClick.calls);
    f("onBeginDragTargets", onBeginDrag.targets);
    f("onBeginDragCalls", onBeginDrag.calls);
    f("onDragTargets", onDrag.targets);
    f("onDragCalls", onDrag.calls);
    f("onEndDragTargets", onEndDrag.targets);
    f("onEndDragCalls", onEndDrag.calls);
    f("onDropTargets", onDrop.targets);
    f("onDropCalls", onDrop.calls);
  }

  void Awake() override;

  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
  void OnBeginDrag(PointerEventData&) override { onBeginDrag.Invoke(); }
  void OnDrag(PointerEventData&) override { onDrag.Invoke(); }
  void OnEndDrag(PointerEventData&) override { onEndDrag.Invoke(); }
  void OnDrop(PointerEventData&) override { onDrop.Invoke(); }

  // Whether the trigger takes the events of handler interface I (it binds something for them).
  template <class I>
  bool Takes() const {
    return Bound(EventFor(static_cast<const I*>(nullptr)));
  }

 private:
  static bool Bound(const UIEvent& e) { return e.callCount() > 0 || e.listenerCount() > 0; }
  const UIEvent& EventFor(const IPointerDownHandler*) const { return onPointerDown; }
  const UIEvent& EventFor(const IPointerUpHandler*) const { return onPointerUp; }
  const UIEvent& EventFor(const IPointerClickHandler*) const { return onPointerClick; }
  const UIEvent& EventFor(const IBeginDragHandler*) const { return onBeginDrag; }
  const UIEvent& EventFor(const IDragHandler*) const { return onDrag; }
  const UIEvent& EventFor(const IEndDragHandler*) const { return onEndDrag; }
  const UIEvent& EventFor(const IDropHandler*) const { return onDrop; }
};

}  // namespace plat
