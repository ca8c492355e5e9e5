// The start of a match: the rivals' characters, the four fighters' worn items, the dogs' armour,
// the rivals' nicknames and flags and the start positions, written into the hand-over.
#include <algorithm>
#include <string>
#include <vector>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

constexpr int kKarakterSayisi = 15;
// Nicknames are drawn from the first 1530 entries of the table.
constexpr std::size_t kCekilenNickSayisi = 1530;

// The fixed rival and the range of the random rival (upper bound excluded) by player character.
struct RakipKurali {
  int sabit, altSinir, ustSinir;
};
constexpr RakipKurali kRakipKurallari[kKarakterSayisi] = {
    {1, 0, 4}, {0, 1, 4}, {0, 1, 5}, {0, 1, 5}, {2, 0, 6},  {2, 0, 7},  {3, 0, 8},  {4, 0, 9},
    {5, 0, 10}, {6, 0, 11}, {7, 0, 12}, {8, 0, 13}, {8, 0, 14}, {9, 0, 14}, {9, 0, 13},
};

// The first threshold x lies below picks the item; past the last one, `sonra`.
struct Esik {
  float sinir;
  int item;
};
template <std::size_t N>
int Sec(const Esik (&esikler)[N], float x, int sonra) {
  for (const auto& e : esikler)
    if (x < e.sinir) return e.item;
  return sonra;
}
constexpr Esik kSilahlar[] = {{0, 26}, {40, 27}, {50, 28}, {60, 29}, {70, 23}, {80, 30}, {90, 31}};
constexpr Esik kSapkalar[] = {{55, -1}, {85, 33}, {99, 34}};
constexpr Esik kZirhlar[] = {{60, -1}, {85, 36}, {95, 37}};
constexpr Esik kCantalar[] = {{80, -1}, {85, 39}, {95, 40}};
constexpr Esik kKopekler[] = {{70, -1}, {73, 42}, {75, 43}, {78, 44}, {80, 45}, {84, 46},
                              {88, 47}, {90, 48}, {95, 49}, {98, 50}};

// The ammunition item that fits a rival's weapon. The axe and the grenades use none.
int MermiItemi(int silah) {
  if (silah >= 27 && silah <= 29) return 3;
  if (silah == 30) return 9;
  if (silah == 31 || silah == 32) return 17;
  return -1;
}

}  // namespace

void ArayuzYonetim::DusmanKarakterNumaralariniBelirle() {
  const int p = seciliKarakterNo;
  std::vector<int> liste;
  if (p >= 0 && p < kKarakterSayisi) {
    const RakipKurali& k = kRakipKurallari[p];
    liste = {k.sabit, plat::Random::Range(k.altSinir, k.ustSinir), yzZorluk + 1};
  } else {
    // A character outside the catalogue has no rule: the three rivals come from the repair's
    // own draws, so the hand-over still names three of them.
    liste = {plat::Random::Range(0, 8), plat::Random::Range(0, 8), plat::Random::Range(0, 8)};
  }
  // Repair until a pass changes nothing: a rival that repeats another or the player is drawn
  // again. A rival level outside 0 to 10 in a damaged profile would name no character; such
  // an entry is drawn again too.
  bool degisti = true;
  while (degisti) {
    degisti = false;
    for (std::size_t i = 0; i < liste.size(); ++i)
      for (std::size_t j = 0; j < liste.size(); ++j) {
        if (i == j) continue;
        if (liste[i] == liste[j] || liste[j] == p || liste[j] < 0 || liste[j] >= kKarakterSayisi) {
          liste[j] = plat::Random::Range(0, 8);
          degisti = true;
        }
      }
  }
  Karistir(liste);
  dusmanKarakterNumaralari[0] = p;
  dusmanKarakterKiyafetleri[0] = seciliKarakterKiyafet;
  dusmanKarakterTenRenkleri[0] = seciliKarakterTenRengi;
  for (std::size_t i = 1; i < kOyuncuSayisi; ++i) {
    if (i - 1 < liste.size()) dusmanKarakterNumaralari[i] = liste[i - 1];
    dusmanKarakterKiyafetleri[i] = plat::Random::Range(0, 4);
    dusmanKarakterTenRenkleri[i] = plat::Random::Range(0, 3);
  }
}

void ArayuzYonetim::OyunYonetimineGidecekEnvanterleriOlustur(bool digerOyuncularDa) {
  OyuncuEnvanterSatiriniOlustur();
  if (!digerOyuncularDa) return;
  const float taban = static_cast<float>(std::min(2 * oyunBitirmeSayisi, 30));
  auto cek = [taban] { return taban + plat::Random::Range(-30.f, 70.f); };
  for (std::size_t r = 1; r < kOyuncuSayisi; ++r) {
    auto& satir = statikOyuncuEnvanteri[r];
    for (int slot = 0; slot < 5; ++slot) satir[static_cast<std::size_t>(slot)] = RakipEsyasi(slot, cek());
    // Without a weapon that takes ammunition the rival gets none, whatever an earlier start left.
    satir[5] = RakipEsyasi(5, static_cast<float>(satir[0]));
  }
}

int ArayuzYonetim::RakipEsyasi(int slot, float x) {
  switch (slot) {
    case 0: return Sec(kSilahlar, x, 32);
    case 1: return Sec(kSapkalar, x, 35);
    case 2: return Sec(kZirhlar, x, 38);
    case 3: return Sec(kCantalar, x, 41);
    case 4: return Sec(kKopekler, x, -1);
    case 5: return MermiItemi(static_cast<int>(x));
    default: return -1;
  }
}

void ArayuzYonetim::YuklemeSahneOlustur() {
  auto eleman = [](const auto& liste, std::size_t i) { return i < liste.size() ? liste[i] : nullptr; };
  // 1. The lobby gives way to the four loading avatars.
  Goster(ustParaKutusuGO, false);
  Goster(lobiKapsayici, false);
  Goster(karakterAvatarGO, false);
  Goster(kopekAvatarGO, false);
  for (plat::Object* a : yuklemeSahnesiAvatarlari) Goster(a, true);
  // 2. Everyone's worn items.
  OyunYonetimineGidecekEnvanterleriOlustur(true);
  // 3. and 4. Each fighter drawn and dressed, its dog's armour decided first.
  statikOyuncuKopekZirhlari[0] = oldurulenSonBoss > 1;
  AvatarCiz(eleman(yuklemeSahnesiAvatarlari, 0), seciliKarakterNo, seciliKarakterKiyafet, seciliKarakterTenRengi);
  GiyilmisEnvanterHesapla(eleman(yuklemeSahnesiAvatarlari, 0), seciliKarakterKiyafet, seciliKarakterTenRengi, 0,
                          eleman(yuklemeSahnesiKopekleri, 0), statikOyuncuKopekZirhlari[0]);
  for (std::size_t i = 1; i < kOyuncuSayisi; ++i) {
    statikOyuncuKopekZirhlari[i] = plat::Random::Range(0, 100) < 40;
    AvatarCiz(eleman(yuklemeSahnesiAvatarlari, i), dusmanKarakterNumaralari[i], dusmanKarakterKiyafetleri[i],
              dusmanKarakterTenRenkleri[i]);
    GiyilmisEnvanterHesapla(eleman(yuklemeSahnesiAvatarlari, i), dusmanKarakterKiyafetleri[i],
                            dusmanKarakterTenRenkleri[i], static_cast<int>(i), eleman(yuklemeSahnesiKopekleri, i),
                            statikOyuncuKopekZirhlari[i]);
  }
  // 5. to 7. The plates: the player's own name, the rivals' drawn nicknames and flags.
  auto plakaYaz = [&](std::size_t i, const std::string& metin) {
    plat::Object* plaka = eleman(yuklemeIsimlikleriGO, i);
    if (plaka && !plaka->children().empty()) MetinYaz(plaka->children().front(), metin);
  };
  plakaYaz(0, KarakterDonustur(oyuncuIsim));
  if (fakeNickler.size() >= kCekilenNickSayisi && fakeUlkeler.size() >= kCekilenNickSayisi) {
    for (std::size_t r = 0; r < kRakipSayisi; ++r) {
      const auto e = static_cast<std::size_t>(plat::Random::Range(0, static_cast<int>(kCekilenNickSayisi)));
      secilenFakeNickler[r] = KarakterDonustur(fakeNickler[e]);
      secilenBayraklar[r] = BayrakDondur(fakeUlkeler[e]);
    }
  }
  if (plat::Image* b = eleman(yuklemeBayraklari, 0)) b->SetSprite(oyuncuBayrak);
  for (std::size_t r = 0; r < kRakipSayisi; ++r) {
    plakaYaz(r + 1, secilenFakeNickler[r]);
    if (plat::Image* b = eleman(yuklemeBayraklari, r + 1)) b->SetSprite(secilenBayraklar[r]);
  }
  // 8. The rivals wait hidden until the search finds them.
  for (std::size_t i = 1; i < kOyuncuSayisi; ++i) {
    Goster(eleman(yuklemeIsimlikleriGO, i), false);
    Goster(eleman(yuklemeSahnesiAvatarlari, i), false);
    Goster(eleman(yuklemeSahnesiKopekleri, i), false);
  }
  yuklemeGosterildi = {true, false, false, false};
  // 9.
  BaslangicPozisyonlariniAta();
}

void ArayuzYonetim::BaslangicPozisyonlariniAta() {
  baslangicPozisyonlari = {0, 1, 2, 3};
  for (int n = 0; n < 4; ++n) {
    const int a = plat::Random::Range(1, 4);
    const int b = plat::Random::Range(0, 3);
    std::swap(baslangicPozisyonlari[static_cast<std::size_t>(a)], baslangicPozisyonlari[0]);
    std::swap(baslangicPozisyonlari[static_cast<std::size_t>(b)], baslangicPozisyonlari[3]);
  }
}

}  // namespace game
