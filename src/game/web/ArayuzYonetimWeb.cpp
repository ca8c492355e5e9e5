// The menu controller's posts to the web service and the start of the online services.
#include <memory>
#include <string>
#include <utility>

#include "game/menu/ArayuzYonetim.h"
#include "game/web/EylemDegerleri.h"
#include "game/web/EylemGonderimi.h"
#include "game/web/WebServis.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/OnlineServices.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

// Two overloads let one form list mix text and whole numbers: Alan("para", 250) gives the field
// para the text 250.
plat::HttpField Alan(const char* ad, std::string deger) { return {ad, std::move(deger)}; }
plat::HttpField Alan(const char* ad, int deger) { return {ad, std::to_string(deger)}; }

// Nothing in the game waits for the online services; only a failed start leaves a trace.
plat::Routine CevrimiciServisleriIzle(std::shared_ptr<const plat::PlatformOperation> baslangic) {
  // The routine holds its own shared pointer, so the operation outlives the wait and its error and
  // message can still be read afterwards.
  co_await plat::WaitFor(baslangic);
  if (baslangic->error() != 0)
    plat::LogError("online services: start failed (" + std::to_string(baslangic->error()) +
                   "): " + baslangic->message());
}

}  // namespace

// This is not a coroutine itself: the action is recorded as soon as it is called, even before the
// returned routine is started.
plat::Routine ArayuzYonetim::VTyeEylemGonder(std::string eylem) {
  // Must come before the return, which moves eylem away; the list keeps its own copy.
  gonderilenEylemler.push_back(eylem);
  return web::AnindaEylemGonder(std::move(eylem));
}

void ArayuzYonetim::TutorialAsamaVerisiGonder() {
  // At stage 3 the action sent is "envantertutorial:3".
  StartRoutine(VTyeEylemGonder(eylem::EnvanterTutorial(envanterTutorialAsama)));
}

plat::Routine ArayuzYonetim::VTyeArayuzGirisiGonder() {
  // The fields below are read after this wait, so the post carries the player's values as they
  // stand one frame later, not those at the call.
  co_await plat::NextFrame();
  auto& duz = plat::prefs::Plain();
  // The flag the player picked; a player who never picked one is known by the device's region.
  std::string bayrak = duz.HasKey("OyuncuBayrak") ? duz.GetString("OyuncuBayrak") : plat::DeviceInfo::regionLower();
  auto istek = web::FormGonder(web::kArayuzGirisYolu,
                               {web::CihazAlani(),
                                Alan("nick", oyuncuIsim),
                                Alan("oyunversiyonu", plat::DeviceInfo::appVersion()),
                                Alan("para", para),
                                Alan("kristal", kristalSayisi),
                                Alan("oyunzorlugu", oyunZorlugu),
                                Alan("oyunmodu", oyunModu),
                                Alan("oyuntamamlama", oyunBitirmeSayisi),
                                Alan("oyunculevel", oyuncuSeviye),
                                Alan("oldurulensonboss", oldurulenSonBoss),
                                Alan("grafikapi", plat::DeviceInfo::graphicsDeviceType()),
                                Alan("bayrak", std::move(bayrak))});
  // Keeps the routine going until the wait for the reply ends; the reply's content isn't used
  // here.
  co_await web::YanitBekle(istek);
}

plat::Routine ArayuzYonetim::SistemBilgisiYolla() {
  co_await plat::WaitForSeconds(0.1f);
  using D = plat::DeviceInfo;
  // The resolution travels as one text with a capital X, such as 1920X1080, while the other values
  // each have a field of their own.
  auto istek = web::FormGonder(
      web::kSistemBilgisiYolu,
      {web::CihazAlani(),
       Alan("device", D::deviceModel()),
       Alan("islemcisayisi", D::processorCount()),
       Alan("cekirdekfrekansi", D::processorFrequency()),
       Alan("bellekmiktari", D::systemMemorySize()),
       Alan("isletimsistemi", D::operatingSystem()),
       Alan("cozunurluk", std::to_string(D::screenWidth()) + "X" + std::to_string(D::screenHeight())),
       Alan("sistemdili", D::systemLanguageName()),
       Alan("grafikapi", D::graphicsDeviceType()),
       Alan("oyunversiyonu", D::appVersion())});
  co_await web::YanitBekle(istek);
}

// The nick is taken by value, so the routine owns it and the caller's string may change or go away
// meanwhile.
plat::Routine ArayuzYonetim::VTyeNickGonder(std::string nick) {
  auto istek = web::FormGonder(web::kNickYolu, {web::CihazAlani(), Alan("nick", std::move(nick)),
                                                Alan("oyunversiyonu", plat::DeviceInfo::appVersion())});
  co_await web::YanitBekle(istek);
}

plat::Routine ArayuzYonetim::KaraTahtaVerileriniAl() {
  co_await plat::WaitForSeconds(0.2f);
  // Held in a local because the same request is read again once the wait is over.
  auto istek = web::KaraTahtaIste();
  co_await web::YanitBekle(istek);
  // The label changes only when the request yields a text; otherwise it keeps what it showed
  // before, and a null label just drops the new text.
  if (auto metin = web::KaraTahtaMetni(*istek)) {
    if (karaTahtaMetin) karaTahtaMetin->SetText(std::move(*metin));
  }
}

plat::Routine ArayuzYonetim::AyarlariAl() {
  co_await plat::WaitForSeconds(0.5f);
  // Unlike the other forms built here, this one is given no fields, not even the device field.
  auto istek = web::FormGonder(web::kAyarlarYolu, {});
  co_await web::YanitBekle(istek);
}

void ArayuzYonetim::ServisTanimla() {
  // Initialize hands back an operation that the watcher routine waits on, so this method returns
  // without knowing whether the start succeeded.
  StartRoutine(CevrimiciServisleriIzle(plat::OnlineServices::Initialize(environment)));
}

}  // namespace game
