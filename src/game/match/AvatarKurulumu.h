#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/data/GenelYetenekler.h"
#include "game/data/Kayitlar.h"

// The arithmetic of a fighter's set-up by the match, kept apart from the scene so that each rule
// can be checked on its own: the start loot of the worn items and the character, the behaviour
// traits drawn by dice, the statistics and the new player's support loot.
namespace game {

// One start-loot handout: the fighter takes the piece named `isim` with amount `miktar` (rounds,
// grenades; 0 for a weapon, bag, hat or armour).
struct BaslangicLootu {
  std::string isim;
  int miktar = 0;
  bool operator==(const BaslangicLootu&) const = default;
};

// What a fighter's six worn items, its character and (for the player) its general skills hand
// out at the start, in handout order, and what they change besides.
struct BaslangicLootPlani {
  // Bags, then the grenade sum, then the loadout in slot order, then the character's extras.
  std::vector<BaslangicLootu> yuklemeLootlari;
  // The skills' ammunition and grenades; handed out after the other skills are applied.
  std::vector<BaslangicLootu> yetenekLootlari;
  // Speed crystals in slot order; each multiplies the walk factor.
  std::vector<float> hizCarpanlari;
  // The weapon tier the loadout asks for (3 without a shotgun, rifle or sniper rifle).
  int spawnlanacakMaxSilah = 3;
  // A pistol among the worn items.
  bool tabancaVar = false;
};

// `yetenekler` null: no general skills (a rival, or the player in the tutorial).
BaslangicLootPlani BaslangicLootPlaniHesapla(const std::array<int, 6>& esyalar, const Karakter& karakter,
                                            const GenelYetenekSeviyeleri* yetenekler);

// The traits of one rival, from the seven dice d1 to d7 (each 0 to 99).
struct KarakterOzellikleri {
  bool gozuKara = false, korkak = false, oyuncuyaGozuKara = false, saglikAzalincaKacan = false;
  bool fedai = false, oyuncuyaGorunen = false, isindeGucunde = false;
  bool operator==(const KarakterOzellikleri&) const = default;
};

// `fedai` as passed by the caller; `fedaiVerildi` and `oyuncuyaGorunenVerildi` are the match's and
// turn true when this rival takes the role.
KarakterOzellikleri OzellikleriBelirle(const std::array<int, 7>& zar, int oyunBitirmeSayisi, bool fedai,
                                       bool& fedaiVerildi, bool& oyuncuyaGorunenVerildi);

// The walk factor of a rival (at rival level `zorlukDuzeyi`) or of the player.
float YurumeHizKatsayisi(const Karakter& k, bool yapayZeka, int zorlukDuzeyi);
// The damage factor of a rival (at rival level `zorlukDuzeyi` and difficulty 0 to 4) or of the player.
float SeviyeHasarCarpani(const Karakter& k, bool yapayZeka, int zorlukDuzeyi, int oyunZorlugu);
// A health value as the overhead bar shows it: rounded half to even.
std::string SaglikMetni(float saglik);

// Applies skills 0 to 7, 9 and 11 in index order (the others are not statistics) to `d`, the
// fighter or anything with its fields of the same names: the damage percentages become level +
// 100, speed scales the walk factor by level / 200, health the maximum by level / 100, and the
// critical chance grows by the level.
template <class Savasci>
void GenelYetenekleriUygula(const GenelYetenekSeviyeleri& s, Savasci& d) {
  const auto hasar = [](int seviye, float& deger) {
    if (seviye >= 1) deger = static_cast<float>(seviye) + 100.f;
  };
  hasar(s[0], d.yumrukHasarKatsayisi);
  hasar(s[1], d.baltaHasarKatsayisi);
  hasar(s[2], d.tabancaHasarKatsayisi);
  hasar(s[3], d.tufekHasarKatsayisi);
  hasar(s[4], d.sniperHasarKatsayisi);
  hasar(s[5], d.bombaHasarKatsayisi);
  if (s[6] >= 1) d.yurumeHizKatsayisi += d.yurumeHizKatsayisi * static_cast<float>(s[6]) / 200.f;
  if (s[7] >= 1) d.maxSaglik += d.maxSaglik * static_cast<float>(s[7]) / 100.f;
  hasar(s[9], d.pompaliHasarKatsayisi);
  if (s[11] >= 1) d.kritikSansi += static_cast<float>(s[11]);
}

// One support item for a new player, laid ahead of the player.
struct DestekLootu {
  bool silah = false;  // a weapon template, else ammunition template 0
  int sablon = 0;      // the template's index
  float mesafe = 0.f;  // ahead of the player, in metres
  int mermi = 0;       // rounds of the ammunition
};
// Nothing once `oyunBitirmeSayisi` exceeds 9; no pistol when the player wears one.
std::vector<DestekLootu> DestekLootuPlani(int oyunBitirmeSayisi, bool tabancaVar);

}  // namespace game
