/*
 * Computes a fighter's set-up as plain values, without touching the scene. Worn items, character
 * extras and skills become lists of loot to hand out, while dice become behaviour traits. The
 * remaining functions give walk and damage factors, the health text and the support loot. The
 * trait draw is the one function here that writes state shared between calls, through its two role
 * flags, so the order in which rivals are drawn matters.
 */
#include "game/match/AvatarKurulumu.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr const char* kTabancaMermisi = "Pistol_Ammo_Pile_01";
constexpr const char* kPompaliMermisi = "Shotgun_Ammo_Pile_01";
constexpr const char* kTufekMermisi = "Bullet_Ammo_Pile_01";
constexpr const char* kBomba = "SM_Wep_Grenade_01";

// The one-piece items 26 to 38, by item number.
constexpr std::array<const char*, 13> kTekParcalar = {
    "SM_Wep_Fireaxe_01",       "SM_Wep_Revolver_Snub_01",       "SM_Wep_Pistol_Revolver_01",
    "SM_Wep_Pistol_Heavy_01",  "SM_Wep_Shotgun_01",             "SM_Wep_Rifle_Assault_01",
    "SM_Wep_Sniper_01",        "SM_Chr_Attach_Hat_Cap_01",      "SM_Chr_Attach_Hat_Football_01",
    "SM_Char_Attach_Hat_Helmet_02_A", "SM_PickUp_Armor_01",     "SM_PickUp_Armor_02",
    "SM_PickUp_Armor_03"};
constexpr std::array<float, 4> kHizKristalleri = {1.08f, 1.1f, 1.11f, 1.13f};

void Ekle(std::vector<BaslangicLootu>& l, const char* isim, int miktar) { l.push_back({isim, miktar}); }

}  // namespace

BaslangicLootPlani BaslangicLootPlaniHesapla(const std::array<int, 6>& esyalar, const Karakter& karakter,
                                            const GenelYetenekSeviyeleri* yetenekler) {
  BaslangicLootPlani p;
  // First pass: bags at once, so their slots exist when the weapons come; grenades summed.
  int bombaToplami = 0;
  for (int e : esyalar) {
    // Items 21 to 25 stand for 1, 2, 4, 8 and 16 grenades; wearing 21 and 23 gives a single
    // handout of 1 + 4 = 5.
    if (e >= 21 && e <= 25) bombaToplami += 1 << (e - 21);
    if (e >= 39 && e <= 41) p.yuklemeLootlari.push_back({"SM_PickUp_Bag_0" + std::to_string(e - 38), 0});
  }
  if (bombaToplami >= 1) Ekle(p.yuklemeLootlari, kBomba, bombaToplami);

  // Second pass, in slot order.
  for (int e : esyalar) {
    // Three ammunition kinds of seven items each, where the place within the seven sets the amount
    // as a power of two: item 9 is shotgun ammunition with 9 % 7 = 2, so 4 rounds, and item 20 is
    // rifle ammunition with 64.
    if (e >= 0 && e <= 20) {
      const char* isim = e <= 6 ? kTabancaMermisi : e <= 13 ? kPompaliMermisi : kTufekMermisi;
      Ekle(p.yuklemeLootlari, isim, 1 << (e % 7));
    } else if (e >= 26 && e <= 38) {
      Ekle(p.yuklemeLootlari, kTekParcalar[static_cast<std::size_t>(e - 26)], 0);
      if (e >= 27 && e <= 29) p.tabancaVar = true;
      // The maximum keeps the highest tier whatever the slot order: a sniper rifle followed by a
      // shotgun still leaves 7.
      if (e == 30) p.spawnlanacakMaxSilah = std::max(p.spawnlanacakMaxSilah, 4);
      if (e == 31) p.spawnlanacakMaxSilah = std::max(p.spawnlanacakMaxSilah, 6);
      if (e == 32) p.spawnlanacakMaxSilah = std::max(p.spawnlanacakMaxSilah, 7);
    } else if (e >= 54 && e <= 57) {
      p.hizCarpanlari.push_back(kHizKristalleri[static_cast<std::size_t>(e - 54)]);
    }
  }

  // The character's extras.
  if (karakter.ekstraTabancaMermisi >= 1) Ekle(p.yuklemeLootlari, kTabancaMermisi, karakter.ekstraTabancaMermisi);
  if (karakter.ekstraTufekMermisi >= 1) Ekle(p.yuklemeLootlari, kTufekMermisi, karakter.ekstraTufekMermisi);
  if (karakter.ekstraPompaliMermisi >= 1) Ekle(p.yuklemeLootlari, kPompaliMermisi, karakter.ekstraPompaliMermisi);
  if (karakter.ekstraBomba >= 1) Ekle(p.yuklemeLootlari, kBomba, karakter.ekstraBomba);

  // Skills 12 to 15.
  if (yetenekler) {
    // The order here must follow the skill indices: 12 pistol, 13 rifle, 14 shotgun, 15 grenades.
    // It differs from the order of the character's extras above.
    constexpr std::array<const char*, 4> kYetenekLootlari = {kTabancaMermisi, kTufekMermisi, kPompaliMermisi, kBomba};
    for (std::size_t i = 0; i < kYetenekLootlari.size(); ++i) {
      const int seviye = (*yetenekler)[12 + i];
      if (seviye >= 1) Ekle(p.yetenekLootlari, kYetenekLootlari[i], seviye);
    }
  }
  return p;
}

// Draws the traits in order of precedence, so an early return shuts out the later ones. The dice
// run from 0 to 99, so a test such as zar[0] <= 9 passes for 10 values in 100.
KarakterOzellikleri OzellikleriBelirle(const std::array<int, 7>& zar, int oyunBitirmeSayisi, bool fedai,
                                       bool& fedaiVerildi, bool& oyuncuyaGorunenVerildi) {
  KarakterOzellikleri o;
  o.fedai = fedai;
  // This trait stands alone: neither match-wide role is used up, and only a fedai passed in by the
  // caller can accompany it.
  if (zar[0] <= 9 && oyunBitirmeSayisi >= 4) {
    o.gozuKara = true;
    return o;
  }
  if (zar[1] <= 21) {
    o.korkak = true;
  } else {
    o.oyuncuyaGozuKara = zar[2] <= 9 && oyunBitirmeSayisi >= 4;
    o.saglikAzalincaKacan = zar[3] <= 49;
  }
  // Needs a rival without any of the three traits above. Setting the shared flag stops later
  // rivals from drawing the role, though the caller can still pass it in.
  if (!fedaiVerildi && !o.oyuncuyaGozuKara && !o.korkak && !o.saglikAzalincaKacan && zar[4] <= 14) {
    fedaiVerildi = true;
    o.fedai = true;
    return o;
  }
  // A rival with saglikAzalincaKacan passes this line, so that trait can be combined with the two
  // below.
  if (o.fedai || o.oyuncuyaGozuKara || o.korkak) return o;
  if (zar[5] <= 59 && !oyuncuyaGorunenVerildi) {
    oyuncuyaGorunenVerildi = true;
    o.oyuncuyaGorunen = true;
  }
  if (zar[6] <= 39 || oyunBitirmeSayisi <= 2) o.isindeGucunde = true;
  return o;
}

// A rival at level 5 with hareketHizi 50 gets (5 * 0.6 + 50) * 0.016 = 0.848, while a player with
// 50 and no extra gets 1.0. The extra speed counts for the player only.
float YurumeHizKatsayisi(const Karakter& k, bool yapayZeka, int zorlukDuzeyi) {
  if (yapayZeka) return (static_cast<float>(zorlukDuzeyi) * 0.6f + static_cast<float>(k.hareketHizi)) * 0.016f;
  return static_cast<float>(k.hareketHizi + k.ekstraHareketHizi) * 0.02f;
}

// A rival at level 5, difficulty 1 and hasar 50 gets (5 * 2.3 * (2 * 2.5) + 50) / 50 = 2.15. A
// player with hasar 50 and no extra gets 1.
float SeviyeHasarCarpani(const Karakter& k, bool yapayZeka, int zorlukDuzeyi, int oyunZorlugu) {
  if (yapayZeka)
    return (static_cast<float>(zorlukDuzeyi) * 2.3f * (static_cast<float>(oyunZorlugu + 1) * 2.5f) +
            static_cast<float>(k.hasar)) /
           50.f;
  return static_cast<float>(k.hasar + k.ekstraHasar) / 50.f;
}

std::string SaglikMetni(float saglik) {
  // Ties go to the even neighbour, whatever the process's rounding mode.
  const double taban = std::floor(static_cast<double>(saglik));
  const double kesir = static_cast<double>(saglik) - taban;
  double sonuc = taban;
  // A tie moves up only from an odd floor: 2.5 stays at 2 and 3.5 becomes 4.
  if (kesir > 0.5 || (kesir == 0.5 && std::fmod(taban, 2.0) != 0.0)) sonuc = taban + 1.0;
  return std::to_string(static_cast<long long>(sonuc));
}

// The more games finished, the farther and smaller the help. For n = 2 without a pistol, weapon
// template 2 lies at 3.0 and 26 rounds at about 5.47; with a pistol worn, only the rounds are
// laid, 2 nearer. At n = 9 the rounds are down to 12.
std::vector<DestekLootu> DestekLootuPlani(int n, bool tabancaVar) {
  std::vector<DestekLootu> l;
  if (n > 9) return l;
  const float nf = static_cast<float>(n);
  if (!tabancaVar) l.push_back({true, n <= 3 ? 2 : 1, nf * 0.25f + 2.5f, 0});
  l.push_back({false, 0, nf / 3.f + (tabancaVar ? 2.8f : 4.8f), 30 - 2 * n});
  return l;
}

}  // namespace game
