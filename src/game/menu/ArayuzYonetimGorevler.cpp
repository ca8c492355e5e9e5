// The daily and weekly quest lines: making new ones, counting progress into them (also from the
// match, through the static call), renewing them by the server's clock and the badges that count
// the rewards ready to be taken.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "game/menu/GorevSatiri.h"
#include "game/web/WebServis.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

constexpr const char* kGunlukAnahtar = "GunlukGorevler";
constexpr const char* kHaftalikAnahtar = "HaftalikGorevler";
constexpr const char* kGunlukBitisAnahtar = "GunlukGorevBitisTarihi";
constexpr const char* kHaftalikBitisAnahtar = "HaftalikGorevBitisTarihi";
constexpr int64_t kGunSaniye = 86400;
constexpr int64_t kHaftaSaniye = 604800;

// nearest(x × 1.5), ties to even, on the single-precision product.
int BucukKatYuvarla(int x) { return static_cast<int>(std::nearbyint(static_cast<float>(x) * 1.5f)); }

// Removes and returns a uniformly drawn entry of the pool.
int HavuzdanCek(std::vector<int>& havuz) {
  const int i = plat::Random::Range(0, static_cast<int>(havuz.size()));
  const int tur = havuz[static_cast<std::size_t>(i)];
  havuz.erase(havuz.begin() + i);
  return tur;
}

int GunlukHedef(int tur) {
  using plat::Random;
  switch (tur) {
    case 0: case 8: return Random::Range(1, 3);
    case 1: case 7: return Random::Range(1, 4);
    case 3: case 9: return Random::Range(3, 6);
    case 4: return BucukKatYuvarla(Random::Range(100, 200));
    case 5: return BucukKatYuvarla(Random::Range(30, 40));
    case 6: return Random::Range(2, 6);
    case 10: return BucukKatYuvarla(Random::Range(5, 10));
    default: return 1;
  }
}

int HaftalikHedef(int tur) {
  using plat::Random;
  switch (tur) {
    case 6: return Random::Range(10, 15);
    case 11: case 12: case 13: return BucukKatYuvarla(Random::Range(50, 70));
    case 14: return BucukKatYuvarla(Random::Range(50, 60));
    case 15: return Random::Range(50, 70);
    case 16: return Random::Range(150, 250);
    case 17: return Random::Range(30, 40);
    case 18: return 4;
    default: return 1;
  }
}

// A kind of the weakest tier, drawn from the catalogue in its order.
int BirinciKatmanYaratik() {
  std::vector<int> numaralar;
  for (const RakipYaratik& y : ArayuzYonetim::yaratiklarList)
    if (y.tier == 1) numaralar.push_back(y.numara);
  if (numaralar.empty()) return 0;
  return numaralar[static_cast<std::size_t>(plat::Random::Range(0, static_cast<int>(numaralar.size())))];
}

// The four quests of `turler`, drawn in order: target, then (type 6) the creature, then reward.
std::string ListeOlustur(const std::vector<int>& turler, bool haftalik) {
  auto& sec = plat::prefs::Secure();
  GorevSatiri satir;
  for (int i = 0; i < GorevSatiri::kGirdiSayisi; ++i) {
    // Four keys of an old save; nothing reads them.
    sec.DeleteKey("GunlukGorev" + std::to_string(i));
    GorevGirdisi& g = satir.girdiler[static_cast<std::size_t>(i)];
    g.gorevNo = turler[static_cast<std::size_t>(i)];
    g.hedef = haftalik ? HaftalikHedef(g.gorevNo) : GunlukHedef(g.gorevNo);
    g.gorevAltNum = g.gorevNo == 6 ? BirinciKatmanYaratik() : 0;
    const int taban = haftalik ? plat::Random::Range(100, 300) : plat::Random::Range(25, 30);
    const int m = BucukKatYuvarla(taban) * (haftalik ? 3 : 4);
    g.odulMiktari = m - m % 50;
  }
  return satir.Yaz();
}

// Progress into the first unfinished quest of the type (and creature kind for type 6).
bool Ilerlet(GorevSatiri& satir, int gorevNo, int eklenecekPuan, int bSayisi) {
  GorevGirdisi* g = satir.Bul(gorevNo, [&](const GorevGirdisi& x) {
    return x.ilerleme < x.hedef && (gorevNo != 6 || x.gorevAltNum == bSayisi);
  });
  if (!g) return false;
  const int64_t yeni = static_cast<int64_t>(g->ilerleme) + eklenecekPuan;
  g->ilerleme = static_cast<int>(std::clamp<int64_t>(yeni, 0, g->hedef));
  return true;
}

// Game seconds, rounded to whole seconds with ties to even.
int64_t OyunSaniyesi() { return static_cast<int64_t>(std::nearbyint(static_cast<double>(plat::Time::time))); }

// now + (expiry − server time), kept within 64 bits.
int64_t OyunZamaninaCevir(int64_t bitis, int64_t sunucuSaati) {
  int64_t fark = 0, sonuc = 0;
  if (__builtin_sub_overflow(bitis, sunucuSaati, &fark))
    return bitis > sunucuSaati ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  if (__builtin_add_overflow(OyunSaniyesi(), fark, &sonuc))
    return fark > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sonuc;
}

void MetinYaz(plat::Text* t, int sayi) {
  if (t) t->SetText(std::to_string(sayi));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// New lists

void ArayuzYonetim::GunlukGorevGuncelle() {
  if (!yaratikListesiOlusturuldu) YaratikListesiniOlustur();
  std::vector<int> havuz = {0, 1, 3, 4, 5, 7, 8, 9, 10};
  std::vector<int> turler;
  turler.push_back(HavuzdanCek(havuz));
  turler.push_back(HavuzdanCek(havuz));
  turler.push_back(6);
  turler.push_back(HavuzdanCek(havuz));
  const std::string satir = ListeOlustur(turler, false);
  auto& sec = plat::prefs::Secure();
  sec.SetString(kGunlukAnahtar, satir);
  sec.SetBool("GunlukGorevHepsiAlindi", false);
  gunlukGorevStringi = satir;
}

void ArayuzYonetim::HaftalikGorevGuncelle() {
  if (!yaratikListesiOlusturuldu) YaratikListesiniOlustur();
  std::vector<int> havuz = {11, 12, 13, 14, 15, 16, 17};
  std::vector<int> turler;
  turler.push_back(HavuzdanCek(havuz));
  turler.push_back(HavuzdanCek(havuz));
  turler.push_back(6);
  turler.push_back(18);
  const std::string satir = ListeOlustur(turler, true);
  auto& sec = plat::prefs::Secure();
  sec.SetString(kHaftalikAnahtar, satir);
  sec.SetBool("HaftalikGorevHepsiAlindi", false);
  haftalikGorevStringi = satir;
}

// ---------------------------------------------------------------------------------------------
// Progress

void ArayuzYonetim::GorevlerePuanEkle(int gorevNo, int eklenecekPuan, int bSayisi) {
  // Without a daily line (or with a broken one) nothing counts, the weekly line neither.
  if (gunlukGorevStringi.size() < 5) return;
  std::optional<GorevSatiri> gunluk = GorevSatiri::Coz(gunlukGorevStringi);
  if (!gunluk) return;
  if (Ilerlet(*gunluk, gorevNo, eklenecekPuan, bSayisi)) {
    gunlukGorevStringi = gunluk->Yaz();
    // The completion is tested only after a daily quest moved: the call for type 18 below moves
    // none, so it does not come back here.
    if (gunluk->HepsiTamamlandi()) {
      GorevlerePuanEkle(18, 1, 0);
      GorevMetinleriniPrefeYaz();
    }
  }
  if (std::optional<GorevSatiri> haftalik = GorevSatiri::Coz(haftalikGorevStringi)) {
    if (Ilerlet(*haftalik, gorevNo, eklenecekPuan, bSayisi)) haftalikGorevStringi = haftalik->Yaz();
  }
}

void ArayuzYonetim::GorevMetinleriniPrefeYaz() {
  auto& sec = plat::prefs::Secure();
  if (GorevSatiri::Coz(gunlukGorevStringi)) sec.SetString(kGunlukAnahtar, gunlukGorevStringi);
  if (GorevSatiri::Coz(haftalikGorevStringi)) sec.SetString(kHaftalikAnahtar, haftalikGorevStringi);
}

// ---------------------------------------------------------------------------------------------
// Renewal by the server's clock

plat::Routine ArayuzYonetim::GorevGuncellemeKontrol() {
  co_await plat::WaitForSeconds(0.25f);
  // The static lines stay as they are while the clock is asked: a chest opened or a match
  // counted meanwhile keeps its progress.
  plat::HttpHandle istek = web::SunucuSaatiIste();
  co_await web::YanitBekle(istek);
  if (std::optional<int64_t> t = istek ? web::SunucuSaati(*istek) : std::nullopt) {
    auto& sec = plat::prefs::Secure();
    auto yeniGorevleriIsaretle = [&] {
      yeniGorevVar = true;
      sec.SetBool("YeniGorevVar", true);
      if (tutorialTamamlandi && envanterTutorialAsama == 10) Goster(BaskasindaBulIceren(canvasGO, "YeniGorevler"), true);
    };
    // A stored expiry that does not read as a number counts as missing.
    int64_t bitis = 0;
    if (!sec.TryGetInt64(kGunlukBitisAnahtar, bitis) || *t >= bitis) {
      GunlukGorevGuncelle();
      sec.SetInt64(kGunlukBitisAnahtar, *t + kGunSaniye);
      yeniGorevleriIsaretle();
    }
    if (!sec.TryGetInt64(kHaftalikBitisAnahtar, bitis) || *t >= bitis) {
      HaftalikGorevGuncelle();
      sec.SetInt64(kHaftalikBitisAnahtar, *t + kHaftaSaniye);
      yeniGorevleriIsaretle();
    }
    gunlukGorevBitisTarih = OyunZamaninaCevir(sec.GetInt64(kGunlukBitisAnahtar), *t);
    haftalikGorevBitisTarih = OyunZamaninaCevir(sec.GetInt64(kHaftalikBitisAnahtar), *t);
  }
  istek.reset();
  GorevAlramlariniGuncelle();
}

// ---------------------------------------------------------------------------------------------
// Badges

void ArayuzYonetim::GorevAlramlariniGuncelle() {
  auto& sec = plat::prefs::Secure();
  alinmamisGunlukGorevSayisi = 0;
  alinmamisHaftalikGorevSayisi = 0;
  // A missing or broken saved line is made anew (with no expiry: the next good check renews it).
  auto say = [&](const char* anahtar, const char* hepsiAlindi, std::string& statik, void (ArayuzYonetim::*yeni)(),
                 int& sayi) {
    statik = sec.GetString(anahtar);
    std::optional<GorevSatiri> satir = GorevSatiri::Coz(statik);
    if (!satir) {
      (this->*yeni)();
      statik = sec.GetString(anahtar);
      satir = GorevSatiri::Coz(statik);
      if (!satir) return;
    }
    for (const GorevGirdisi& g : satir->girdiler)
      if (g.Tamamlandi() && g.alindi == 0) ++sayi;
    if (satir->HepsiTamamlandi() && !sec.GetBool(hepsiAlindi)) ++sayi;
  };
  say(kGunlukAnahtar, "GunlukGorevHepsiAlindi", gunlukGorevStringi, &ArayuzYonetim::GunlukGorevGuncelle,
      alinmamisGunlukGorevSayisi);
  say(kHaftalikAnahtar, "HaftalikGorevHepsiAlindi", haftalikGorevStringi, &ArayuzYonetim::HaftalikGorevGuncelle,
      alinmamisHaftalikGorevSayisi);

  const int toplam = alinmamisGunlukGorevSayisi + alinmamisHaftalikGorevSayisi;
  Goster(anaMenuGorevlerAlram, toplam > 0);
  if (toplam > 0) MetinYaz(anaMenuGorevlerAlramText, toplam);
  // The tab badges are shown only by the tabs themselves; here they are counted or hidden.
  MetinYaz(gunlukGorevlerTabiAlramText, alinmamisGunlukGorevSayisi);
  if (alinmamisGunlukGorevSayisi == 0) Goster(gunlukGorevlerTabiAlram, false);
  MetinYaz(haftalikGorevlerTabiAlramText, alinmamisHaftalikGorevSayisi);
  if (alinmamisHaftalikGorevSayisi == 0) Goster(haftalikGorevlerTabiAlram, false);
}

}  // namespace game
