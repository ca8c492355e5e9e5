// The shell's part of the run report's "menu" section: the switches, the music, the entry window
// and what the windows, lobby buttons, texts and sounds show at the end of the run.
#include "game/menu/ArayuzYonetim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

using plat::ReportValue;

// Yok is listed as a case of its own instead of a default, so a compiler that checks switches over
// enums can point at a newly added window that has no name yet. Such a value would still come out
// as "none".
const char* PencereAdi(ArayuzYonetim::GirisPenceresi p) {
  switch (p) {
    case ArayuzYonetim::GirisPenceresi::LevelUp: return "levelUp";
    case ArayuzYonetim::GirisPenceresi::SandikIpucu: return "chestHint";
    case ArayuzYonetim::GirisPenceresi::Rate: return "rating";
    case ArayuzYonetim::GirisPenceresi::Yok: break;
  }
  return "none";
}

// Lobby objects the tutorial gating switches, looked up as the gating does.
constexpr const char* kDugmeler[] = {"Button_Battle", "Button_Tutorial", "Button_Shop", "Button_Envanter",
                                     "Button_Avatar", "Button_OyunModu", "Button_Zorluk", "Button_KarakterOrta",
                                     "ToplistOrta", "AyarlarButon", "SideSubMenu", "YeniGorevler",
                                     "CarkifelekAlram", "YeteneklerAlram"};

// An empty ReportValue stands for a missing object or one without a Text, which keeps it apart
// from a label that is there but shows an empty string.
ReportValue Metin(plat::Object* kok, const char* isim) {
  plat::Object* o = ArayuzYonetim::BaskasindaBulIceren(kok, isim);
  auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
  return t ? ReportValue(t->text()) : ReportValue();
}

}  // namespace

// Const, as reporting must not change the menu it describes. Each group is built in a local value
// and moved into the report once it is complete, so nothing may be set on that local after its
// move.
void ArayuzYonetim::RaporaEkle(plat::ReportValue& menu) const {
  menu.Set("efektAcik", efektAcik);
  menu.Set("muzikAcik", muzikAcik);
  plat::AudioSource* muzik = SahneSesi("ArayuzMuzik");
  // A missing source is reported as "paused" too, so this value alone does not tell a silenced
  // player from an absent one.
  menu.Set("music", muzik && muzik->isPlaying() && !muzik->isPaused() ? "playing" : "paused");
  menu.Set("entryWindow", PencereAdi(girisPenceresi));

  ReportValue gorunen = ReportValue::Object();
  // The strings are the keys of the report and repeat the member names. A null pointer gives an
  // empty value, while a hidden object gives false.
  const std::pair<const char*, plat::Object*> pencereler[] = {
      {"yeniSeviyePencere", yeniSeviyePencere}, {"mesajKutusuPurpleGO", mesajKutusuPurpleGO},
      {"networkHatasiPencereGO", networkHatasiPencereGO}, {"anaMenuSandikGO", anaMenuSandikGO},
      {"parmakGO", parmakGO}, {"girisOkGO", girisOkGO}, {"sagMenuGO", sagMenuGO}, {"agacGO", agacGO},
      {"karakterButonuOk", karakterButonuOk}};
  for (const auto& [isim, o] : pencereler) gorunen.Set(isim, o ? ReportValue(o->activeSelf()) : ReportValue());
  menu.Set("shown", std::move(gorunen));

  ReportValue dugmeler = ReportValue::Object();
  for (const char* isim : kDugmeler) {
    plat::Object* o = BaskasindaBulIceren(canvasGO, isim);
    if (!o) {
      // The key is written even when the lookup fails, so the report has the same set of buttons
      // in every run.
      dugmeler.Set(isim, ReportValue());
      continue;
    }
    ReportValue d = ReportValue::Object();
    d.Set("shown", o->activeSelf());
    auto* s = o->GetComponent<plat::Selectable>();
    // Some entries may carry no Selectable; those get an empty value here instead of a false that
    // would read as a locked button.
    d.Set("interactable", s ? ReportValue(s->interactable) : ReportValue());
    dugmeler.Set(isim, std::move(d));
  }
  menu.Set("buttons", std::move(dugmeler));

  ReportValue metinler = ReportValue::Object();
  metinler.Set("levelupMetin", levelupMetin ? ReportValue(levelupMetin->text()) : ReportValue());
  // Each group of labels is searched under its own root: these in the level-up window, the next in
  // the message box, the last under the whole canvas.
  for (const char* isim : {"Text_LevelUp!", "Text_Rewards", "Text_Continue", "Text_Value_LVL_Para"})
    metinler.Set(isim, Metin(yeniSeviyePencere, isim));
  for (const char* isim : {"Text_Title", "Text_Aciklama"}) metinler.Set(isim, Metin(mesajKutusuPurpleGO, isim));
  for (const char* isim : {"Text_AlramCarkiFelek", "Text_AlramYetenekler", "Text_YeniGorevler"})
    metinler.Set(isim, Metin(canvasGO, isim));
  menu.Set("texts", std::move(metinler));

  ReportValue sesler = ReportValue::Array();
  // Each sound becomes a bare array of number, time and pitch in that order, so a reader depends
  // on the positions.
  for (const CalinanSes& s : calinanSesler) {
    ReportValue e = ReportValue::Array();
    e.Push(s.no);
    e.Push(s.zaman);
    e.Push(s.perde);
    sesler.Push(std::move(e));
  }
  menu.Set("sounds", std::move(sesler));
  AvatarRaporaEkle(menu);
  EnvanterRaporunaEkle(menu);
  SandikRaporunaEkle(menu);
  CarkVeYetenekRaporunaEkle(menu);
  BaslangicRaporunaEkle(menu);
}

}  // namespace game
