#pragma once
// Small switches on scene objects that a scene may leave out: each does nothing on a missing one.
#include <string>
#include <utility>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

inline void Goster(plat::Object* o, bool acik) {
  if (o) o->SetActive(acik);
}

inline void Yaz(plat::Text* t, std::string metin) {
  if (t) t->SetText(std::move(metin));
}

// The text on the object's own Text component.
inline void MetinYaz(plat::Object* o, std::string metin) {
  Yaz(o ? o->GetComponent<plat::Text>() : nullptr, std::move(metin));
}

// A button's reaction switched on or off; it stays visible either way.
inline void Etkilesim(plat::Object* o, bool acik) {
  if (auto* b = o ? o->GetComponent<plat::Selectable>() : nullptr) b->interactable = acik;
}

}  // namespace game
