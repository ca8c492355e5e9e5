// Pending: the parts of the quests that chests, the shop and the wheel call, until their own code
// brings them. The window only opens.
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"

namespace game {

void ArayuzYonetim::GorevlerePuanEkle(int, int, int) {}
void ArayuzYonetim::GorevMetinleriniPrefeYaz() {}
void ArayuzYonetim::GorevAlramlariniGuncelle() {}

void ArayuzYonetim::AnaMenuGorevlerTiklandi() {
  if (gorevlerPencereGO) gorevlerPencereGO->SetActive(true);
}

}  // namespace game
