// The least of the match's notices of a creature's death and of a fighter's points until the
// spawning, the ranking and the boss phase land: points go to the fighter's slot by name (not in
// the tutorial), a dead creature leaves the live lists and the fighters' targets, and a boss's
// death ends the match.
#include <algorithm>

#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"

namespace game {

void OyunYonetimi::OyuncuyaPuanEkle(const std::string& oyuncuAdi, int puan) {
  if (ogretici) return;
  constexpr const char* kIsimler[kOyuncuSayisi] = {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2",
                                                  "DusmanKarakter3"};
  for (int i = 0; i < kOyuncuSayisi; ++i)
    if (oyuncuAdi == kIsimler[i]) oyuncuPuanlari[static_cast<std::size_t>(i)] += puan;
}

void OyunYonetimi::YaratikOldu(plat::Object* olenYaratik, plat::Object* olduren, bool spawned) {
  (void)olduren;
  if (ogretici) return;
  if (!spawned) ++olenYaratikSayisi;
  std::erase(aktifYaratiklar, olenYaratik);
  for (KarakterKontrolcu* k : oyuncuKontrolculeri) {
    if (!k) continue;
    std::erase(k->vurulabilecekler, olenYaratik);
    if (k->vurulacakRakip == olenYaratik) k->vurulacakRakip = nullptr;
  }
}

void OyunYonetimi::BossOldu() { oyunBitti = true; }

}  // namespace game
