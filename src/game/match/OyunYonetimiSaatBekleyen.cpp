// Operations the clock and the end of a match call that belong to other parts of the match: the
// end screens (nothing until they come) and the timed close of the kill-the-creatures help window.
#include "game/match/OyunYonetimi.h"
#include "platform/core/Object.h"

namespace game {

plat::Routine OyunYonetimi::BekleBitisEkraniCikar() { co_return; }

plat::Routine OyunYonetimi::BekleBossBitisEkraniCikar() { co_return; }

plat::Routine OyunYonetimi::BekleYaratiklariOldurAciklamaKapat() {
  co_await plat::WaitForSeconds(10.f);
  if (YaratiklariOldurAciklama) YaratiklariOldurAciklama->SetActive(false);
}

}  // namespace game
