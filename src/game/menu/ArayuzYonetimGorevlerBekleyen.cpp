// Quest progress as the match calls it; counting it comes with the quests.
#include "game/menu/ArayuzYonetim.h"

namespace game {

void ArayuzYonetim::GorevlerePuanEkle(int gorevNo, int eklenecekPuan, int bSayisi) {
  (void)gorevNo;
  (void)eklenecekPuan;
  (void)bSayisi;
}

}  // namespace game
