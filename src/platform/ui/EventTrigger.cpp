#include "platform/ui/EventTrigger.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void EventTrigger::Awake() {
  EnsureRectTransform(object());
  onPointerDown.WarnProblems(object(), "onPointerDown");
  onPointerUp.WarnProblems(object(), "onPointerUp");
  onBeginDrag.WarnProblems(object(), "onBeginDrag");
  onDrag.WarnProblems(object(), "onDrag");
  onEndDrag.WarnProblems(object(), "onEndDrag");
  onDrop.WarnProblems(object(), "onDrop");
}

}  // namespace plat
