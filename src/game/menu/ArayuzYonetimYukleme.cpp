// Leaving the menu for a match: the start, tutorial and boss buttons, the loading screen that
// stages the search for three rivals and shows the start positions, and the loader that holds the
// match scene back until its bar is full.
#include <cmath>
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/EylemDegerleri.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/net/Reachability.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

template <class T>
T* Eleman(const std::vector<T*>& liste, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? liste[static_cast<std::size_t>(i)] : nullptr;
}

// The text version has no null to give, so it answers with an empty string where the pointer
// version answers with null.
std::string Eleman(const std::vector<std::string>& liste, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? liste[static_cast<std::size_t>(i)] : std::string();
}

// The image on the descendant `isim` of `kutu`.
plat::Image* CocukResim(plat::Object* kutu, std::string_view isim) {
  plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(kutu, isim);
  return o ? o->GetComponent<plat::Image>() : nullptr;
}

void ResimYaz(plat::Image* img, const std::string& sprite) {
  if (img) img->SetSprite(sprite);
}

// Asks anew on each call, which lets SahneYukle notice a connection that came back during its
// wait.
bool Cevrimici() { return plat::net::InternetReachability() == plat::net::Reach::Reachable; }

// The bar's value and its text, ceil(v x 100) followed by "%".
void BarYaz(plat::Slider* bar, plat::Text* metin, float v) {
  if (bar) bar->SetValue(v);
  // Rounds up, so 0.125 shows as "13%" and any progress above zero shows at least "1%".
  Yaz(metin, std::to_string(static_cast<int>(std::ceil(v * 100.f))) + "%");
}

}  // namespace

// Covers the settings, mode, difficulty and flag buttons as well as the start buttons. The strings
// are the names the methods are called by and must match their callers letter for letter.
void ArayuzYonetim::BaslangicCagrilariniKaydet(plat::ComponentRegistry& reg) {
  reg.RegisterMethod<ArayuzYonetim>("BaslaButonuTiklandi", &ArayuzYonetim::BaslaButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("OgreticiButonuTiklandi", &ArayuzYonetim::OgreticiButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("BossButonuTiklandi", &ArayuzYonetim::BossButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("BossSaldirButonuTiklandi", &ArayuzYonetim::BossSaldirButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("BossPenceresiGeriTiklandi", &ArayuzYonetim::BossPenceresiGeriTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AyarlarButonuTiklandi", &ArayuzYonetim::AyarlarButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("AyarlarPenceresiKapatTiklandi", &ArayuzYonetim::AyarlarPenceresiKapatTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("SesEfektleriniDegistir", &ArayuzYonetim::SesEfektleriniDegistir);
  reg.RegisterMethod<ArayuzYonetim>("MuzikleriDegistir", &ArayuzYonetim::MuzikleriDegistir);
  reg.RegisterMethod<ArayuzYonetim>("AdaptifKameraDegistir", &ArayuzYonetim::AdaptifKameraDegistir);
  reg.RegisterMethod<ArayuzYonetim>("SilmeButonuTiklandi", &ArayuzYonetim::SilmeButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("DilBayragiTiklandi", &ArayuzYonetim::DilBayragiTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("ModDegistirButonuTiklandi", &ArayuzYonetim::ModDegistirButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("ZorlukDegistirButonuTiklandi", &ArayuzYonetim::ZorlukDegistirButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("ModDegistirTamamButonuTiklandi", &ArayuzYonetim::ModDegistirTamamButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("ZorlukDegistirTamamButonuTiklandi",
                                    &ArayuzYonetim::ZorlukDegistirTamamButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("OyunModuDegistir", &ArayuzYonetim::OyunModuDegistir);
  reg.RegisterMethod<ArayuzYonetim>("ZorlukDegistir", &ArayuzYonetim::ZorlukDegistir);
  reg.RegisterMethod<ArayuzYonetim>("AyarlarBayrakSecimButonuTiklandi",
                                    &ArayuzYonetim::AyarlarBayrakSecimButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("BayrakSecimPencereGeriTiklandi", &ArayuzYonetim::BayrakSecimPencereGeriTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("BayrakKartiTiklandi", &ArayuzYonetim::BayrakKartiTiklandi);
}

// Hands the visitor each field together with its name. The keys repeat the members' spelling
// exactly, including the two that begin with a capital letter; a new scene field of this part
// needs its line here.
void ArayuzYonetim::BaslangicAlanlari(plat::FieldVisitor& f) {
  f("yuklemeSahneGO", yuklemeSahneGO);
  f("rakiplerAraniyorGO", rakiplerAraniyorGO);
  f("yuklemeSahnesiAvatarlari", yuklemeSahnesiAvatarlari);
  f("yuklemeSahnesiKopekleri", yuklemeSahnesiKopekleri);
  f("yuklemeIsimlikleriGO", yuklemeIsimlikleriGO);
  f("yuklemeBayraklari", yuklemeBayraklari);
  f("pozisyonlarPencereGO", pozisyonlarPencereGO);
  f("siralamaKutulari", siralamaKutulari);
  f("kafaFotolari", kafaFotolari);
  f("pozisyonCerceveleri", pozisyonCerceveleri);
  f("yuklemeBari", yuklemeBari);
  f("yuklemeBariMetin", yuklemeBariMetin);
  f("egitimYukleniyorEkrani", egitimYukleniyorEkrani);
  f("kameraOyuncularAraniyorPozisyon", kameraOyuncularAraniyorPozisyon);
  f("bossPenceresiOdulGorseli", bossPenceresiOdulGorseli);
  f("bossOdulGorselleri", bossOdulGorselleri);
  f("bossPenceresiBossFoto", bossPenceresiBossFoto);
  f("bosTamBoyGorseller", bosTamBoyGorseller);
  f("bossPenceresiButonu", bossPenceresiButonu);
  f("BossPenceresiLoadingBarSlider", BossPenceresiLoadingBarSlider);
  f("BossPenceresiLoadingBarMetin", BossPenceresiLoadingBarMetin);
  f("oyunZorlukBasliklari", oyunZorlukBasliklari);
  f("oyunZorlukAciklamalari", oyunZorlukAciklamalari);
  f("oyunModuAciklamalari", oyunModuAciklamalari);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void ArayuzYonetim::YuklemeMuziginiAc() {
  // With music switched off neither source is touched, so the loading music can't start against
  // the setting.
  if (!muzikAcik) return;
  if (plat::AudioSource* m = SahneSesi("ArayuzMuzik")) m->Pause();
  if (plat::AudioSource* m = SahneSesi("YuklemeMuzik")) m->Play();
}

// The number passed in is ignored. In mode 2 this only opens the boss window and leaves
// yuklemeBasladi unset, because BossSaldirButonuTiklandi would otherwise refuse to start the
// match.
void ArayuzYonetim::BaslaButonuTiklandi(int /*bossNumarasi*/) {
  if (yuklemeBasladi) return;
  if (oyunModu == 2) {
    BossButonuTiklandi();
    return;
  }
  // Set before anything else happens, so a second tap can't start another load.
  yuklemeBasladi = true;
  // Names and rival characters are settled before the loader starts, which later puts them into
  // the position boxes.
  FakeNickleriAta();
  DusmanKarakterNumaralariniBelirle();
  YuklemeSahneOlustur();
  Goster(yuklemeSahneGO, true);
  if (kameraGO) {
    // The menu camera moves to the place for the rival search and gets a fixed 60 degree view.
    kameraGO->transform().SetPosition(kameraOyuncularAraniyorPozisyon);
    if (auto* kamera = kameraGO->GetComponent<plat::Camera>()) kamera->fieldOfView = 60.f;
  }
  StartRoutine(SahneYukle("Ada"));
  YuklemeMuziginiAc();
}

// Takes the same lock as the other start buttons but shows a loading screen of its own, since
// SahneYukle leaves out the search, the positions and the bar for this scene.
void ArayuzYonetim::OgreticiButonuTiklandi() {
  if (yuklemeBasladi) return;
  yuklemeBasladi = true;
  StartRoutine(VTyeEylemGonder(std::string(eylem::kTutorial)));
  FakeNickleriAta();
  DusmanKarakterNumaralariniBelirle();
  Goster(egitimYukleniyorEkrani, true);
  StartRoutine(SahneYukle("Ogretici"));
  YuklemeMuziginiAc();
}

void ArayuzYonetim::BossButonuTiklandi() {
  StartRoutine(VTyeEylemGonder(std::string(eylem::kBossButonuTiklandi)));
  Goster(bossPenceresi, true);
  // Slot 0 is the player's own; the rivals follow from slot 1, as the position boxes in SahneYukle
  // expect.
  dusmanKarakterNumaralari[0] = seciliKarakterNo;
  dusmanKarakterKiyafetleri[0] = seciliKarakterKiyafet;
  dusmanKarakterTenRenkleri[0] = seciliKarakterTenRengi;
  // Pictures by the bosses beaten so far; past the list the image shows none.
  ResimYaz(bossPenceresiOdulGorseli, Eleman(bossOdulGorselleri, oldurulenSonBoss));
  ResimYaz(bossPenceresiBossFoto, Eleman(bosTamBoyGorseller, oldurulenSonBoss));
}

void ArayuzYonetim::BossSaldirButonuTiklandi() {
  if (yuklemeBasladi) return;
  yuklemeBasladi = true;
  // The loader picks the player's box by baslangicPozisyonlari, so the positions are assigned
  // before it starts.
  BaslangicPozisyonlariniAta();
  StartRoutine(SahneYukle("Ada"));
  YuklemeMuziginiAc();
}

void ArayuzYonetim::BossPenceresiGeriTiklandi() { Goster(bossPenceresi, false); }

// ---------------------------------------------------------------------------------------------
// The loader

plat::Routine ArayuzYonetim::OyunGirisKarakterFotosuBelirginlestir(int oyuncuNo, int sesEfektNo) {
  EfektCal(sesEfektNo);
  // Eight waits of 0.1 s put 0.8 s between the sound and the picture. The shortest pause between
  // two rivals is also 0.8 s, so the reveals stay in order.
  for (int i = 0; i < 8; ++i) co_await plat::WaitForSeconds(0.1f);
  Goster(Eleman(yuklemeIsimlikleriGO, oyuncuNo), true);
  Goster(Eleman(yuklemeSahnesiAvatarlari, oyuncuNo), true);
  // A -1 in inventory slot 4 means the player has nothing to show there, so that picture isn't
  // switched on.
  if (oyuncuNo >= 0 && oyuncuNo < kOyuncuSayisi && statikOyuncuEnvanteri[static_cast<std::size_t>(oyuncuNo)][4] != -1)
    Goster(Eleman(yuklemeSahnesiKopekleri, oyuncuNo), true);
  if (oyuncuNo >= 0 && oyuncuNo < kOyuncuSayisi) yuklemeGosterildi[static_cast<std::size_t>(oyuncuNo)] = true;
  EfektCal(14);
}

// Loads the scene in the background while the screens play, and lets it take over only when the
// bar is full. The steps run in order inside one routine, so each screen waits for the one before
// it. The caller must have set yuklemeBasladi, the opponents and the screen that is visible at
// first.
plat::Routine ArayuzYonetim::SahneYukle(std::string sahneAdi) {
  // 1. The scene loads with its activation held; the tutorial goes in as soon as it is ready.
  plat::Application::backgroundLoadingPriority = plat::Application::LoadingPriority::Normal;
  asyncLoad = plat::Engine::Get().LoadSceneAsync(sahneAdi);
  // Without this hold the match would replace the menu as soon as it is loaded, in the middle of
  // the search.
  asyncLoad->allowSceneActivation = false;
  if (sahneAdi == "Ogretici") {
    // The tutorial has no staged screens, so the hold is lifted at once and the rest of the
    // routine is skipped.
    asyncLoad->allowSceneActivation = true;
    co_return;
  }
  // 2. The bar starts empty and hidden.
  Goster(yuklemeBari ? yuklemeBari->object() : nullptr, false);
  BarYaz(yuklemeBari, yuklemeBariMetin, 0.f);
  float v = 0.f;
  if (oyunModu == 2) {
    // 3. The boss of this match.
    bossNum = oldurulenSonBoss + 1;
  } else {
    // 4. The search for rivals needs the service.
    Goster(rakiplerAraniyorGO, true);
    if (!Cevrimici()) {
      // A lost connection gets 1 to 1.5 s to return before the network window appears and the
      // search ends.
      co_await plat::WaitForSeconds(plat::Random::Range(1.f, 1.5f));
      if (!Cevrimici()) {
        Goster(networkHatasiPencereGO, true);
        co_return;
      }
      // The connection came back meanwhile: the search goes on as it would have.
    }
    // 5. Three rivals found one after the other; each reveal runs beside the next wait.
    co_await plat::WaitForSeconds(plat::Random::Range(0.6f, 1.f));
    StartRoutine(OyunGirisKarakterFotosuBelirginlestir(1, 15));
    co_await plat::WaitForSeconds(plat::Random::Range(0.8f, 1.1f));
    StartRoutine(OyunGirisKarakterFotosuBelirginlestir(2, 16));
    co_await plat::WaitForSeconds(plat::Random::Range(0.9f, 1.2f));
    StartRoutine(OyunGirisKarakterFotosuBelirginlestir(3, 17));
    // Leaves time for the last reveal, which takes 0.8 s, and for a look at all three. From the
    // first pause to here the search lasts between 4.3 and 5.3 s.
    co_await plat::WaitForSeconds(2.f);
    Goster(rakiplerAraniyorGO, false);
    Goster(yuklemeSahneGO, false);
  }
  // 6. The start positions.
  plat::Application::backgroundLoadingPriority = plat::Application::LoadingPriority::Normal;
  Goster(pozisyonlarPencereGO, true);
  // Finds the box of runner i through the start positions: with a 0 stored for runner 3, the
  // player is shown in the first box. Runners 0 to 2 are the rivals and 3 is the player.
  auto kutu = [this](int i) {
    return i >= 0 && i < kOyuncuSayisi ? Eleman(siralamaKutulari, baslangicPozisyonlari[static_cast<std::size_t>(i)])
                                       : nullptr;
  };
  // Fills one box with face, name and flag. The frame goes on the image of the box itself, not on
  // a child. A missing box is passed over.
  auto doldur = [](plat::Object* k, const std::string& foto, const std::string& isim, const Resim& bayrak,
                   const std::string& cerceve) {
    if (!k) return;
    ResimYaz(CocukResim(k, "OyuncuFoto"), foto);
    MetinYaz(BaskasindaBulIceren(k, "IsimlikMetin"), isim);
    if (plat::Image* b = CocukResim(k, "IsimlikBayrak")) b->SetSprite(bayrak);
    if (auto* img = k->GetComponent<plat::Image>()) img->SetSprite(cerceve);
  };
  if (oyunModu == 2) {
    Yaz(baslangicPozisyonlariMetin, Ifade(1185));
    // Only the player takes part against a boss, so the rivals' boxes are hidden and the heading
    // changes.
    for (int i = 0; i < kRakipSayisi; ++i) Goster(kutu(i), false);
  } else {
    // Rival i takes its character from slot i + 1, because slot 0 is the player's, while names and
    // flags count from 0. The frame depends on the mode.
    for (int i = 0; i < kRakipSayisi; ++i)
      doldur(kutu(i), Eleman(kafaFotolari, dusmanKarakterNumaralari[static_cast<std::size_t>(i) + 1]),
             secilenFakeNickler[static_cast<std::size_t>(i)], secilenBayraklar[static_cast<std::size_t>(i)],
             Eleman(pozisyonCerceveleri, oyunModu));
  }
  plat::Object* oyuncuKutusu = kutu(3);
  // The player's frame is always entry 2. The rivals are only filled in other modes, so their
  // frame has a different index and the player stands out.
  doldur(oyuncuKutusu, Eleman(kafaFotolari, seciliKarakterNo), oyuncuIsim, oyuncuBayrak, Eleman(pozisyonCerceveleri, 2));
  if (oyuncuKutusu)
    if (auto* anim = oyuncuKutusu->GetComponent<plat::Animation>()) anim->Play();
  // 7. The bar: a staged timing that hurries once the scene is nearly loaded.
  v = yuklemeBari ? yuklemeBari->value() : 0.f;
  Goster(yuklemeBari ? yuklemeBari->object() : nullptr, true);
  float adim = 0.01f;
  float bekleme = 0.07f;
  while (v < 0.95f) {
    co_await plat::WaitForSeconds(bekleme);
    // Until the scene is nearly ready, 0.01 every 0.07 s would take about 6.7 s for the whole bar.
    // With 0.02 every 0.05 s the same way takes about 2.4 s.
    if (asyncLoad->progress >= 0.85f) {
      adim = 0.02f;
      bekleme = 0.05f;
    }
    v += adim;
    BarYaz(yuklemeBari, yuklemeBariMetin, v);
  }
  // 8. Full: the match replaces the menu as soon as it has loaded.
  if (yuklemeBari) yuklemeBari->SetValue(1.f);
  // The loop ends at 0.95 or just above, so the full value and its text are written here directly.
  Yaz(yuklemeBariMetin, "100%");
  // Lifts the hold from step 1. If loading isn't finished yet, the bar stays full until it is.
  asyncLoad->allowSceneActivation = true;
}

// The same held load for the boss window, with its own slider and text and without the search or
// the start positions. The count begins at whatever value the slider has.
plat::Routine ArayuzYonetim::BossYukle() {
  plat::Application::backgroundLoadingPriority = plat::Application::LoadingPriority::Normal;
  asyncLoad = plat::Engine::Get().LoadSceneAsync("Ada");
  asyncLoad->allowSceneActivation = false;
  float v = BossPenceresiLoadingBarSlider ? BossPenceresiLoadingBarSlider->value() : 0.f;
  Goster(yuklemeBari ? yuklemeBari->object() : nullptr, true);
  float adim = 0.01f;
  while (v < 0.95f) {
    co_await plat::WaitForSeconds(0.05f);
    // The wait stays at 0.05 s and only the step grows. From zero the bar needs about 4.8 s at
    // 0.01 and about 1.6 s at 0.03.
    if (asyncLoad->progress >= 0.89f) adim = 0.03f;
    v += adim;
    BarYaz(BossPenceresiLoadingBarSlider, BossPenceresiLoadingBarMetin, v);
  }
  if (BossPenceresiLoadingBarSlider) BossPenceresiLoadingBarSlider->SetValue(1.f);
  Yaz(BossPenceresiLoadingBarMetin, "100%");
  // Last step, so the match can't appear before the bar reads 100%.
  asyncLoad->allowSceneActivation = true;
}

}  // namespace game
