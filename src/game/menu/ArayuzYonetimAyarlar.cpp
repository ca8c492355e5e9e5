// The settings window (sounds, music, adaptive camera, flag, the hidden maintenance wipe), the
// mode and difficulty windows and the flag picker. Every choice is stored at once; the match reads
// it from the store or from the class-wide fields when it is created.
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/BayrakKarti.h"
#include "game/web/EylemDegerleri.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "game/data/Metin.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// The wipe button's caption: one upper-case word, an exclamation mark and a blank.
constexpr const char* kSilmeBasligi = "SIL! ";
constexpr int kSilmeBasisi = 5;

plat::Toggle* Anahtar(plat::Object* kok, std::string_view isim) {
  plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(kok, isim);
  return o ? o->GetComponent<plat::Toggle>() : nullptr;
}

// The maintenance nickname: five lower-case letters from the setting, else the default.
std::string BakimNicki() {
  std::string nick = plat::Settings::Get("maintenance-nick", "kinaz");
  bool gecerli = nick.size() == 5;
  for (char c : nick) gecerli = gecerli && c >= 'a' && c <= 'z';
  return gecerli ? nick : std::string("kinaz");
}

void Cerceveler(const std::vector<plat::Object*>& cerceveler, int secili) {
  for (std::size_t i = 0; i < cerceveler.size(); ++i) Goster(cerceveler[i], static_cast<int>(i) == secili);
}

}  // namespace

std::string ArayuzYonetim::SilmeEtiketi(int sayac) {
  return kSilmeBasligi + std::to_string(sayac) + "/" + std::to_string(kSilmeBasisi);
}

std::string ArayuzYonetim::BayrakEtiketi(const std::string& kod) {
  // Letters are raised one by one as plain ASCII, so "i" is always "I" and never a dotted capital.
  std::string etiket = kod;
  for (char& c : etiket)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return YerTutucuDoldur(etiket, "\xC4\xB0", "I");
}

// ---------------------------------------------------------------------------------------------
// Settings window

void ArayuzYonetim::AyarlarButonuTiklandi() {
  auto& sec = plat::prefs::Secure();
  // 1.
  StartRoutine(VTyeEylemGonder(std::string(eylem::kAyarlarTiklandi)));
  // 2. The language's check mark.
  plat::Object* grid = BaskasindaBulIceren(ayarlarPencereGO, "BayraklarGrid");
  Goster(BaskasindaBulIceren(grid, "Icon_checkTr"), false);
  Goster(BaskasindaBulIceren(grid, "Icon_checkEng"), false);
  Goster(BaskasindaBulIceren(grid, seciliDil == 1 ? "Icon_checkEng" : "Icon_checkTr"), seciliDil == 0 || seciliDil == 1);
  // 3. The toggles take the stored values without a click: a toggle that changes calls its
  // handler, which stays silent while effects count as off.
  efektAcik = false;
  if (auto* t = Anahtar(ayarlarPencereGO, "Toggle_Efektler")) t->SetIsOn(sec.GetBool("Efektler"));
  if (auto* t = Anahtar(ayarlarPencereGO, "Toggle_Muzikler")) t->SetIsOn(sec.GetBool("Muzikler"));
  if (auto* t = Anahtar(ayarlarPencereGO, "Toggle_AdaptifCam")) t->SetIsOn(sec.GetBool("AdaptifKamera"));
  efektAcik = sec.GetBool("Efektler");
  // 4. The wipe counter starts over.
  silmeSayaci = 0;
  MetinYaz(BaskasindaBulIceren(silmeButonu, "SilmeButonuMetin"), SilmeEtiketi(silmeSayaci));
  // 5.
  if (plat::Object* b = BaskasindaBulIceren(ayarlarPencereGO, "BayrakGorseli"))
    if (auto* img = b->GetComponent<plat::Image>()) img->SetSprite(oyuncuBayrak);
  // 6. and 7. The window, with the wipe button for the maintenance nickname only.
  Goster(ayarlarPencereGO, true);
  bakimNicki = BakimNicki();
  Goster(silmeButonu, oyuncuIsim == bakimNicki);
  // 8.
  MetinYaz(BaskasindaBulIceren(ayarlarPencereGO, "AdaptifCamMetin"), Ifade(1145));
}

void ArayuzYonetim::AyarlarPenceresiKapatTiklandi() { Goster(ayarlarPencereGO, false); }

void ArayuzYonetim::SesEfektleriniDegistir(bool yeniDurum) {
  efektAcik = yeniDurum;
  plat::prefs::Secure().SetBool("Efektler", yeniDurum);
  if (yeniDurum) EfektCal(2);
}

void ArayuzYonetim::MuzikleriDegistir(bool yeniDurum) {
  plat::prefs::Secure().SetBool("Muzikler", yeniDurum);
  muzikAcik = yeniDurum;
  if (plat::AudioSource* muzik = SahneSesi("ArayuzMuzik")) {
    if (yeniDurum)
      muzik->Play();
    else
      muzik->Pause();
  }
  EfektCal(2);
}

void ArayuzYonetim::AdaptifKameraDegistir(bool yeniDurum) {
  EfektCal(2);
  plat::prefs::Secure().SetBool("AdaptifKamera", yeniDurum);
}

void ArayuzYonetim::SilmeButonuTiklandi() {
  ++silmeSayaci;
  MetinYaz(BaskasindaBulIceren(silmeButonu, "SilmeButonuMetin"), SilmeEtiketi(silmeSayaci));
  if (silmeSayaci < kSilmeBasisi) return;
  silmeSayaci = 0;
  // The encrypted entries live in the plain file: emptying it empties both stores.
  plat::prefs::Plain().DeleteAll();
  plat::Engine::Get().ReloadActiveScene();
}

// ---------------------------------------------------------------------------------------------
// Mode and difficulty

void ArayuzYonetim::ModDegistirButonuTiklandi() {
  StartRoutine(VTyeEylemGonder(std::string(eylem::kModTiklandi)));
  Goster(modModArayuz, true);
  Goster(lobiArayuzGO, false);
  Goster(ustParaKutusuGO, false);
  Cerceveler(modCerceveleri, oyunModu);
}

void ArayuzYonetim::ZorlukDegistirButonuTiklandi() {
  StartRoutine(VTyeEylemGonder(std::string(eylem::kZorlukTiklandi)));
  Goster(zorlukModArayuz, true);
  Goster(lobiArayuzGO, false);
  Goster(ustParaKutusuGO, false);
  Cerceveler(zorlukCerceveleri, oyunZorlugu);
}

void ArayuzYonetim::ModDegistirTamamButonuTiklandi() {
  Goster(modModArayuz, false);
  Goster(lobiArayuzGO, true);
  Goster(ustParaKutusuGO, true);
}

void ArayuzYonetim::ZorlukDegistirTamamButonuTiklandi() {
  Goster(zorlukModArayuz, false);
  Goster(lobiArayuzGO, true);
  Goster(ustParaKutusuGO, true);
}

void ArayuzYonetim::OyunModuDegistir(int yeniMod) {
  plat::prefs::Secure().SetInt("OyunModu", yeniMod);
  oyunModu = yeniMod;
  Cerceveler(modCerceveleri, yeniMod);
  ZorlukVeModResimleriniGoster();
}

void ArayuzYonetim::ZorlukDegistir(int yeniZorluk) {
  plat::prefs::Secure().SetInt("OyunZorlugu", yeniZorluk);
  oyunZorlugu = yeniZorluk;
  Cerceveler(zorlukCerceveleri, yeniZorluk);
  ZorlukVeModResimleriniGoster();
}

// ---------------------------------------------------------------------------------------------
// Flag picker

void ArayuzYonetim::AyarlarBayrakSecimButonuTiklandi() {
  Goster(bayrakSecimPencere, true);
  if (bayrakSecimArayuzuOlusturuldu) return;
  plat::Scene* sahne = object()->scene();
  if (sahne && bayrakKartiOrnek && bayrakSecimiList) {
    for (const Resim& bayrak : ulkeBayraklari) {
      plat::Object* kart = sahne->Instantiate(bayrakKartiOrnek);
      if (!kart) continue;
      kart->SetParent(bayrakSecimiList, false);
      kart->transform().SetLocalScale(plat::Vector3(1.f));
      MetinYaz(BaskasindaBulIceren(kart, "BayrakIsim"), BayrakEtiketi(bayrak.name()));
      if (plat::Object* g = BaskasindaBulIceren(kart, "BayrakGorsel"))
        if (auto* img = g->GetComponent<plat::Image>()) img->SetSprite(bayrak);
      if (auto* b = kart->GetComponent<BayrakKarti>()) b->bayrakIsim = bayrak.name();
    }
  }
  bayrakSecimArayuzuOlusturuldu = true;
}

void ArayuzYonetim::BayrakSecimPencereGeriTiklandi() { Goster(bayrakSecimPencere, false); }

void ArayuzYonetim::BayrakKartiTiklandi(const std::string& tiklananBayrak) {
  Goster(bayrakSecimPencere, false);
  oyuncuBayrak = BayrakDondur(tiklananBayrak);
  if (plat::Object* b = BaskasindaBulIceren(ayarlarPencereGO, "BayrakGorseli"))
    if (auto* img = b->GetComponent<plat::Image>()) img->SetSprite(oyuncuBayrak);
  plat::prefs::Plain().SetString("OyuncuBayrak", tiklananBayrak);
}

}  // namespace game
