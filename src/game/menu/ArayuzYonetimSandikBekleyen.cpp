// Pending: the parts of the wheel and the skills that chests and the shop call, until
// their own code brings them. The windows only open.
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"

namespace game {

void ArayuzYonetim::CarkiFelekPencereAc() {
  if (carkifelekPencereGO) carkifelekPencereGO->SetActive(true);
}

void ArayuzYonetim::YeteneklerPenceresiAc() {
  if (yeteneklerPenceresiGO) yeteneklerPenceresiGO->SetActive(true);
}

}  // namespace game
