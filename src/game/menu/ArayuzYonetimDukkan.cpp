// The shop: chests through the chest request, and books and clovers whose prices rise with every
// purchase and lead into the skills and wheel windows.
#include <algorithm>
#include <string>

#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "game/web/EylemDegerleri.h"
#include "platform/core/Object.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

constexpr int kEnYuksekFiyat = 15000;

void ParaKutusunuKoy(plat::Object* kutu, float x, float y) {
  if (auto* rt = kutu ? kutu->GetComponent<plat::RectTransform>() : nullptr) rt->SetAnchoredPosition({x, y});
}

// The two price labels show what the store holds.
void FiyatEtiketleriniYaz(ArayuzYonetim& m) {
  auto& sec = plat::prefs::Secure();
  MetinYaz(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, "DukkanKitapFiyat"), std::to_string(sec.GetInt("DukkanKitapFiyat")));
  MetinYaz(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, "DukkanYoncaFiyat"), std::to_string(sec.GetInt("DukkanYoncaFiyat")));
}

}  // namespace

void ArayuzYonetim::MarketButonuTiklandi() {
  StartRoutine(VTyeEylemGonder(std::string(eylem::kDukkanTiklandi)));
  FiyatEtiketleriniYaz(*this);
  ParaKutusunuKoy(ustParaKutusuGO, -25.f, -105.f);
  Goster(marketArayuzGO, true);
}

void ArayuzYonetim::MarketGeriButonTiklandi() {
  yetenekPenceresineYonlendiren.clear();
  carkifelekPenceresineYonlendiren.clear();
  ParaKutusunuKoy(ustParaKutusuGO, ustParaKutusuGOOrjinalKonum.x, ustParaKutusuGOOrjinalKonum.y);
  Goster(marketArayuzGO, false);
}

void ArayuzYonetim::ParaArtiTiklandi() {
  Goster(gorevlerPencereGO, false);
  Goster(karakterSecimEkrani, false);
  Goster(marketArayuzGO, true);
  // The labels follow the store here too, so the price shown is the price charged.
  FiyatEtiketleriniYaz(*this);
}

namespace {

// One book or one clover: the price from the store, the count, its badge, the next price.
struct Urun {
  const char* fiyatAnahtari;
  const char* sayiAnahtari;
  const char* rozet;
  const char* rozetMetni;
  int artis;
};

bool SatinAl(ArayuzYonetim& m, const Urun& u, int& sayi) {
  auto& sec = plat::prefs::Secure();
  const int fiyat = sec.GetInt(u.fiyatAnahtari);
  if (m.para < fiyat) {
    m.MesajKutusuGoster(m.ifadeler->Metin(63, m.seciliDil), m.ifadeler->Metin(76, m.seciliDil));
    return false;
  }
  m.ParaDegistir(-fiyat);
  ++sayi;
  sec.SetInt(u.sayiAnahtari, sayi);
  Goster(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, u.rozet), true);
  MetinYaz(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, u.rozetMetni), std::to_string(sayi));
  const int yeni = std::min(fiyat + u.artis, kEnYuksekFiyat);
  sec.SetInt(u.fiyatAnahtari, yeni);
  MetinYaz(ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, u.fiyatAnahtari), std::to_string(yeni));
  Goster(m.marketArayuzGO, false);
  return true;
}

}  // namespace

void ArayuzYonetim::KitapSatinAlTiklandi() {
  if (!SatinAl(*this, {"DukkanKitapFiyat", "KitapSayisi", "YeteneklerAlram", "Text_AlramYetenekler", 50}, kitapSayisi))
    return;
  yetenekPenceresineYonlendiren = "Market";
  YeteneklerPenceresiAc();
}

void ArayuzYonetim::YoncaSatinAlTiklandi() {
  if (!SatinAl(*this, {"DukkanYoncaFiyat", "YoncaSayisi", "CarkifelekAlram", "Text_AlramCarkiFelek", 100}, yoncaSayisi))
    return;
  carkifelekPenceresineYonlendiren = "Market";
  CarkiFelekPencereAc();
}

}  // namespace game
