#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class ArayuzYonetim;

// The inventory's trash: an item dropped on it waits, switched off, for the delete question.
class EnvanterCopKutusu : public plat::Component, public plat::IDropHandler {
  PLAT_COMPONENT(EnvanterCopKutusu)

 public:
  ArayuzYonetim* arayuzScript = nullptr;
  void Fields(plat::FieldVisitor& f) override;
  void OnDrop(plat::PointerEventData& e) override;
};

}  // namespace game
