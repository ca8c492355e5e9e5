/*
 * Walks the active scene's objects and lists those a pointer can use. An object is taken when it
 * is active in the hierarchy, has an enabled press or click handler and has a screen centre. That
 * centre is raycast as it stands to see what a press would land on, and is converted by the window
 * just for the written position.
 */
#include "platform/desktop/ScreenReport.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/desktop/Desktop.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace plat::desktop {
namespace {

// Whether the object takes presses or clicks itself (an enabled handler on it).
bool TakesPointer(const Object& o, bool& interactable) {
  bool takes = false;
  interactable = true;
  // Disabled components count for neither answer, and one enabled Selectable that is switched off
  // is enough to clear interactable.
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (dynamic_cast<const IPointerDownHandler*>(c.get()) || dynamic_cast<const IPointerClickHandler*>(c.get()))
      takes = true;
    if (const auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->interactable) interactable = false;
  }
  return takes;
}

// A hit on a child, such as a label inside a button, counts as reaching the control; a null hit
// gives false.
bool IsSelfOrBelow(const Object* hit, const Object* o) {
  for (const Object* p = hit; p; p = p->parent())
    if (p == o) return true;
  return false;
}

ReportValue Pair(float a, float b) {
  ReportValue v = ReportValue::Array();
  v.Push(static_cast<int>(std::lround(a)));
  v.Push(static_cast<int>(std::lround(b)));
  return v;
}

}  // namespace

ReportValue ScreenSection(const Window& window) {
  ReportValue section = ReportValue::Object();
  const glm::vec2 corner = window.ScreenToWindow(glm::vec2(window.drawableSize().x, 0.f));
  section.Set("window", Pair(corner.x, corner.y));
  ReportValue controls = ReportValue::Object();
  Scene* scene = Engine::Get().activeScene();
  EventSystem* events = EventSystem::Current();
  if (scene && events) {
    std::unordered_set<std::string> seen;
    scene->ForEachObject([&](Object& o) {
      if (!o.activeInHierarchy() || seen.count(o.name())) return;
      bool interactable = true;
      if (!TakesPointer(o, interactable)) return;
      const auto centre = events->ScreenCenterOf(&o);
      if (!centre) return;
      // The name is taken here, after the tests, so an object that fails one leaves its name free
      // for a later namesake.
      seen.insert(o.name());
      const glm::vec2 at = window.ScreenToWindow(*centre);
      ReportValue entry = ReportValue::Object();
      entry.Set("at", Pair(at.x, at.y));
      entry.Set("hit", IsSelfOrBelow(events->Raycast(*centre), &o));
      entry.Set("interactable", interactable);
      controls.Set(o.name(), std::move(entry));
    });
  }
  section.Set("controls", std::move(controls));
  return section;
}

}  // namespace plat::desktop
