// The wheel of fortune: eight segments, a clover a spin, a drag (or the spin button) sets it
// turning; it brakes frame by frame, more gently next to segment borders, and pays the segment
// that comes to rest under the pointer.
#include <cmath>
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/CarkifelekSwipe.h"
#include "game/web/EylemDegerleri.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {


constexpr float kDilimAcisi = 45.f;
constexpr float kYarimDilim = 22.5f;
constexpr float kFren = 100.f;          // degrees per second, every second
constexpr float kKenarFrenIndirimi = 50.f;
constexpr float kKenarPayi = 8.f;       // degrees next to a border where braking is halved
constexpr float kYavasKenarHizi = 25.f;  // below this the higher border eases too
constexpr float kEfektSonHizi = 100.f;
constexpr float kTikAraligi = 25.f;     // degrees between two tick sounds
constexpr int kIlkTikSesi = 19;
constexpr int kTikSesSayisi = 7;        // 19 to 25
constexpr int kBuyukPara = 600;
constexpr int kKucukPara = 400;

// One segment: its prize, the prize object that pops and the sound.
enum class Odul { Para, Sandik, Kitap, Yonca };
struct Dilim {
  Odul odul;
  int miktar;  // gold, books, clovers, or the chest kind
  const char* nesne;
  int ses;
};
constexpr Dilim kDilimler[8] = {
    {Odul::Para, kBuyukPara, "ItemBuyukPara", 27}, {Odul::Sandik, 0, "ItemKSandik", 32},
    {Odul::Kitap, 2, "ItemCiftKitap", 29},         {Odul::Sandik, 2, "ItemBSandik", 30},
    {Odul::Para, kKucukPara, "ItemKucukPara", 28}, {Odul::Sandik, 1, "ItemOSandik", 31},
    {Odul::Kitap, 1, "ItemTekKitap", 33},          {Odul::Yonca, 2, "ItemYonca", 34},
};

float Mod(float x, float m) {
  const float r = std::fmod(x, m);
  return r < 0.f ? r + m : r;
}

}  // namespace

float ArayuzYonetim::CarkAcisi() const {
  if (!CarkifelekDonenKisim) return 0.f;
  const float z = Mod(CarkifelekDonenKisim->transform().localEulerAngles().z, 360.f);
  return z >= 360.f ? 0.f : z;
}

float ArayuzYonetim::CarkHiziFrenle(float v, float z, float dt) {
  v -= kFren * dt;
  const float a = Mod(z + kYarimDilim, kDilimAcisi);
  if (a < kKenarPayi || (a > kDilimAcisi - kKenarPayi && v < kYavasKenarHizi)) v += kKenarFrenIndirimi * dt;
  return v;
}

int ArayuzYonetim::CarkDilimi(float z) {
  const int k = static_cast<int>(Mod(z + kYarimDilim, 360.f) / kDilimAcisi);
  return k < 0 ? 0 : (k > 7 ? 7 : k);
}

void ArayuzYonetim::CarkiFelekPencereAc() {
  // 1. The middle of a random segment under the pointer, once a menu visit.
  if (!carkiFelekRastgeleYapildi) {
    carkiFelekRastgeleYapildi = true;
    if (CarkifelekDonenKisim)
      CarkifelekDonenKisim->transform().SetLocalEulerAngles(
          {0.f, 0.f, kDilimAcisi * static_cast<float>(plat::Random::Range(0, 8))});
  }
  // 2. and 3.
  MetinYaz(BaskasindaBulIceren(canvasGO, "KalanYoncaMetin"), std::to_string(yoncaSayisi));
  StartRoutine(VTyeEylemGonder(std::string(eylem::kYoncaTiklandi)));
  // 4. A wheel still turning (the window closed and opened again) keeps its starters off.
  if (!CarkDonuyor()) {
    Etkilesim(carkifelekCevirButonu, true);
    if (carkifelekScript) carkifelekScript->cevrilebilir = true;
  }
  Goster(carkifelekPencereGO, true);
  // 5. Each gold label shows what its segment pays.
  MetinYaz(BaskasindaBulIceren(canvasGO, "CarkiFelekKucukParaText"), std::to_string(kKucukPara));
  MetinYaz(BaskasindaBulIceren(canvasGO, "CarkiFelekBuyukParaText"), std::to_string(kBuyukPara));
  MetinYaz(BaskasindaBulIceren(canvasGO, "CarkiFelekBaslikMetin"), Ifade(1105));
}

void ArayuzYonetim::CarkiFelekPencereKapat() {
  Goster(carkifelekPencereGO, false);
  RozetGuncelle("CarkifelekAlram", "Text_AlramCarkiFelek", yoncaSayisi);
  RozetGuncelle("YeteneklerAlram", "Text_AlramYetenekler", kitapSayisi);
  if (carkifelekPenceresineYonlendiren == "Market") MarketButonuTiklandi();
}

void ArayuzYonetim::RozetGuncelle(const char* rozet, const char* rozetMetni, int sayi) {
  Goster(BaskasindaBulIceren(canvasGO, rozet), sayi > 0);
  if (sayi > 0) MetinYaz(BaskasindaBulIceren(canvasGO, rozetMetni), std::to_string(sayi));
}

void ArayuzYonetim::YoncaUyariKapat() { Goster(yoncaYokMesajKutusu, false); }

void ArayuzYonetim::CarkifelekDondur(int donusYonu) {
  // 1.
  if (yoncaSayisi <= 0) {
    Goster(yoncaYokMesajKutusu, true);
    return;
  }
  // One spin at a time, whoever asks.
  if (CarkDonuyor()) return;
  // 2. and 3.
  if (muzikAcik)
    if (plat::AudioSource* muzik = SahneSesi("ArayuzMuzik")) muzik->Pause();
  Etkilesim(carkifelekCevirButonu, false);
  if (carkifelekScript) carkifelekScript->cevrilebilir = false;
  // 4.
  carkifelekDonusRutin = StartRoutine(CarkifelekDonus(plat::Random::Range(180.f, 340.f), donusYonu));
  // 5.
  if (kalanYoncaAnim) kalanYoncaAnim->Play();
  --yoncaSayisi;
  plat::prefs::Secure().SetInt("YoncaSayisi", yoncaSayisi);
  MetinYaz(BaskasindaBulIceren(canvasGO, "KalanYoncaMetin"), std::to_string(yoncaSayisi));
}

plat::Routine ArayuzYonetim::CarkifelekDonus(float baslangicHizi, int yon) {
  plat::ParticleSystem* efekt = carkifelekEfekt1Go ? carkifelekEfekt1Go->GetComponent<plat::ParticleSystem>() : nullptr;
  // 1.
  float v = baslangicHizi;
  EfektCal(kIlkTikSesi);
  int tik = 1;
  float tiktenBeri = 0.f;
  bool muzikBekle = true;
  if (efekt) efekt->Play();
  co_await plat::NextFrame();
  // 2.
  for (;;) {
    const float dt = plat::Time::deltaTime;
    v = CarkHiziFrenle(v, CarkAcisi(), dt);
    if (v < kEfektSonHizi && efekt) efekt->Stop(true, plat::ParticleSystemStopBehavior::StopEmitting);
    if (v < 0.f) break;
    if (CarkifelekDonenKisim) CarkifelekDonenKisim->transform().Rotate({0.f, 0.f, v * static_cast<float>(yon) * dt});
    tiktenBeri += v * dt;
    if (tiktenBeri > kTikAraligi) {
      tiktenBeri = 0.f;
      EfektCalPichSiz(kIlkTikSesi + tik);
      tik = (tik + 1) % kTikSesSayisi;
    }
    co_await plat::NextFrame();
  }
  // 3. The prize.
  const int k = CarkDilimi(CarkAcisi());
  carkOdulleri.push_back(k);
  const Dilim& d = kDilimler[k];
  auto& sec = plat::prefs::Secure();
  plat::Object* nesne = BaskasindaBulIceren(canvasGO, d.nesne);
  auto* anim = nesne ? nesne->GetComponent<plat::Animation>() : nullptr;
  switch (d.odul) {
    case Odul::Para:
      ParaDegistir(d.miktar);
      break;
    case Odul::Kitap:
      kitapSayisi += d.miktar;
      sec.SetInt("KitapSayisi", kitapSayisi);
      break;
    case Odul::Yonca:
      yoncaSayisi += d.miktar;
      sec.SetInt("YoncaSayisi", yoncaSayisi);
      MetinYaz(BaskasindaBulIceren(canvasGO, "KalanYoncaMetin"), std::to_string(yoncaSayisi));
      break;
    case Odul::Sandik:
      break;
  }
  if (anim) anim->Play();
  if (d.odul == Odul::Sandik) muzikBekle = false;
  EfektCal(d.ses);
  if (d.odul == Odul::Sandik) {
    co_await plat::WaitForSeconds(2.f);
    // The bag may have filled while the wheel turned: the chest cannot be given, so the clover
    // comes back (the chest request shows the full-bag notice).
    if (!EnvanterdeBosYerVarMi()) {
      ++yoncaSayisi;
      sec.SetInt("YoncaSayisi", yoncaSayisi);
      MetinYaz(BaskasindaBulIceren(canvasGO, "KalanYoncaMetin"), std::to_string(yoncaSayisi));
    }
    DukkanSandikTiklandi(std::to_string(d.miktar) + ":Carkifelek");
  }
  // 4.
  if (muzikAcik) {
    if (muzikBekle) {
      StartRoutine(BekleMuzikAc(1.f));
    } else if (plat::AudioSource* muzik = SahneSesi("ArayuzMuzik")) {
      muzik->Play();
    }
  }
  // 5.
  Etkilesim(carkifelekCevirButonu, true);
  if (carkifelekScript) carkifelekScript->cevrilebilir = true;
  carkifelekDonusRutin = {};
}

}  // namespace game
