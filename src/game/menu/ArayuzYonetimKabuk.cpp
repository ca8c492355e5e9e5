// The menu's shell: the entry window after loading, the level-up rewards, the first-run avatar
// check, tutorial gating of the lobby, and the small services every menu window uses.
#include <algorithm>
#include <cmath>

#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "platform/core/Math.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/device/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// A button's reaction switched on or off; it stays visible either way.
// Alive and not on its way out at the end of this frame.
bool Yasiyor(const plat::Ref<plat::Object>& r) {
  // A reference with no object behind it and one whose object is already marked destroyed both
  // count as gone. ParmakOynat relies on this single test before each use after a wait.
  plat::Object* o = r.Get();
  return o && !o->destroyed();
}

// Places a user-interface object at a world point (screen pixels on the menu's canvas). A
// rectangle never laid out (a finger hidden since the load) would keep its scene position, so it
// is brought in line first and then takes the move over.
void Konumla(plat::Object* o, const plat::Vector3& p) {
  if (auto* rt = o->GetComponent<plat::RectTransform>()) rt->Sync();
  o->transform().SetPosition(p);
}

}  // namespace

// Ties each handler to a text name. The name is a separate literal, so renaming a method in C++
// leaves its text as it was, and both have to be kept in step by hand. BaslangicCagrilariniKaydet
// adds the remaining handlers at the end.
void ArayuzYonetim::CagrilariKaydet(plat::ComponentRegistry& reg) {
  reg.RegisterMethod<ArayuzYonetim>("MesajKutusuKapat", &ArayuzYonetim::MesajKutusuKapat);
  reg.RegisterMethod<ArayuzYonetim>("ParmakDurdur", &ArayuzYonetim::ParmakDurdur);
  reg.RegisterMethod<ArayuzYonetim>("LevelUpTamamButonuTiklandi", &ArayuzYonetim::LevelUpTamamButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("OyundanCikButonuTiklandi", &ArayuzYonetim::OyundanCikButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("BaglantiHatasiOkTiklandi", &ArayuzYonetim::BaglantiHatasiOkTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("EfektCal", &ArayuzYonetim::EfektCal);
  reg.RegisterMethod<ArayuzYonetim>("EfektCalPichSiz", &ArayuzYonetim::EfektCalPichSiz);
  // The inventory window's buttons.
  reg.RegisterMethod<ArayuzYonetim>("AnaMenuEnvanterTiklandi", &ArayuzYonetim::AnaMenuEnvanterTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("EnvanterGeriTiklandi", &ArayuzYonetim::EnvanterGeriTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("EnvanterInfoKapat", &ArayuzYonetim::EnvanterInfoKapat);
  reg.RegisterMethod<ArayuzYonetim>("EnvanterSilEvetTiklandi", &ArayuzYonetim::EnvanterSilEvetTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("EnvanterSilHayirTiklandi", &ArayuzYonetim::EnvanterSilHayirTiklandi);
  // Chests and the shop.
  reg.RegisterMethod<ArayuzYonetim>("DukkanSandikTiklandi", &ArayuzYonetim::DukkanSandikTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("SandikAcButonTiklandi", &ArayuzYonetim::SandikAcButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("SandikKartiAlButonTiklandi", &ArayuzYonetim::SandikKartiAlButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("MarketButonuTiklandi", &ArayuzYonetim::MarketButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("MarketGeriButonTiklandi", &ArayuzYonetim::MarketGeriButonTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("ParaArtiTiklandi", &ArayuzYonetim::ParaArtiTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("KitapSatinAlTiklandi", &ArayuzYonetim::KitapSatinAlTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("YoncaSatinAlTiklandi", &ArayuzYonetim::YoncaSatinAlTiklandi);
  // The wheel of fortune and the general skills.
  reg.RegisterMethod<ArayuzYonetim>("CarkiFelekPencereAc", &ArayuzYonetim::CarkiFelekPencereAc);
  reg.RegisterMethod<ArayuzYonetim>("CarkiFelekPencereKapat", &ArayuzYonetim::CarkiFelekPencereKapat);
  reg.RegisterMethod<ArayuzYonetim>("YoncaUyariKapat", &ArayuzYonetim::YoncaUyariKapat);
  reg.RegisterMethod<ArayuzYonetim>("CarkifelekDondur", &ArayuzYonetim::CarkifelekDondur);
  reg.RegisterMethod<ArayuzYonetim>("YeteneklerPenceresiAc", &ArayuzYonetim::YeteneklerPenceresiAc);
  reg.RegisterMethod<ArayuzYonetim>("YetenekKazanButonuTiklandi", &ArayuzYonetim::YetenekKazanButonuTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("YeteneklerPenceresiKapat", &ArayuzYonetim::YeteneklerPenceresiKapat);
  // The match start, the settings, the language, the mode and the difficulty.
  BaslangicCagrilariniKaydet(reg);
}

// ---------------------------------------------------------------------------------------------
// Child search

plat::Object* ArayuzYonetim::BaskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  // A missing parent gives null instead of a crash, so a window that is not set can be searched
  // without a test at the call.
  return nesne ? nesne->FindDescendant(isim, true) : nullptr;
}

std::vector<plat::Object*> ArayuzYonetim::BaskasindaBulIcerenHepsi(plat::Object* icindeAranacak,
                                                                   std::string_view isim) {
  std::vector<plat::Object*> bulunanlar;
  if (icindeAranacak) icindeAranacak->FindDescendants(isim, true, bulunanlar);
  return bulunanlar;
}

// Null comes back when this component has no object, the object no scene, the scene no such name,
// or the found object no audio source. Callers therefore test the result before playing or
// pausing.
plat::AudioSource* ArayuzYonetim::SahneSesi(std::string_view isim) const {
  plat::Scene* s = object() ? object()->scene() : nullptr;
  plat::Object* o = s ? s->FindIncludingInactive(isim) : nullptr;
  return o ? o->GetComponent<plat::AudioSource>() : nullptr;
}

// The language is read at each call, so a text written earlier keeps its old language until it is
// written again. Without a phrase table the result is an empty string.
std::string ArayuzYonetim::Ifade(int satir) const { return ifadeler ? ifadeler->Metin(satir, seciliDil) : std::string(); }

// ---------------------------------------------------------------------------------------------
// Sounds

void ArayuzYonetim::SesCal(int sesNo, float perde) {
  // With effects off, a number outside the list or an empty slot, the call ends quietly: nothing
  // plays and nothing is recorded.
  if (!efektAcik) return;
  if (sesNo < 0 || static_cast<std::size_t>(sesNo) >= sesKaynaklari.size()) return;
  plat::AudioSource* kaynak = sesKaynaklari[static_cast<std::size_t>(sesNo)];
  if (!kaynak) return;
  kaynak->SetPitch(perde);
  kaynak->Play();
  // Only a sound that passed all the checks above is recorded, with the game time and the pitch it
  // was started with.
  calinanSesler.push_back({sesNo, plat::Time::time, perde});
}

// The switch is tested here as well as in SesCal, so with effects off no random number is drawn
// for the pitch.
void ArayuzYonetim::EfektCal(int sesNo) {
  // A little variety: the pitch lies within 5 % of 1.
  if (efektAcik) SesCal(sesNo, 1.f + plat::Random::Range(-0.05f, 0.05f));
}

void ArayuzYonetim::EfektCalPichSiz(int sesNo) { SesCal(sesNo, 1.f); }

// EfektCal reads the effects switch after the wait, so effects switched off in the meantime
// silence this sound too.
plat::Routine ArayuzYonetim::BekleEfektCal(int efektNuu, float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  EfektCal(efektNuu);
}

plat::Routine ArayuzYonetim::BekleMuzikAc(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  // Music switched off meanwhile stays off.
  if (!muzikAcik) co_return;
  if (plat::AudioSource* muzik = SahneSesi("ArayuzMuzik")) muzik->Play();
}

// ---------------------------------------------------------------------------------------------
// Message box

void ArayuzYonetim::MesajKutusuGoster(const std::string& baslik, const std::string& aciklama) {
  if (!mesajKutusuPurpleGO) return;
  MetinYaz(BaskasindaBulIceren(mesajKutusuPurpleGO, "Text_Title"), baslik);
  MetinYaz(BaskasindaBulIceren(mesajKutusuPurpleGO, "Text_Aciklama"), aciklama);
  // Activated last, so the box does not come up with the texts of the previous message.
  mesajKutusuPurpleGO->SetActive(true);
}

void ArayuzYonetim::MesajKutusuKapat() { Goster(mesajKutusuPurpleGO, false); }

// ---------------------------------------------------------------------------------------------
// Pointer finger

float ArayuzYonetim::ParmakHizi(float d) {
  // Two objects on the same spot give the fastest finger rather than a division by zero.
  if (!(d > 0.f)) return 3.f;
  // The result is the share of the way covered per second, so the trip takes 1 / speed. A distance
  // of 500 gives 2 and half a second; anything up to about 333 is held at 3, and anything from
  // about 833 on at 1.2, which keeps the trip between roughly 0.33 and 0.83 seconds.
  return std::clamp(1000.f / d, 1.2f, 3.f);
}

// The running hint is stopped first, because two loops would both move the same finger object.
void ArayuzYonetim::ParmakRutinBaslat(plat::Object* baslangic, plat::Object* bitis) {
  if (parmakRutin) StopRoutine(parmakRutin);
  parmakRutin = StartRoutine(ParmakOynat(baslangic, bitis));
}

// A stopped routine does not reach its own hiding step, so the finger is hidden here. The handle
// is emptied so that a later call does not stop the same routine again.
void ArayuzYonetim::ParmakDurdur() {
  if (parmakRutin) StopRoutine(parmakRutin);
  parmakRutin = {};
  Goster(parmakGO, false);
}

// Moves the finger from the start object to the end object over and over, until one of them is
// gone or ParmakDurdur stops the routine. The objects are held as references because they can be
// destroyed during any wait, and they are checked again before each read.
plat::Routine ArayuzYonetim::ParmakOynat(plat::Ref<plat::Object> baslangicNesnesi,
                                         plat::Ref<plat::Object> bitisNesnesi) {
  co_await plat::NextFrame();
  plat::Ref<plat::Object> parmak = parmakGO;
  // Either object gone ends the hint with the finger hidden, at every point it is read.
  auto biter = [&] {
    if (Yasiyor(baslangicNesnesi) && Yasiyor(bitisNesnesi)) return false;
    if (Yasiyor(parmak)) parmak->SetActive(false);
    return true;
  };
  // biter reports only on the two end objects, so the finger itself needs its own test.
  if (biter() || !Yasiyor(parmak)) co_return;
  const plat::Vector3 a0 = baslangicNesnesi->transform().position();
  const plat::Vector3 b0 = bitisNesnesi->transform().position();
  // The speed is fixed once from the starting distance on the screen plane; z plays no part. From
  // (100, 200) to (400, 600) the distance is 500 and the speed 2. The loop below reads both
  // positions anew each frame, so moving objects are followed, but at this same speed.
  const float hiz = ParmakHizi(std::hypot(b0.x - a0.x, b0.y - a0.y));
  float t = 0.f;
  Konumla(parmak.Get(), a0);
  parmak->SetActive(true);
  co_await plat::WaitForSeconds(0.2f);
  for (;;) {
    t += plat::Time::deltaTime * hiz;
    if (biter() || !Yasiyor(parmak)) co_return;
    const plat::Vector3 a = baslangicNesnesi->transform().position();
    const plat::Vector3 b = bitisNesnesi->transform().position();
    // t can pass 1 on a long frame. The clamp then puts the finger exactly on the end object
    // instead of beyond it.
    Konumla(parmak.Get(), a + (b - a) * std::clamp(t, 0.f, 1.f));
    if (t > 0.9999f) {
      co_await plat::WaitForSeconds(0.2f);
      // Only the finger is touched in this step, so only the finger is tested; the end objects are
      // checked after the next pause.
      if (!Yasiyor(parmak)) co_return;
      parmak->SetActive(false);
      co_await plat::WaitForSeconds(0.4f);
      // The start object may have gone during the pauses: it is not read then.
      if (biter() || !Yasiyor(parmak)) co_return;
      Konumla(parmak.Get(), baslangicNesnesi->transform().position());
      t = 0.f;
      parmak->SetActive(true);
      continue;  // the same frame goes on moving
    }
    co_await plat::NextFrame();
  }
}

// ---------------------------------------------------------------------------------------------
// Small services

void ArayuzYonetim::SecPrefsIntYaz(const std::string& key, int deger) { plat::prefs::Secure().SetInt(key, deger); }

// Accepts an empty handle and does nothing with it. The handle is constant here, so the caller's
// copy is not cleared.
void ArayuzYonetim::KorutinDurdur(const plat::RoutineHandle& durdurulacak) {
  if (durdurulacak) StopRoutine(durdurulacak);
}

// ---------------------------------------------------------------------------------------------
// First frame: gating and pictures

void ArayuzYonetim::TutorialKilitleriniUygula() {
  auto bul = [this](const char* isim) { return BaskasindaBulIceren(canvasGO, isim); };
  // The three stages exclude each other: tutorial not done, inventory tutorial below stage 10,
  // then no finished game yet. A player past all three gets no change here, and the objects stay
  // as they were before the call.
  if (!tutorialTamamlandi) {
    Goster(bul("Button_Battle"), false);
    Goster(bul("Button_Tutorial"), true);
    Etkilesim(bul("Button_Shop"), false);
    Etkilesim(bul("Button_Envanter"), false);
    Goster(girisOkGO, true);
    Goster(sagMenuGO, false);
    Goster(agacGO, true);
  } else if (envanterTutorialAsama < 10) {
    Goster(karakterButonuOk, true);
    Goster(agacGO, true);
    // Button_Envanter is left out of this list, so this stage does not lock the way into the
    // inventory.
    for (const char* isim : {"Button_Battle", "Button_Shop", "Button_Avatar", "Button_OyunModu", "Button_Zorluk",
                             "Button_KarakterOrta", "ToplistOrta"})
      Etkilesim(bul(isim), false);
    Goster(bul("SideSubMenu"), false);
    // The way back out of the inventory is locked as well while this stage lasts.
    Etkilesim(envanterGeriButonGO, false);
  } else if (oyunBitirmeSayisi <= 0) {
    Goster(girisOkGO, true);
    Goster(sagMenuGO, false);
    Goster(agacGO, true);
  }
}

void ArayuzYonetim::ZorlukVeModResimleriniGoster() {
  auto resim = [](plat::Image* img, const std::vector<std::string>& liste, int no) {
    // A number outside the list leaves the picture that is already there, and an image that is not
    // set is skipped.
    if (img && no >= 0 && static_cast<std::size_t>(no) < liste.size()) img->SetSprite(liste[static_cast<std::size_t>(no)]);
  };
  resim(arayuzZorlukResim, zorlukSpriteleri, oyunZorlugu);
  resim(arayuzZorlukResim2, zorlukSpriteleri, oyunZorlugu);
  resim(arayuzModResim, modSpriteleri, oyunModu);
  resim(arayuzModResim2, modSpriteleri, oyunModu);
}

// Only the presence of the key counts, not its value: once it exists, the avatar window is not
// opened from here.
void ArayuzYonetim::IlkKarakterSecimiKontrol() {
  if (plat::prefs::Plain().HasKey("IlkKarakterSecimiYapildi"))
    Goster(karakterAvatarSecimPenceresiTamamButon, true);
  else
    StartRoutine(BekleAvatarSecimPenceresiAc());
}

// ---------------------------------------------------------------------------------------------
// Entry window

plat::Routine ArayuzYonetim::BekleGosterilecekPencereKontrolEt() {
  co_await plat::WaitForSeconds(0.1f);
  GosterilecekPencereKontrol();
}

// At most one entry window opens per call, by priority: a pending level-up, then the chest hint,
// then the rating window. One that is passed over is not queued. The price list is tested for
// being empty before its first entry is read.
void ArayuzYonetim::GosterilecekPencereKontrol() {
  if (yeniSeviye > 0) {
    girisPenceresi = GirisPenceresi::LevelUp;
    SeviyeAtlamaPenceresiGoster();
  } else if (!sandikFiyatlari.empty() && para >= sandikFiyatlari[0] && envanterTutorialAsama == 10) {
    girisPenceresi = GirisPenceresi::SandikIpucu;
    Goster(anaMenuSandikGO, true);
  } else if (oyunBitirmeSayisi > 3 && oyunBitirmeSayisi % 2 == 0 && !plat::prefs::Secure().HasKey("VerilenRate")) {
    // Reached with 4, 6, 8 and further even counts as long as no VerilenRate key is stored; 2 is
    // too few and 5 is odd.
    girisPenceresi = GirisPenceresi::Rate;
    RatePencereGoster();
  }
}

// Hands out the level-up rewards as soon as the window opens, not when its button is pressed.
// oyuncuSeviye must already hold the new level, since the old one is shown as that number minus 1
// and the gold is worked out from it.
void ArayuzYonetim::SeviyeAtlamaPenceresiGoster() {
  auto& sec = plat::prefs::Secure();
  // The 1.3 seconds match BekleSeviyeAnimOynat, which changes the level number after 1 + 0.3
  // seconds, so sound and number come together.
  StartRoutine(BekleEfektCal(18, 1.3f));
  if (muzikAcik) {
    if (plat::AudioSource* muzik = SahneSesi("ArayuzMuzik")) muzik->Pause();
    // Starts the paused music again after 3 seconds, provided music is still switched on by then.
    StartRoutine(BekleMuzikAc(3.f));
  }
  if (efektAcik)
    if (plat::AudioSource* m = SahneSesi("LevelUpMusic")) m->Play();
  if (yeniSeviyePencere) {
    yeniSeviyePencere->SetActive(true);
    // Hidden until BekleSeviyeAnimOynat shows it about 2.5 seconds later, so the window cannot be
    // closed by this button during the animation.
    Goster(BaskasindaBulIceren(yeniSeviyePencere, "Button_Continue_LVL"), false);
    MetinYaz(BaskasindaBulIceren(yeniSeviyePencere, "Text_Continue"), Ifade(1101));
    MetinYaz(BaskasindaBulIceren(yeniSeviyePencere, "Text_Rewards"), Ifade(1103));
    MetinYaz(BaskasindaBulIceren(yeniSeviyePencere, "Text_LevelUp!"), Ifade(1102));
  }
  if (levelupMetin) levelupMetin->SetText(std::to_string(oyuncuSeviye - 1));
  // Reaching level 5 pays 100 × 5 + 100 = 600.
  const int altin = 100 * oyuncuSeviye + 100;
  if (yeniSeviyePencere) MetinYaz(BaskasindaBulIceren(yeniSeviyePencere, "Text_Value_LVL_Para"), std::to_string(altin));
  ParaDegistir(altin);

  // The count is taken from storage, not from the member, which is overwritten with the stored
  // number plus one. The book count below goes the same way.
  yoncaSayisi = sec.GetInt("YoncaSayisi") + 1;
  sec.SetInt("YoncaSayisi", yoncaSayisi);
  Goster(BaskasindaBulIceren(canvasGO, "CarkifelekAlram"), true);
  MetinYaz(BaskasindaBulIceren(canvasGO, "Text_AlramCarkiFelek"), std::to_string(yoncaSayisi));
  kitapSayisi = sec.GetInt("KitapSayisi") + 1;
  sec.SetInt("KitapSayisi", kitapSayisi);
  Goster(BaskasindaBulIceren(canvasGO, "YeteneklerAlram"), true);
  MetinYaz(BaskasindaBulIceren(canvasGO, "Text_AlramYetenekler"), std::to_string(kitapSayisi));

  StartRoutine(BekleSeviyeAnimOynat(1.f));
  // Cleared in storage and in memory once the rewards are booked. With yeniSeviye at 0, another
  // GosterilecekPencereKontrol does not open the window and pay a second time.
  sec.SetInt("YeniSeviye", 0);
  yeniSeviye = 0;
}

// With a wait of 1 second the animation starts at 1.0, the number changes from old to new at 1.3,
// and the button appears with sound 42 at 2.5 seconds.
plat::Routine ArayuzYonetim::BekleSeviyeAnimOynat(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  if (plat::Object* img = BaskasindaBulIceren(yeniSeviyePencere, "Image_LevelUp"))
    if (auto* anim = img->GetComponent<plat::Animation>()) anim->Play();
  co_await plat::WaitForSeconds(0.3f);
  if (levelupMetin) levelupMetin->SetText(std::to_string(oyuncuSeviye));
  co_await plat::WaitForSeconds(1.2f);
  Goster(BaskasindaBulIceren(yeniSeviyePencere, "Button_Continue_LVL"), true);
  EfektCalPichSiz(42);
}

// Nothing is booked here: the rewards were added when the window opened.
void ArayuzYonetim::LevelUpTamamButonuTiklandi() { Goster(yeniSeviyePencere, false); }

// ---------------------------------------------------------------------------------------------
// Ending the process

void ArayuzYonetim::OyundanCikButonuTiklandi() {
  // The preferences are written before quitting, as there may be no later chance. A failed write
  // is logged but does not keep the player from leaving.
  std::string hata;
  if (!plat::prefs::Plain().Flush(&hata)) plat::LogWarning("menu: the preferences could not be written: " + hata);
  // Emptied so that a message from the failed write cannot turn up in the report about quitting.
  hata.clear();
  if (!plat::Application::Quit(0, &hata)) plat::LogError("GameClientServices :: Quit has exception " + hata);
}

void ArayuzYonetim::BaglantiHatasiOkTiklandi() { OyundanCikButonuTiklandi(); }

}  // namespace game
