#include "game/menu/ArayuzYonetim.h"
#include "game/menu/CarkifelekSwipe.h"

#include "game/data/DilDosyasi.h"
#include "game/data/FakeNickTablosu.h"
#include "game/web/WebServis.h"
#include "platform/core/Math.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Settings.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/device/Application.h"
#include "platform/device/StoreReview.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

ArayuzYonetim::ArayuzYonetim()
    : fakeNickler(FakeNickTablosu::kBoyut), fakeUlkeler(FakeNickTablosu::kBoyut) {
  topListYuklendi.fill(false);
  topListGuncellemeZamanlari.fill(100);
}

void ArayuzYonetim::SinifDurumunuSifirla() {
  statikOyuncuEnvanteri = {};
  statikOyuncuKopekZirhlari = {};
  dusmanKarakterNumaralari = {};
  dusmanKarakterKiyafetleri = {};
  dusmanKarakterTenRenkleri = {};
  secilenFakeNickler = {};
  secilenBayraklar = {};
  baslangicPozisyonlari = {};
  bossNum = 0;
  karakterlerList.clear();
  kopeklerList.clear();
  yaratiklarList.clear();
  yaratikListesiOlusturuldu = false;
  ifadeler = std::make_shared<IfadeTablosu>(IfadeTablosu::kSatirSayisi, 2);
  webHost.clear();
  oyunModu = 0;
  oyunZorlugu = 0;
  oyuncuIsim.clear();
  oyuncuBayrak = Resim{};
  seciliKopekNo = 0;
  envanterStringi.clear();
  gunlukGorevStringi.clear();
  haftalikGorevStringi.clear();
  baslangicTabancaMermiSayisi = 0;
  baslangicPompaliMermiSayisi = 0;
  baslangicTufekMermiSayisi = 0;
  baslangicBombaSayisi = 0;
  kosuHizi = 50.f;
  zirh = 0;
}

void ArayuzYonetim::Fields(plat::FieldVisitor& f) {
  f("environment", environment);
  f("ulkeBayraklari", ulkeBayrakIsimleri);
  f("paraMetin", paraMetin);
  f("mod2SecmeButon", mod2SecmeButon);
  f("mod2TamamlandiMetinGO", mod2TamamlandiMetinGO);
  f("karaTahtaMetin", karaTahtaMetin);
  f("sesKaynaklari", sesKaynaklari);
  f("canvasGO", canvasGO);
  f("kameraGO", kameraGO);
  f("kameraIlkPozisyon", kameraIlkPozisyon);
  f("karakterAvatarGO", karakterAvatarGO);
  f("kopekAvatarGO", kopekAvatarGO);
  f("ustParaKutusuGO", ustParaKutusuGO);
  f("SandikKarti", SandikKarti);
  f("mesajKutusuPurpleGO", mesajKutusuPurpleGO);
  f("parmakGO", parmakGO);
  f("yeniSeviyePencere", yeniSeviyePencere);
  f("levelupMetin", levelupMetin);
  f("anaMenuSandikGO", anaMenuSandikGO);
  f("girisOkGO", girisOkGO);
  f("sagMenuGO", sagMenuGO);
  f("agacGO", agacGO);
  f("karakterButonuOk", karakterButonuOk);
  f("envanterGeriButonGO", envanterGeriButonGO);
  f("arayuzZorlukResim", arayuzZorlukResim);
  f("arayuzZorlukResim2", arayuzZorlukResim2);
  f("arayuzModResim", arayuzModResim);
  f("arayuzModResim2", arayuzModResim2);
  f("zorlukSpriteleri", zorlukSpriteleri);
  f("modSpriteleri", modSpriteleri);
  f("karakterAvatarSecimPenceresiTamamButon", karakterAvatarSecimPenceresiTamamButon);
  f("networkHatasiPencereGO", networkHatasiPencereGO);
  f("sandikFiyatlari", sandikFiyatlari);
  f("lobiArayuzGO", lobiArayuzGO);
  f("lobiKapsayici", lobiKapsayici);
  f("marketArayuzGO", marketArayuzGO);
  f("gorevlerPencereGO", gorevlerPencereGO);
  f("envanterPencere", envanterPencere);
  f("ayarlarPencereGO", ayarlarPencereGO);
  f("bayrakSecimPencere", bayrakSecimPencere);
  f("bayrakSecimiList", bayrakSecimiList);
  f("bayrakKartiOrnek", bayrakKartiOrnek);
  f("silmeButonu", silmeButonu);
  f("modModArayuz", modModArayuz);
  f("zorlukModArayuz", zorlukModArayuz);
  f("modCerceveleri", modCerceveleri);
  f("zorlukCerceveleri", zorlukCerceveleri);
  f("bossPenceresi", bossPenceresi);
  f("dukkanArayuzBaslik", dukkanArayuzBaslik);
  f("dukkanSandiklarBaslik", dukkanSandiklarBaslik);
  f("dukkanNormalSandikMetin", dukkanNormalSandikMetin);
  f("dukkanEpikSandikMetin", dukkanEpikSandikMetin);
  f("dukkanTitanSandikMetin", dukkanTitanSandikMetin);
  f("anaMenuKopeklerMetin", anaMenuKopeklerMetin);
  f("modArayuzMetin", modArayuzMetin);
  f("zorlukArayuzMetin", zorlukArayuzMetin);
  f("genelYetenekCevirButonMetin", genelYetenekCevirButonMetin);
  f("genelYetenekKapatButonMetin", genelYetenekKapatButonMetin);
  f("baslangicPozisyonlariMetin", baslangicPozisyonlariMetin);
  f("sandiklarGOList", sandiklarGOList);
  f("sandikParlamalarGOList", sandikParlamalarGOList);
  f("SandikAcButon", SandikAcButon);
  f("SandikAlButon", SandikAlButon);
  f("envanterSandikFiyatMetin", envanterSandikFiyatMetin);
  f("copKutusu", copKutusu);
  f("carkifelekPencereGO", carkifelekPencereGO);
  f("CarkifelekDonenKisim", CarkifelekDonenKisim);
  f("carkifelekEfekt1Go", carkifelekEfekt1Go);
  f("carkifelekCevirButonu", carkifelekCevirButonu);
  f("kalanYoncaAnim", kalanYoncaAnim);
  f("carkifelekScript", carkifelekScript);
  f("yoncaYokMesajKutusu", yoncaYokMesajKutusu);
  f("yeteneklerPenceresiGO", yeteneklerPenceresiGO);
  f("yetenekKutulariList", yetenekKutulariList);
  f("genelYetenekCevirButon", genelYetenekCevirButon);
  f("genelYetenekKapatButon", genelYetenekKapatButon);
  f("toplistPencereGo", toplistPencereGo);
  f("topListScroll", topListScroll);
  f("topListListeKapsayici", topListListeKapsayici);
  f("topListYukleniyorGO", topListYukleniyorGO);
  f("topListOyuncuListeElemani", topListOyuncuListeElemani);
  f("topListTabMetinler", topListTabMetinler);
  f("topListTabFokuslar", topListTabFokuslar);
  f("topListKalanSureMetinler", topListKalanSureMetinler);
  f("topListKalanSureMetinGOlar", topListKalanSureMetinGOlar);
  f("topListElemaniOrnek", topListElemaniOrnek);
  f("ratePencereGO", ratePencereGO);
  f("rateYildizImageleri", rateYildizImageleri);
  f("rateDoluYildiz", rateDoluYildiz);
  f("rateBosYildiz", rateBosYildiz);
  f("rateButton", rateButton);
  f("rewiewEvetButonu", rewiewEvetButonu);
  AvatarAlanlari(f);
  BaslangicAlanlari(f);
  EnvanterAlanlari(f);
  GorevAlanlari(f);
}

void ArayuzYonetim::Awake() {
  etkin_ = this;
  OlusturmaAdimlari();
}

// The start-up, once per menu load. The game data relies on this order: the profile before
// anything that reads it, the phrase table before the catalogues.
void ArayuzYonetim::OlusturmaAdimlari() {
  auto& sec = plat::prefs::Secure();
  BayraklariYukle();

  // 1. The web service's address.
  const std::string webTemelAdres = plat::Settings::Get("web-host");
  webHost = web::WebHostOlustur(webTemelAdres);
  // The network checks ask about the game's own service, not about the internet at large.
  plat::net::SetProbeHost(webTemelAdres);
  // 2. Shadows reach 20 m in the menu.
  plat::RenderSettings::shadowDistance = 20.f;
  // 3. One collection now, none while the menu runs.
  plat::GarbageCollector::SetMode(plat::GarbageCollector::Mode::Enabled);
  plat::GarbageCollector::Collect();
  plat::GarbageCollector::SetMode(plat::GarbageCollector::Mode::Disabled);
  // 4. The camera at home.
  if (kameraGO) kameraGO->transform().SetPosition(kameraIlkPozisyon);
  // 5. to 7. The profile, no boss, the boss records.
  OyuncuVerileriniAl();
  bossNum = 0;
  BossBilgileriniAta();
  // 8. Where the money box stands, so windows that move it can put it back.
  if (ustParaKutusuGO) {
    if (auto* rt = ustParaKutusuGO->GetComponent<plat::RectTransform>()) {
      const plat::Vector2 p = rt->anchoredPosition();
      ustParaKutusuGOOrjinalKonum = plat::Vector3(p.x, p.y, 0.f);
    }
  }
  // 9. Rankings tabs and the wheel start afresh.
  topListYuklendi.fill(false);
  topListGuncellemeZamanlari.fill(100);
  carkiFelekRastgeleYapildi = false;
  // 10. Sound settings.
  if (sec.HasKey("Efektler")) {
    efektAcik = sec.GetBool("Efektler");
  } else {
    efektAcik = true;
    sec.SetBool("Efektler", true);
  }
  if (sec.HasKey("Muzikler")) {
    muzikAcik = sec.GetBool("Muzikler");
  } else {
    muzikAcik = true;
    sec.SetBool("Muzikler", true);
  }
  if (!sec.HasKey("AdaptifKamera")) sec.SetBool("AdaptifKamera", true);
  // 11. The menu music.
  if (plat::AudioSource* muzik = SahneSesi("ArayuzMuzik")) {
    if (muzikAcik)
      muzik->Play();
    else
      muzik->Pause();
  }
  // 12. The creature catalogue, once per process.
  if (!yaratikListesiOlusturuldu) YaratikListesiniOlustur();
  // 13.
  sandigaSonYonlendiren = "Market";
  // 14. Whatever a match left in the quest texts gives way to what was stored.
  gunlukGorevStringi = sec.GetString("GunlukGorevler");
  haftalikGorevStringi = sec.GetString("HaftalikGorevler");
  // 15.
  satinAlinanSandikNo = -1;
  // 16. The holder fills its table when it starts; the static shares the very table, so the
  // texts show up through it from then on.
  if (auto* dil = GetComponent<DilDosyasi>())
    ifadeler = dil->ifadeler;
  else
    plat::LogWarning("menu: no DilDosyasi on \"" + name() + "\"; the phrase table stays as it was");
  // 17. Catalogues.
  KarakterOzellikleriniAta();
  KopekOzellikleriniAta();
  ItemOzellikleriniAta();
  // 18. The avatar.
  AvatarCiz(karakterAvatarGO, seciliKarakterNo, seciliKarakterKiyafet, seciliKarakterTenRengi);
  // 19. The chest card: a switched-off copy of the scene's template.
  if (SandikKarti && SandikKarti->isTemplate()) {
    plat::Object* kopya = object()->scene()->Instantiate(SandikKarti);
    if (kopya) kopya->SetActive(false);
    SandikKarti = kopya;
  }
  // 20. New quests and their badge.
  if (sec.HasKey("YeniGorevVar")) {
    yeniGorevVar = sec.GetBool("YeniGorevVar");
  } else {
    yeniGorevVar = true;
    sec.SetBool("YeniGorevVar", true);
  }
  if (yeniGorevVar && tutorialTamamlandi && envanterTutorialAsama == 10) {
    if (plat::Object* rozet = BaskasindaBulIceren(canvasGO, "YeniGorevler")) {
      rozet->SetActive(true);
      if (plat::Object* m = BaskasindaBulIceren(canvasGO, "Text_YeniGorevler"))
        if (auto* t = m->GetComponent<plat::Text>()) t->SetText(Ifade(114));
    }
  }
  // 21. The normal chest's price.
  SandikFiyatlariniAta();
  // 22. The message board.
  StartRoutine(KaraTahtaVerileriniAl());
}

void ArayuzYonetim::Start() { IlkKareAdimlari(); }

void ArayuzYonetim::IlkKareAdimlari() {
  // 1. The avatar's rotation, for windows that turn it back.
  if (karakterAvatarGO) oyuncuKarakterBaslangicRotasyonu = karakterAvatarGO->transform().rotation();
  // 2. The store review client.
  _reviewManager = std::make_shared<plat::StoreReview>();
  // 3. Online services.
  ServisTanimla();
  // 4. The quest timer.
  StartRoutine(GorevGuncellemeKontrol());
  // 5. Lobby buttons by tutorial progress.
  TutorialKilitleriniUygula();
  // 6. Start-up posts.
  StartRoutine(SistemBilgisiYolla());
  StartRoutine(VTyeArayuzGirisiGonder());
  StartRoutine(AyarlariAl());
  // 7. Mode and difficulty pictures.
  ZorlukVeModResimleriniGoster();
  // 8. and 9. From here on row 0 and the worn dog follow the inventory's slots.
  statikOyuncuEnvanteri[0].fill(-1);
  StartRoutine(BekleGiyilmisSlotBoyutlandir());
  EnvanterKilitliSlotAcimi();
  EnvanteriPrefdenOku();
  GiyilmisEnvanterHesapla(karakterAvatarGO, seciliKarakterKiyafet, seciliKarakterTenRengi, 0, kopekAvatarGO,
                          oldurulenSonBoss > 1);
  // 10. The first-run avatar choice.
  IlkKarakterSecimiKontrol();
  // 11. The labels in the chosen language.
  StartRoutine(ArayuzeDilGiydir());
  // 12. The entry window, a moment later.
  StartRoutine(BekleGosterilecekPencereKontrolEt());
}

}  // namespace game
