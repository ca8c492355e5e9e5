/*
 * Makes sure the trigger's object has a rectangle when it wakes.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void EventTrigger::Awake() {
  EnsureRectTransform(object());
}

}  // namespace plat
