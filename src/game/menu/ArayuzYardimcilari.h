#pragma once
// Small switches the menu's windows use on scene objects that may be missing.
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game::arayuz {

inline void Goster(plat::Object* o, bool acik) {
  if (o) o->SetActive(acik);
}

// A button's reaction switched on or off; it stays visible either way.
inline void Etkilesim(plat::Object* o, bool acik) {
  if (auto* b = o ? o->GetComponent<plat::Selectable>() : nullptr) b->interactable = acik;
}

inline void MetinYaz(plat::Object* o, const std::string& metin) {
  if (auto* t = o ? o->GetComponent<plat::Text>() : nullptr) t->SetText(metin);
}

}  // namespace game::arayuz
