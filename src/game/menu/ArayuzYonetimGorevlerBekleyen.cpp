// Quest progress as the match calls it; counting it comes with the quests. Until then the call
// is only recorded.
#include "game/menu/ArayuzYonetim.h"

namespace game {

void ArayuzYonetim::GorevlerePuanEkle(int gorevNo, int eklenecekPuan, int bSayisi) {
  gorevPuanKaydi.push_back({gorevNo, eklenecekPuan, bSayisi});
}

}  // namespace game
