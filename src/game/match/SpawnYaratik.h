#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace game {

// On each creature spawn marker: the creature kinds (indices into the match's creature template
// list) that may appear there. No behaviour of its own; the match reads it once and destroys the
// marker.
class SpawnYaratik : public plat::Component {
  PLAT_COMPONENT(SpawnYaratik)

 public:
  void Fields(plat::FieldVisitor& f) override { f("CikabilecekYaratiklar", CikabilecekYaratiklar); }
  std::vector<int> CikabilecekYaratiklar;
};

}  // namespace game
