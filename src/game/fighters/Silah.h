#pragma once
#include <string>

namespace game {

// One row of a fighter's weapon table (indexed by weapon number: 0 sniper rifle, 1 assault
// rifle, 2 axe, 3 grenade, 4 empty, 5 shotgun, 6 revolver, 7 heavy pistol, 8 snub revolver,
// 20 fist). The table's rows and their values come with the weapons.
struct Silah {
  std::string isim;
  int sarjorKapasite = 0;
  int sarjordekiMermiSayisi = 0;
  int sarjorMermiTuru = 0;
  float atesEtmeHizi = 0.f;
  float sarjorDoldurmaSure = 0.f;
  float hasar = 0.f;
  int tur = 0;
  float menzil = 0.f;
  int mermiTuru = 0;
  float bosVurusMenzil = 0.f;
  float bosVurusHasar = 0.f;
  float mermiItmeKatsayisi = 0.f;
  float dondurmaSansiKatsayisi = 0.f;
  float zehirMiktariKatsayisi = 0.f;
  float kameraZoomKatsayisi = 0.f;
};

}  // namespace game
