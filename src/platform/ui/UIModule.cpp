/*
 * Registers the user interface's component types with a registry and creates the system object
 * that goes with them.
 */
#include "platform/ui/UIModule.h"

#include "platform/data/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace plat {

// Fills the registry it is handed, not the global one, so the caller decides where the types go.
void RegisterUIComponents(ComponentRegistry& reg) {
  reg.Register<RectTransform>();
  reg.Register<Canvas>();
  reg.Register<CanvasGroup>();
  reg.Register<Image>();
  reg.Register<Text>();
  reg.Register<Button>();
  reg.Register<Toggle>();
  reg.Register<ToggleGroup>();
  reg.Register<Slider>();
  reg.Register<InputField>();
  reg.Register<GridLayoutGroup>();
  reg.Register<ScrollRect>();
  reg.Register<Joystick>();
  reg.Register<EventTrigger>();
  reg.Register<KeyShortcut>();
}

// The caller owns the new system; returning the base type keeps UISystem out of the header.
std::unique_ptr<EngineSystem> MakeUISystem() { return std::make_unique<UISystem>(); }

}  // namespace plat
