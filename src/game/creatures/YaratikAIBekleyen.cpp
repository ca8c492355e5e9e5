// Operations of the creature that its attack code fills in. Until then each does the least the
// behaviour loop needs: the sky-dropper's roof check ends at once and boss 2's bomb only sits where
// it was readied.
#include "game/creatures/YaratikAI.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Object.h"

namespace game {

void YaratikAI::BossBombasiniBuyut(plat::Object* bomba, const plat::Vector3& yer) {
  (void)bomba;
  (void)yer;
}

plat::Routine YaratikAI::GoktenIndirciCatiKontrol() { co_return; }

}  // namespace game
