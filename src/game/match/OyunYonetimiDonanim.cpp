// Ground equipment on the island: the free-point search, the five placers and the tent kits, the
// scheduler that works off one pending spawn every 0.3 s, and the clean-up that removes what
// every living fighter has outgrown and dims what only the player has.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/LootKontrol.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace game {

namespace {

constexpr int kSaglikListesi = 20;
constexpr int kBoslukCezasi = -50;  // an exhausted kind waits until the clock has raised it 51 times
constexpr float kKatFarki = 3.2f;   // items on another floor never block a point

// The zero vector means "no point found", so the search and its callers agree on it through this
// test. The limit is on the squared length: anything shorter than 0.00001 counts as zero, and a
// spawn point at the world origin would read as none.
bool Sifir(const plat::Vector3& p) { return glm::dot(p, p) < 1e-10f; }

// Removes every occurrence and keeps the order of the rest; a pointer that is not in the list
// changes nothing.
template <class T>
void Cikar(std::vector<T*>& liste, const T* x) {
  liste.erase(std::remove(liste.begin(), liste.end(), x), liste.end());
}

// Equipment groups the clean-up compares, in the order of the fighter's fields.
enum Grup { kCanta, kSapka, kZirh, kTabanca, kBalta, kSniper, kMakineli, kPompali, kGrupSayisi };

int Seviye(const KarakterKontrolcu& k, int g) {
  switch (g) {
    case kCanta: return k.cantaBoy;
    case kSapka: return k.sapkaBoy;
    case kZirh: return k.zirhBoy;
    case kTabanca: return k.tabancaBoy;
    case kBalta: return k.baltaBoy;
    case kSniper: return k.sniperBoy;
    case kMakineli: return k.makineliBoy;
    default: return k.pompaliBoy;
  }
}

// One row ties an object's full name, "(Clone)" included, to a group and to the level at which
// that item has nothing more to offer. Items without a row, such as ammunition and health, are
// passed over by the clean-up.
struct Esik {
  std::string_view isim;
  int grup;
  int esik;
};

constexpr std::array<Esik, 16> kEsikler = {{
    {"LootCanta0(Clone)", kCanta, 1},          {"LootCanta1(Clone)", kCanta, 2},
    {"LootCanta2(Clone)", kCanta, 3},          {"LootKask0(Clone)", kSapka, 1},
    {"LootKask1(Clone)", kSapka, 2},           {"LootKask2(Clone)", kSapka, 3},
    {"LootZirh0(Clone)", kZirh, 1},            {"LootZirh1(Clone)", kZirh, 2},
    {"LootZirh2(Clone)", kZirh, 3},            {"LootTabanca0(Clone)", kTabanca, 1},
    {"LootTabanca1(Clone)", kTabanca, 2},      {"LootTabanca2(Clone)", kTabanca, 3},
    {"LootBalta(Clone)", kBalta, 1},           {"LootKeskinNisanciTufegi(Clone)", kSniper, 1},
    {"LootMakinaliTufek(Clone)", kMakineli, 1}, {"LootPompali(Clone)", kPompali, 1},
}};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Points

plat::Vector3 OyunYonetimi::DonanimSpawnNoktasiBul(int lootSinif) {
  // The class searched for keeps a wider gap to its own kind. An item 6.5 away blocks the point
  // for its own class (limit 7) but not for another (limit 6); in mode 2 both limits are 3.
  const float ayni = oyunModu == 2 ? 3.f : 7.f;
  const float diger = oyunModu == 2 ? 3.f : 6.f;
  if (donanimSpawnNoktalari.empty()) return plat::Vector3(0.f);
  // Each call tries one point only. The index moves before the read and stays moved when the point
  // is blocked, so the next call tries the next point instead of the same one. With 5 points,
  // index 4 becomes 5 and wraps to 0.
  ++donanimSpawnNoktasiSira;
  if (donanimSpawnNoktasiSira >= static_cast<int>(donanimSpawnNoktalari.size())) donanimSpawnNoktasiSira = 0;
  const plat::Vector3 P = donanimSpawnNoktalari[static_cast<std::size_t>(donanimSpawnNoktasiSira)];
  for (std::size_t c = 0; c < aktifDonanimlar.size(); ++c) {
    const float sinir = static_cast<int>(c) == lootSinif ? ayni : diger;
    for (plat::Object* o : aktifDonanimlar[c]) {
      if (!o) continue;
      const plat::Vector3 q = o->transform().position();
      if (glm::distance(q, P) < sinir && std::abs(q.y - P.y) < kKatFarki) return plat::Vector3(0.f);
    }
  }
  return P;
}

// Looks at up to four tents, going on from where the last call stopped. A tent is free when it has
// no child or its first child is switched off, which works because SaglikCadirSpawnla hangs the
// kit under the tent.
plat::Object* OyunYonetimi::SaglikCadirSpawnNoktasiBul() {
  if (saglikSpawnNoktalariCadir.empty()) return nullptr;
  for (int deneme = 0; deneme < 4; ++deneme) {
    ++saglikCadirSpawnNoktasiSira;
    if (saglikCadirSpawnNoktasiSira >= static_cast<int>(saglikSpawnNoktalariCadir.size())) saglikCadirSpawnNoktasiSira = 0;
    plat::Object* cadir = saglikSpawnNoktalariCadir[static_cast<std::size_t>(saglikCadirSpawnNoktasiSira)];
    if (cadir && (cadir->childCount() == 0 || !cadir->child(0)->activeSelf())) return cadir;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Placing

namespace {

// The order value at `sira` of `siralar` plus `taban`: the sub-pool the next item comes from.
int AltHavuz(const std::vector<int>& siralar, int sira, int taban) {
  // The -1 for an empty list is turned down by DonanimYerlestir. Otherwise, with order {2, 0, 1},
  // sira 4 and taban 8, the index is 4 % 3 = 1 and the result 0 + 8 = 8.
  if (siralar.empty()) return -1;
  return siralar[static_cast<std::size_t>(sira) % siralar.size()] + taban;
}

void SiraIlerlet(const std::vector<int>& siralar, int& sira) {
  ++sira;
  if (sira >= static_cast<int>(siralar.size())) sira = 0;
}

}  // namespace

// Moves the front item of a sub-pool onto the ground. `sayac` is the kind's pending count and
// drops by one only when an item was really placed.
bool OyunYonetimi::DonanimYerlestir(int sinif, int altHavuz, const plat::Vector3& P, int& sayac) {
  if (altHavuz < 0 || altHavuz >= static_cast<int>(donanimHavuzu.size())) return false;
  auto& havuz = donanimHavuzu[static_cast<std::size_t>(altHavuz)];
  if (havuz.empty()) {
    // This overwrites whatever was pending. Without it a kind with an empty pool would stay at 1
    // or more and hold its place in BirikenBirSpawn, keeping the kinds behind it from their turn.
    sayac = kBoslukCezasi;
    return false;
  }
  plat::Object* o = havuz.front();
  havuz.erase(havuz.begin());
  if (!o) return false;
  o->transform().SetPosition(P);
  o->SetActive(true);
  // Two records are kept: varolanDonanimlar is what the clean-up walks, and the class list is what
  // the point search measures distances against. DonanimAlindi has to take the item out of both.
  varolanDonanimlar.push_back(o);
  if (sinif >= 0 && sinif < static_cast<int>(aktifDonanimlar.size())) aktifDonanimlar[static_cast<std::size_t>(sinif)].push_back(o);
  --sayac;
  return true;
}

// Without a free point neither the order nor the count moves, so the same item is tried again at
// the next point. Once a point is found the order advances even if placing fails, so one empty
// sub-pool does not stop the others.
void OyunYonetimi::SiraliDonanimSpawnla(int sinif, const std::vector<int>& siralar, int& sira, int taban, int& sayac) {
  const plat::Vector3 P = DonanimSpawnNoktasiBul(sinif);
  if (Sifir(P)) return;
  DonanimYerlestir(sinif, AltHavuz(siralar, sira, taban), P, sayac);
  SiraIlerlet(siralar, sira);
}

// The bases 0, 8, 11 and 14 must match the layout that DonanimHavuzuOlustur fills, and the first
// argument must match the lootSinif it gives the copies.
void OyunYonetimi::SilahSpawnla() { SiraliDonanimSpawnla(0, silahLootSiralari, cikarilacakSilahLootSira, 0, birikenSilahSpawni); }
void OyunYonetimi::MermiSpawnla() { SiraliDonanimSpawnla(1, mermiLootSiralari, cikarilacakMermiLootSira, 8, birikenMermiSpawni); }
void OyunYonetimi::CantaSpawnla() { SiraliDonanimSpawnla(2, cantaLootSiralari, cikarilacakCantaLootSira, 11, birikenCantaSpawni); }
void OyunYonetimi::ZirhSpawnla() { SiraliDonanimSpawnla(3, zirhLootSiralari, cikarilacakZirhLootSira, 14, birikenZirhSpawni); }

void OyunYonetimi::SaglikSpawnla() {
  // Health has no order list, and an empty pool is found before any point is searched.
  if (donanimHavuzu.size() <= static_cast<std::size_t>(kSaglikListesi)) return;
  if (donanimHavuzu[kSaglikListesi].empty()) {
    birikenSaglikSpawni = kBoslukCezasi;
    return;
  }
  const plat::Vector3 P = DonanimSpawnNoktasiBul(4);
  if (Sifir(P)) return;
  DonanimYerlestir(4, kSaglikListesi, P, birikenSaglikSpawni);
}

// The kit joins varolanDonanimlar but no class list, so it never blocks a ground point. The
// pending count is cleared even when no tent or kit was free.
void OyunYonetimi::SaglikCadirSpawnla() {
  if (plat::Object* cadir = SaglikCadirSpawnNoktasiBul()) {
    if (plat::Object* kit = HavuzdanSaglikCadirAl()) {
      kit->SetParent(cadir, false);
      kit->transform().SetLocalPosition(plat::Vector3(0.f));
      kit->SetActive(true);
      varolanDonanimlar.push_back(kit);
    }
  }
  birikenSaglikCadirSpawni = 0;
}

// Only takes the item off the lists; switching it off is left to the caller, as
// GereksizLootlariTemizle does.
void OyunYonetimi::DonanimAlindi(plat::Object* alinan) {
  if (ogretici) return;
  Cikar(varolanDonanimlar, alinan);
  if (auto* lk = alinan ? alinan->GetComponent<LootKontrol>() : nullptr)
    if (lk->lootSinif >= 0 && lk->lootSinif < static_cast<int>(aktifDonanimlar.size()))
      Cikar(aktifDonanimlar[static_cast<std::size_t>(lk->lootSinif)], alinan);
}

void OyunYonetimi::LootunParlakliginiYokEt(plat::Object* parlakligiAlinacakLoot) {
  auto* lk = parlakligiAlinacakLoot ? parlakligiAlinacakLoot->GetComponent<LootKontrol>() : nullptr;
  if (!lk) return;
  lk->gereksiz = true;
  if (lk->parlaklikEfekt) lk->parlaklikEfekt->SetActive(false);
  if (!lk->efektKapali && lk->gereksizAltlikEfekt) lk->gereksizAltlikEfekt->SetActive(true);
}

// ---------------------------------------------------------------------------------------------
// The scheduler and the clean-up

bool OyunYonetimi::BirikenBirSpawn() {
  // The order of the tests is the priority: with 2 weapons and 5 ammunition pending, weapons are
  // tried until their count falls below 1. True means a kind had its turn, not that something was
  // placed.
  if (birikenSilahSpawni >= 1) {
    SilahSpawnla();
  } else if (birikenMermiSpawni >= 1) {
    MermiSpawnla();
  } else if (birikenCantaSpawni >= 1) {
    CantaSpawnla();
  } else if (birikenSaglikCadirSpawni >= 1) {
    SaglikCadirSpawnla();
    birikenSaglikCadirSpawni = 0;
  } else if (birikenSaglikSpawni >= 1) {
    SaglikSpawnla();
  } else if (birikenZirhSpawni >= 1) {
    ZirhSpawnla();
  } else if (birikenSandikSpawni >= 1) {
    SandikSpawnla();
  } else if (beklenenYaratikSayisi - yaratikSayisi >= 1) {
    YaratikSpawnla(0, 1);
  } else {
    return false;
  }
  return true;
}

plat::Routine OyunYonetimi::BirikenleriSpawnla() {
  for (;;) {
    co_await plat::WaitForSeconds(0.3f);
    BirikenBirSpawn();
    // The end test follows the step, so one last spawn can come after the end.
    if (oyunBitti) co_return;
  }
}

// Returns for each group the level up to which items can be removed, and fills insanSeviyeleri
// with the player's own level, capped at the group's highest. The first controller is taken as the
// player; without one the levels are 0.
std::array<int, 8> OyunYonetimi::GrupEnAzlari(std::array<int, 8>& insanSeviyeleri) const {
  std::array<int, 8> enAz{};
  insanSeviyeleri.fill(0);
  const KarakterKontrolcu* insan = oyuncuKontrolculeri.empty() ? nullptr : oyuncuKontrolculeri.front();
  for (int g = 0; g < kGrupSayisi; ++g) {
    const int tavan = g <= kTabanca ? 3 : 1;
    const int kendi = insan ? Seviye(*insan, g) : 0;
    insanSeviyeleri[static_cast<std::size_t>(g)] = std::min(kendi, tavan);
    // Armour and the long guns wait for every living fighter; the rest only for the player.
    const bool herkes = oyunModu != 2 && (g == kZirh || g == kSniper || g == kMakineli || g == kPompali);
    if (!herkes) {
      enAz[static_cast<std::size_t>(g)] = kendi;
      continue;
    }
    // Example for armour: the player has 3, a dead fighter 1 and a living one 2. The dead one is
    // skipped and the result is 2, so items of threshold 1 and 2 go and the one of threshold 3 is
    // only dimmed. With nobody alive the cap itself stands.
    int m = tavan;
    for (const KarakterKontrolcu* k : oyuncuKontrolculeri)
      if (k && !k->olu) m = std::min(m, Seviye(*k, g));
    enAz[static_cast<std::size_t>(g)] = m;
  }
  return enAz;
}

plat::Routine OyunYonetimi::GereksizLootlariTemizle() {
  std::vector<plat::Object*> anlik;
  for (;;) {
    co_await plat::WaitForSeconds(oyunModu == 2 ? 2.f : 0.5f);
    std::array<int, 8> insanda{};
    const std::array<int, 8> enAz = GrupEnAzlari(insanda);
    co_await plat::NextFrame();
    // The loop works on a copy because DonanimAlindi erases from varolanDonanimlar, and the
    // spawner can add to it while this routine is suspended between items.
    anlik = varolanDonanimlar;
    for (plat::Object* o : anlik) {
      if (!o || o->destroyed()) continue;
      for (const Esik& e : kEsikler) {
        if (o->name() != e.isim) continue;
        const auto g = static_cast<std::size_t>(e.grup);
        if (enAz[g] >= e.esik) {
          DonanimAlindi(o);
          o->SetActive(false);
        } else if (insanda[g] >= e.esik) {
          LootunParlakliginiYokEt(o);
        }
        break;
      }
      // One item per frame spreads the work. The levels were read once before the pass, so a
      // change during it counts from the next pass.
      co_await plat::NextFrame();
    }
    anlik.clear();
  }
}

}  // namespace game
