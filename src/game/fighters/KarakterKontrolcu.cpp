// The fighter's fields, set-up, first frame, physics step and end of the match.
#include "game/fighters/KarakterKontrolcu.h"
#include "game/creatures/KopekOyun.h"
#include "game/NesneYardimcilari.h"

#include <cmath>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Math.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/LightningEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// A null object gives a null component, so the result of a search by name can be passed in without
// a check of its own.
template <class T>
T* Bilesen(plat::Object* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// The three rivals' scene names, by their nickname slot.
constexpr const char* kRakipIsimleri[3] = {"DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"};

}  // namespace

// Binds the fighter's fields by name. digerDusmanlar is exposed as three separate entries, one per
// slot, and the weapon and firing groups are added by SilahAlanlariniBagla and
// AtesAlanlariniBagla.
void KarakterKontrolcu::Fields(plat::FieldVisitor& f) {
  f("efektAcik", efektAcik);
  f("gercekOyuncu", gercekOyuncu);
  f("yapayZeka", yapayZeka);
  f("ogretici", ogretici);
  f("oyuncuKarakterinGO", oyuncuKarakterinGO);
  f("digerDusmanlar0", digerDusmanlar[0]);
  f("digerDusmanlar1", digerDusmanlar[1]);
  f("digerDusmanlar2", digerDusmanlar[2]);
  f("kendiAtesEdilecekNoktasi", kendiAtesEdilecekNoktasi);
  f("kendiNMA", kendiNMA);
  f("mermiHizi", mermiHizi);
  f("yurumeHizKatsayisi", yurumeHizKatsayisi);
  f("maximumSeviye", maximumSeviye);
  f("atesEtmeHizKatsayisi", atesEtmeHizKatsayisi);
  f("paraDusurmeMiktari", paraDusurmeMiktari);
  f("ogreticiVurmaKilitli", ogreticiVurmaKilitli);
  f("ogreticiHareketKilitli", ogreticiHareketKilitli);
  f("JoystickPaneli", JoystickPaneli);
  f("spine2Transform", spine2Transform);
  f("kendiMeshGOlari", kendiMeshGOlari);
  f("saclarList", saclarList);
  f("beamUpBlue", beamUpBlue);
  f("beamUpYellow", beamUpYellow);
  f("beamUpPurple", beamUpPurple);
  f("beamUpGreen", beamUpGreen);
  f("seviyeAtlamaEfekti", seviyeAtlamaEfekti);
  f("xpAlmaEfekti", xpAlmaEfekti);
  f("paraAlmaEfekti", paraAlmaEfekti);
  f("saglikAlmaEfekti", saglikAlmaEfekti);
  f("kristalAlmaEfekti", kristalAlmaEfekti);
  f("tepebariOrnek", tepebariOrnek);
  f("tepeBariCoopOyuncu", tepeBariCoopOyuncu);
  f("tepeBariKirmiziFill", tepeBariKirmiziFill);
  f("tabuk", tabuk);
  f("tabukBeamUp", tabukBeamUp);
  f("kopekOrnek", kopekOrnek);
  f("elektrikArki", elektrikArki);
  f("sarjorKapsayici", sarjorKapsayici);
  f("sarjorArkaPlan", sarjorArkaPlan);
  f("zirhSlider", zirhSlider);
  f("saglikButonu", saglikButonu);
  f("mermiBittiKonusmaRengi", mermiBittiKonusmaRengi);
  f("zehirMateryalRenk", zehirMateryalRenk);
  f("buzMateryalRenk", buzMateryalRenk);
  f("sarjorDegistirmeSesleri", sarjorDegistirmeSesleri);
  f("erkekSevinmeSesi", erkekSevinmeSesi);
  f("kadinSevinmeSesi", kadinSevinmeSesi);
  f("merkezKoordinat", merkezKoordinat);
  SilahAlanlariniBagla(f);
  // Grenades, damage and death.
  f("bombaOrnek", bombaOrnek);
  f("eldekiBombaGO", eldekiBombaGO);
  f("bombaSavurSesleri", bombaSavurSesleri);
  f("tepeBariMetinOrnek", tepeBariMetinOrnek);
  f("erkekOlmeSesi", erkekOlmeSesi);
  f("kadinOlmeSesi", kadinOlmeSesi);
  // Firing, shots and melee.
  AtesAlanlariniBagla(f);
  // Levels and perks.
  f("yetenekGorselleri", yetenekGorselleri);
  f("levelUpPanelSesleri", levelUpPanelSesleri);
  f("levelSecimTamamSes", levelSecimTamamSes);
  f("elektrikArkiSes", elektrikArkiSes);
  f("mermiSayisiPaneli", mermiSayisiPaneli);
}

const std::string& KarakterKontrolcu::Ifade(int satir) const {
  // The method returns a reference, so the empty text used when there is no table must outlive the
  // call; a static does.
  static const std::string bos;
  return ifadeler ? ifadeler->Metin(satir, seciliDil) : bos;
}

// Without an animator the write is silently dropped, so callers need no check, but a value set
// before animKontrol is found is lost.
void KarakterKontrolcu::AnimFloat(const char* isim, float deger) {
  if (animKontrol) animKontrol->SetFloat(isim, deger);
}

// ---------------------------------------------------------------------------------------------
// Set-up, called by the match controller between its two writes of the fighter's fields.

void KarakterKontrolcu::BaslangicAyarlari() {
  // The order of the steps matters. The language and the phrase table are set before
  // TepeBariniKur, which writes phrase 931 through Ifade, and the XP thresholds are assigned
  // before the display shows one of them.
  auto& sec = plat::prefs::Secure();
  // 1.
  if (yapayZeka) YZGezinmeNoktalariniAl();

  // 2. Read through the profile's parser: a damaged text gives 0 for its bad entries.
  genYetSev.fill(0);
  // The levels were zeroed just before, so nothing from an earlier set-up is left in an entry that
  // the parser does not write.
  GenelYetenekleriCoz(sec.GetString("GenelYeteneklerString"), genYetSev);

  // 3.
  if (!animKontrol) animKontrol = GetComponent<plat::Animator>();
  uzerindekiZehir = 0.f;
  if (auto* r = kendiMeshGOlari.empty() ? nullptr : Bilesen<plat::Renderer>(kendiMeshGOlari[0]))
    orjinalMateryal = r->material();

  // 4.
  seviyeSecenekleriniOlustur();

  // 5.
  if (!ogretici) {
    // The loop holds the addresses of the fields, so each field that named a template afterwards
    // names this fighter's own inactive copy. In the tutorial the fields keep naming the
    // templates.
    for (plat::Object** o : {&tabuk, &tabukBeamUp}) {
      if (!*o) continue;
      *o = plat::Instantiate(*o);
      (*o)->SetActive(false);
    }
  }

  // 6.
  canEmmeSeviye = 0;
  dondurmaSansi = zehirMiktari = yavaslatmaMiktari = kacinmaSansi = 0.f;
  // Each level of entry 10 adds one hundredth to the range factor: level 0 gives 1.0 and level 15
  // gives 1.15.
  menzilKatsayisi = static_cast<float>(genYetSev[10]) * 0.01f + 1.f;
  xpLootKatsayisi = 1.f;

  // 7. A stored language other than 0 or 1 falls to the nearest of the two.
  seciliDil = GecerliDilNo(sec.GetInt("SeciliDil"));
  ifadeler = ArayuzYonetim::ifadeler;
  yigilanYetenekSecimSayisi = 0;

  // 8.
  for (plat::Object* e : {seviyeAtlamaEfekti, xpAlmaEfekti, saglikAlmaEfekti, paraAlmaEfekti, kristalAlmaEfekti}) {
    if (!e) continue;
    e->transform().SetLocalPosition({0.f, 0.3f, 0.f});
    e->SetActive(false);
  }

  // 9.
  varolanSeviye = 1;
  varolanXp = 0;
  // This must come before the display part, which reads seviyeXPGereksinimleri[2].
  SeviyeXPGereksinimleriniAta();
  sonAtesEtmeKontrolu = 0.f;
  zirhBoy = sapkaBoy = 0;

  // 10. The player's display, found by name under the canvas.
  if (gercekOyuncu) {
    auto metin = [&](const char* isim) { return Bilesen<plat::Text>(baskasindaBulIceren(canvasGO, isim)); };
    // The three name lists share one index: 0 Tabanca, 1 Tufek, 2 Pompali, 3 ElBombasi. Changing
    // the order in one list means changing it in the others, or counts, glows and backgrounds
    // would belong to different slots.
    const char* sayilar[4] = {"TabancaMermiSayisiText", "TufekMermiSayisiText", "PompaliMermiSayisiText",
                              "ElBombasiMermiSayisiText"};
    const char* parilti[4] = {"MermiSlotParilti", "TufekSlotParilti", "PompaliSlotParilti", "ElBombasiSlotParilti"};
    const char* arkalar[4] = {"TabancaMermiSayisiArka", "TufekMermiSayisiArka", "PompaliMermiSayisiArka",
                              "ElBombasiMermiSayisiArka"};
    for (int i = 0; i < 4; ++i) {
      arayuzMermiSay[i] = metin(sayilar[i]);
      // The glow objects are not looked up in the tutorial, so these entries are not set there.
      if (!ogretici) arayuzMermiParticle[i] = baskasindaBulIceren(canvasGO, parilti[i]);
      arayuzMermisayArkaPlan[i] = Bilesen<plat::Image>(baskasindaBulIceren(canvasGO, arkalar[i]));
    }
    xpBari = baskasindaBulIceren(canvasGO, "SeviyeXPGosterge");
    seviyeXPBariSlider = Bilesen<plat::Slider>(xpBari);
    seviyeXPBariSeviyeMetin = metin("SeviyeXPBariSeviyeMetin");
    seviyeXPBariXPMetin = metin("seviyeXPBariXPMetin");
    paraGostergesiMetin = metin("ToplananParaText");
    paraGostergePaneli = baskasindaBulIceren(canvasGO, "ParaGostergesi");
    kristalGostergesiMetin = metin("ToplananKristalText");
    kristalGostergePaneli = baskasindaBulIceren(canvasGO, "KristalGostergesi");
    seviyeSecimPaneli = baskasindaBulIceren(canvasGO, "SeviyeSecimi");
    // The panel is hidden only after it has been found and stored, since later code reaches it
    // through seviyeSecimPaneli.
    Goster(seviyeSecimPaneli, false);
    // Two perks are offered at a time; their picture, text and button differ in name only by the
    // suffix 0 or 1.
    for (int i = 0; i < 2; ++i) {
      const std::string n = std::to_string(i);
      yetenekPaneliGorsel[i] = Bilesen<plat::Image>(baskasindaBulIceren(canvasGO, "YetenekGorseli" + n));
      yetenekPaneliIfade[i] = metin(("YetenekMetni" + n).c_str());
      yetenekButonuScript[i] = baskasindaBulIceren(canvasGO, "YetenekSecimButonu" + n);
    }
    toplananPara = toplananKristal = 0;
    if (seviyeXPBariSlider) seviyeXPBariSlider->SetValue(0.f);
    Yaz(seviyeXPBariSeviyeMetin, "1");
    // The thresholds are indexed by the level to be reached, so a fighter at level 1 shows entry
    // 2. With an entry of 50 the text would read 0/50.
    Yaz(seviyeXPBariXPMetin, "0/" + std::to_string(seviyeXPGereksinimleri[2]));
    for (int i = 0; i < 4; ++i) Yaz(arayuzMermiSay[i], "0");
    SilahArayuzunuBagla();
    AtesButonunuBagla();
    SeviyeArayuzunuBagla();
  }

  // 11.
  slotSayisi = bosSlotSayisi = 0;
  YeniSlotOlustur();
  YeniSlotOlustur();
  tabancaMermiSayisi = tufekMermiSayisi = pompaliMermiSayisi = elbombasiSayisi = 0;

  // 12.
  if (!yapayZeka) {
    yanMermiSayilariGosterge = baskasindaBulIceren(canvasGO, "SolFrameMermiSayilari");
    siralamaPaneli = baskasindaBulIceren(canvasGO, "OyuncuSiralamaPaneli");
  }

  // 13 to 15. The overhead bar.
  TepeBariniKur();

  // 16.
  TepeBariMetinHavuzuOlustur();
  mermiHavuzuTabancaSira = mermiHavuzuTufekSira = mermiHavuzuSniperSira = mermiHavuzuPompaliSira = 0;

  // 17.
  silahlariOlustur();
  MermiHavuzuOlustur();
  BombaHavuzuOlustur();

  // 18.
  if (plat::Scene* s = scene()) {
    silahSlotlari = baskasindaBulIceren(s->FindIncludingInactive("Canvas"), "SilahSlotlari");
    // A rival has no stick, so joystick stays null for it and has to be checked before use.
    joystick = yapayZeka ? nullptr : Bilesen<plat::Joystick>(s->FindIncludingInactive("Variable Joystick"));
  }

  // 19.
  seciliSilahNo = 20;
  // The name "Yumruk" and the number 20 stand for the same weapon and are set together before
  // silahDegistir runs, so it starts from a matching pair.
  seciliSilah = "Yumruk";
  silahDegistir("Yumruk");

  // 20. The electric arc: the fighter's own copy, its start point carried on the fighter.
  if (elektrikli && elektrikArki) {
    // The field is overwritten with the copy, so switching the arc on or off affects this fighter
    // alone.
    elektrikArki = plat::Instantiate(elektrikArki);
    elektrikArki->SetActive(false);
    if (auto* efekt = elektrikArki->GetComponentInChildren<plat::LightningEffect>(true)) {
      elektrikArkiBaslangic = efekt->startPoint;
      elektrikArkiBitis = efekt->endPoint;
    }
    if (elektrikArkiBaslangic) {
      // The local position set next is measured from the fighter, because the point has just
      // become its child. It then moves with the fighter, 1.3 units above its origin, while
      // elektrikArkiBitis is left where it was.
      elektrikArkiBaslangic->SetParent(object(), /*worldPositionStays=*/false);
      elektrikArkiBaslangic->transform().SetLocalPosition({0.f, 1.3f, 0.f});
    }
  }

  // 21.
  if (!ogretici && kopekNo != -1) KopegiOlustur();

  // 22.
  if (oyunModu == 2) Goster(siralamaPaneli, false);
}

// Creates the bar from the template for a rival or for the player, places it and finds its parts
// by name, then marks the fighter alive at full health. It needs maxSaglik, oyunModu, the phrase
// table and the language to be set beforehand. Without a template tepeBari stays null and the
// slider is skipped.
void KarakterKontrolcu::TepeBariniKur() {
  // 13.
  plat::Object* ornek = yapayZeka ? tepeBariCoopOyuncu : tepebariOrnek;
  tepeBari = ornek ? plat::Instantiate(ornek) : nullptr;
  if (tepeBari && yapayZeka) {
    // The fill picture is swapped in mode 1 only; in other modes a rival keeps the one from the
    // template.
    if (oyunModu == 1)
      if (auto* fill = Bilesen<plat::Image>(baskasindaBulIceren(tepeBari, "Fill")))
        fill->SetSprite(tepeBariKirmiziFill);
    for (int i = 0; i < 3; ++i) {
      // The position of the object's name in kRakipIsimleri picks both nickname and flag:
      // "DusmanKarakter2" takes entry 1 of each. A fighter with another name keeps the template's
      // text and picture.
      if (name() != kRakipIsimleri[i]) continue;
      Yaz(Bilesen<plat::Text>(baskasindaBulIceren(tepeBari, "IsimText")), ArayuzYonetim::secilenFakeNickler[i]);
      if (auto* bayrak = Bilesen<plat::Image>(baskasindaBulIceren(tepeBari, "IsimlikBayrak")))
        bayrak->SetSprite(ArayuzYonetim::secilenBayraklar[i]);
    }
  }
  tepeBariTransform = tepeBari;
  tepeBariRectTransform = Bilesen<plat::RectTransform>(tepeBari);
  if (auto* c = Bilesen<plat::Canvas>(tepeBari)) c->worldCamera = kameraKomponent ? kameraKomponent->object() : nullptr;
  // The bar goes over its fighter at once: a rival far from the player does not place it each
  // frame, and the copy would otherwise hang at the world's origin at the template's full size.
  TepeBariniYerlestir();

  // 14.
  if (gercekOyuncu && tepeBari) {
    // The balloons are looked up for the real player only, so these fields are not set for rivals.
    tepeBariKBKapsayiciGO = baskasindaBulIceren(tepeBari, "KonusmaBalonu");
    Goster(tepeBariKBKapsayiciGO, false);
    tepeBariKonusmaBalonuMetinGO = baskasindaBulIceren(tepeBari, "TextKB");
    tepeBariKapsayiciAnim = Bilesen<plat::Animation>(tepeBariKBKapsayiciGO);
    tepeBariKonusmaMetinAnim = Bilesen<plat::Animation>(tepeBariKonusmaBalonuMetinGO);
    tepeBariKonusmaTextMesh = Bilesen<plat::Text>(tepeBariKonusmaBalonuMetinGO);
    tepeBariSarjorDegistirGO = baskasindaBulIceren(tepeBari, "SarjorDegistirBalonu");
    Goster(tepeBariSarjorDegistirGO, false);
    Yaz(Bilesen<plat::Text>(baskasindaBulIceren(tepeBariSarjorDegistirGO, "SarjorText")), Ifade(931));
  }

  // 15.
  saglikBariSlider = tepeBari ? tepeBari->GetComponentInChildren<plat::Slider>(true) : nullptr;
  if (saglikBariSlider) saglikBariSlider->SetValue(1.f);
  olu = false;
  // Health is copied from maxSaglik here, so a later change of the maximum does not reach saglik
  // by itself.
  saglik = maxSaglik;
  saglikBariSeviyeMetin = Bilesen<plat::Text>(baskasindaBulIceren(tepeBari, "saglikBariSeviyeMetin"));
  saglikBariSaglikMetin = Bilesen<plat::Text>(baskasindaBulIceren(tepeBari, "saglikBariSaglikMetin"));
  Yaz(saglikBariSeviyeMetin, "1");
  // The number is rounded for display while saglik keeps its fraction: 99.6 shows as 100.
  Yaz(saglikBariSaglikMetin, std::to_string(static_cast<int>(std::nearbyint(saglik))));
}

// ---------------------------------------------------------------------------------------------
// First frame.

void KarakterKontrolcu::Start() {
  auto& sec = plat::prefs::Secure();
  // 1.
  if (oyuncuyaGorunen) StartRoutine(OyuncuyaGorunenYaklasmislikKontrolu());
  // 2.
  if (ogretici) silah[7].sarjordekiMermiSayisi = 300;
  // 3.
  fedaiRastgeleNoktaEki = CemberdeRastgeleNokta(6.f);
  // The draws are made separately for each fighter, so several rivals heading for the same place
  // do not share one offset.
  oyuncuyaGorunenRastgeleNoktaEki = CemberdeRastgeleNokta(5.f);
  oyuncuyaGorunenRastgeleYaklasmaMiktari = static_cast<float>(plat::Random::Range(6, 9));
  kacmaSaglikOrani = plat::Random::Range(0.01f, 0.6f);
  // 4.
  atesEtmeKontroluMaskesi = ~0;
  // The mask starts with all bits set and loses one per listed layer: layer 6 clears the bit worth
  // 64. Layers 3 and 10, which ElBombasi uses for fighters and creatures, keep their bits.
  for (int katman : {6, 8, 9, 11, 12, 13, 18, 19, 20, 21}) atesEtmeKontroluMaskesi &= ~(1 << katman);
  // 5.
  if (saglikButonlu) Goster(saglikButonu, true);
  if (elektrikli) StartRoutine(ElektrikArkiKontrol());
  // 6. The texture of the body the fighter wears (the first one switched on), so a thaw puts
  // back its own look; entry 0 when none is on.
  plat::Object* govde = kendiMeshGOlari.empty() ? nullptr : kendiMeshGOlari[0];
  // The first active body wins, so the order of kendiMeshGOlari matters if more than one is
  // switched on.
  for (plat::Object* m : kendiMeshGOlari)
    if (m && m->activeSelf()) {
      govde = m;
      break;
    }
  if (auto* r = Bilesen<plat::Renderer>(govde))
    if (auto mat = r->material()) orjinalMateryalTexture = mat->GetTexture(plat::Material::kBaseMap);
  // 7.
  if (gercekOyuncu) {
    // The default is written to the store when the key is missing, so other readers find the same
    // value as the line below.
    if (!sec.HasKey("AdaptifKamera")) sec.SetBool("AdaptifKamera", true);
    adaptifKamera = sec.GetBool("AdaptifKamera");
    if (ogretici)
      if (plat::Scene* s = scene()) ogreticiParmak = s->FindIncludingInactive("OgreticiParmak");
  }
  // 8.
  sonRakipEtkilesimi = plat::Time::time;
  baltaAtildi = tabancaAtildi = false;
  // 9.
  if (yapayZeka) {
    if (!sec.HasKey("YZZorluk")) sec.SetInt("YZZorluk", 1);
    // The value also enters the support count below: with oyunZorlugu 2 and yzZorluk 1 it is 4 x 2
    // + 1 + 5 = 14. For a fighter that is not a rival, yzZorluk keeps the value it had.
    yzZorluk = sec.GetInt("YZZorluk");
  }
  // 10.
  yapayZekaSaglikDestegiSayisi = 4 * ArayuzYonetim::oyunZorlugu + yzZorluk + 5;
  // 11.
  sonrakiYapayZekaHareketKarari = plat::Time::time + plat::Random::Range(2.f, 4.f);
  // 12.
  orijinalMeshleriAl();
  // This second attempt has to stand before AnimFloat, which drops its value when there is no
  // animator.
  if (!animKontrol) animKontrol = GetComponent<plat::Animator>();
  AnimFloat("YurumeHizCarpani", yurumeHizKatsayisi);
  // 13.
  if (baslarkenSeviyeAtla) SeviyeAtla();
  // 14.
  if (gercekOyuncu) SlotMermiSayilariniGuncelle();
  // 15. A rival's unslowed top speed is known from here on: the near check below may already
  // put it back on the first frame, before the speed easing has started.
  if (yapayZeka) yzOrjinalMaximumHiz = maximumHiz;
  if (gercekOyuncu) {
    oyuncuYakinda = true;
  } else {
    // Rivals count as far away until the check says otherwise. In the tutorial and in boss fights
    // no check is started here, so the flag stays as set by this line.
    oyuncuYakinda = false;
    if (!ogretici && !bossSavasi) StartRoutine(OyuncuKarakterYakinlikKontrolu());
  }
  // 16.
  silahDegistir(seciliSilah);
}

// ---------------------------------------------------------------------------------------------
// Physics step.

void KarakterKontrolcu::FixedUpdate() {
  // 1.
  if (olu) return;
  // 2.
  YurumeKontrol();
  // One reading of the frame number serves both throttles: the rival's checks run on multiples of
  // 10 and the dead-target checks on multiples of 7, so both run on frame 70.
  const int64_t kare = plat::Time::frameCount;
  // A target counts as alive when its object is active and its script does not say olu. Which
  // script is asked depends on vurulacakOlanBirOyuncu, and a target without that script counts as
  // alive.
  auto rakipCanli = [&] {
    if (!vurulacakRakip || !vurulacakRakip->activeInHierarchy()) return false;
    if (vurulacakOlanBirOyuncu) return !(vurulacakOyuncuAI && vurulacakOyuncuAI->olu);
    return !(vurulacakRakipAI && vurulacakRakipAI->olu);
  };
  // 3.
  if (yapayZeka && kare % 10 == 0) {
    if (((fedai && !fedaiDurduruldu) || (oyuncuyaGorunen && !oyuncuyaGorunenDurduruldu)) && kendiNMA &&
        kendiNMA->isOnNavMesh()) {
      const plat::Vector3 fark = transform().position() - kendiNMA->destination();
      // A follower closer than 0.5 units to its destination has arrived. The flag set below keeps
      // this block from running again for that role until the flag is cleared.
      if (std::sqrt(fark.x * fark.x + fark.y * fark.y + fark.z * fark.z) < 0.5f) {
        if (fedai)
          fedaiDurduruldu = true;
        else
          oyuncuyaGorunenDurduruldu = true;
        plat::LogDebug("Fedai Durduruldu");
        // Dropping the path, the speed and the velocity together keeps the agent from coasting on,
        // and the two animator values end the walk to match.
        kendiNMA->ResetPath();
        kendiNMA->speed = 0.f;
        kendiNMA->SetVelocity(plat::Vector3(0.f));
        AnimFloat("YurumeHizi", 0.f);
        AnimFloat("InputMagnitude", 0.f);
      }
    }
    if (YZMod == "RakibeGit" && atesEdilebilir && vurulacakRakip) {
      const plat::Vector3 d = vurulacakRakip->transform().position() - transform().position();
      // An approaching rival decides anew once it is well inside its range: with aktifSilahMenzil
      // 10, below 7 units. An attacking one does so at 10 or more, in the last step of this
      // method. The gap between the limits keeps a target near one of them from causing a decision
      // at each check.
      if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 0.7f * aktifSilahMenzil) YapayZekaHareketKarari();
    } else if (YZMod == "LootaGit" && (!alinabilecekLoot || !alinabilecekLoot->activeInHierarchy())) {
      // The loot may be gone because someone else took it, so an inactive object counts the same
      // as a missing one.
      YapayZekaHareketKarari();
    }
    if (sonrakiYapayZekaHareketKarari < plat::Time::time) {
      YapayZekaHareketKarari();
      // The decision may have changed mode and target, so the rest of this step is left to the
      // next one.
      return;
    }
  }
  // 4.
  if (kare % 7 == 0) {
    if (vurulacakOlanBirOyuncu) {
      const bool hedefOlu = vurulacakOyuncuAI && vurulacakOyuncuAI->olu;
      if (yapayZeka) {
        // A dead fighter is let go only while the fire button is not held. The mode is tested too,
        // so a rival that is already doing something else is not made to decide again.
        if (vurulacakRakip && hedefOlu && YZMod == "DusmanaSaldir" && !atesEtmeButonuBasili) {
          atesEtmeModu = false;
          YapayZekaHareketKarari();
          return;
        }
      } else if (hedefOlu && !atesEtmeButonuBasili) {
        atesEtmeModu = false;
      }
    } else if (!yapayZeka && vurulacakRakipAI && vurulacakRakipAI->olu && !atesEtmeButonuBasili) {
      // With a creature as target, this throttled check clears the firing mode for a fighter that
      // is not a rival; rivals are left out by the condition above.
      atesEtmeModu = false;
    }
  }
  // 5.
  if (yapayZeka)
    YZAtesEtmeKontrol();
  else if (atesEtmeModu)
    ManuelAtesEtmeKontrol();
  // 6.
  if ((YZMod == "DusmanaSaldir" || YZMod == "RakibeGit") && !vurulacakRakip) {
    // Both modes need a target. Without one a new decision is made, and the step ends before the
    // firing code could use the missing target.
    YapayZekaHareketKarari();
    return;
  }
  // 7.
  if (YZMod != "DusmandanKac" && atesEdilebilir) {
    // This call must come first, because noktayaAtesEt receives the point it writes.
    AtesNoktasiHesapla();
    // A rival presses the same fire button as the player, but only when it is not already down, so
    // the press is not repeated on each physics step.
    if (yapayZeka && !atesEtmeButonuBasili) AtesEtmeButonuBasildi();
    noktayaAtesEt(atesEdilecekNokta);
    // The idle dog is set on the creature being shot at; the dog comes with the companions.
    return;
  }
  // 8.
  if (YZMod == "DusmanaSaldir" && rakipCanli() && vurulacakRakip) {
    const plat::Vector3 d = vurulacakRakip->transform().position() - transform().position();
    // Distances are measured between the two origins, in all three axes. At exactly
    // aktifSilahMenzil the target already counts as out of range.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) >= aktifSilahMenzil) YapayZekaHareketKarari();
  }
}

// Hides the player's display at the end. kristalDe tells whether the crystal counter goes too, so
// a caller can leave it on screen. The three names in the loop are searched under the canvas at
// the time of the call, while the other parts come from fields filled by the set-up.
void KarakterKontrolcu::OyuncuArayuzunuKapat(bool kristalDe) {
  if (zirhSlider) Goster(zirhSlider->object(), false);
  for (plat::Object* o : {yanMermiSayilariGosterge, silahSlotlari, xpBari, paraGostergePaneli}) Goster(o, false);
  if (kristalDe) Goster(kristalGostergePaneli, false);
  for (const char* isim : {"SureGostergesi", "ParaGostergesi", "AyarlarButon"})
    Goster(baskasindaBulIceren(canvasGO, isim), false);
  for (plat::Object* o : {seviyeSecimPaneli, sarjorArkaPlan, sarjorKapsayici}) Goster(o, false);
  // timeScale is global, so a slowed or stopped game clock returns to normal speed for everything,
  // not just for this fighter.
  if (oyunModu == 2) plat::Time::timeScale = 1.f;
}

// Writes the aim point to atesEdilecekNokta. A live target gives its hit point, or its own
// position if it has none, moved ahead when the target is walking and the shot needs time to
// arrive. Without a live target the last point is used again, so shots keep going where the target
// was. FixedUpdate calls it right before firing.
void KarakterKontrolcu::AtesNoktasiHesapla() {
  const bool canli = vurulacakRakip && vurulacakRakip->activeInHierarchy() &&
                     !(vurulacakOlanBirOyuncu ? (vurulacakOyuncuAI && vurulacakOyuncuAI->olu)
                                              : (vurulacakRakipAI && vurulacakRakipAI->olu));
  if (!canli) {
    // With no target yet this is the world origin, the map's centre.
    atesEdilecekNokta = atesEdilenSonRakipNokta;
    return;
  }
  plat::Object* nokta = vurulacakRakipVurulacakNokta ? vurulacakRakipVurulacakNokta : vurulacakRakip;
  atesEdilecekNokta = nokta->transform().position();
  const plat::Vector3 d = vurulacakRakip->transform().position() - transform().position();
  const float mesafe = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The range is checked before the array is read, so a weapon number outside it counts as an
  // empty magazine and does not index past the end.
  const bool sarjorDolu = seciliSilahNo >= 0 && seciliSilahNo < kSilahSayisi && silah[seciliSilahNo].sarjordekiMermiSayisi > 0;
  // The aim is not moved ahead within 3 units, for weapons 2 and 20, or with an empty magazine;
  // the point stays on the target itself.
  if (mesafe > 3.f && seciliSilahNo != 2 && seciliSilahNo != 20 && sarjorDolu) {
    // This estimates the flight time. At 14 units with a mermiHizi of 10 it is 14 / 14 = 1 second,
    // and weapon 3, with its fixed speed of 7, takes 2.
    const float t = mesafe / (seciliSilahNo == 3 ? 7.f : mermiHizi * 1.4f);
    auto* ajan = vurulacakRakip->GetComponent<plat::NavMeshAgent>();
    const plat::Vector3 v = ajan ? ajan->velocity() : plat::Vector3(0.f);
    if (ajan && std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) > 0.5f) {
      // A target walking 3 units a second is led by 3 units when t is 1. Slow drift up to 0.5 is
      // ignored, so the aim does not jitter around a nearly still target.
      atesEdilecekNokta = nokta->transform().position() + t * v;
    } else if (vurulacakRakip == oyuncuKarakterinGO) {
      if (auto* oyuncu = vurulacakRakip->GetComponent<KarakterKontrolcu>()) {
        // The player is steered by the stick, so when no agent velocity is usable the speed is
        // estimated from it: a joystickHizi of 0.5 and a maximumHiz of 6 give 3 units a second in
        // the direction the player faces.
        const float hiz = oyuncu->joystickHizi * oyuncu->maximumHiz;
        if (hiz > 0.5f) {
          plat::Vector3 ileri = vurulacakRakip->transform().forward();
          const float l = std::sqrt(ileri.x * ileri.x + ileri.y * ileri.y + ileri.z * ileri.z);
          // Dividing by the length makes the shift depend on speed and time alone, and the check
          // avoids a division by zero.
          if (l > 0.f) atesEdilecekNokta += ileri / l * hiz * t;
        }
      }
    }
  }
  // The stored point includes the lead, so firing on after the target's death aims at where it was
  // expected to be.
  atesEdilenSonRakipNokta = atesEdilecekNokta;
}

// ---------------------------------------------------------------------------------------------
// End of the match for this fighter.

void KarakterKontrolcu::sureDolmaIslemleri(int oyuncuSira) {
  // 1.
  if (!olu) {
    // Only a living fighter puts its weapons away, lets go of the fire button and plays a closing
    // animation; the steps after this block run for a dead one as well.
    eldekiSilahlariGizle();
    AtesEtmeButonuKaldirildi();
    if (animKontrol) animKontrol->SetLayerWeight(7, 1.f);
    // Places up to 1 celebrate and places from 3 on show disappointment. Place 2 triggers neither.
    if (oyuncuSira <= 1) {
      if (animKontrol) animKontrol->SetTrigger("Sevinme");
      plat::AudioSource* ses = erkek ? erkekSevinmeSesi : kadinSevinmeSesi;
      // A rival's cheer is played only when the player is near it, while the real player's own
      // does not depend on distance.
      if (ses && efektAcik && (gercekOyuncu || oyuncuYakinda)) ses->Play();
    } else if (oyuncuSira >= 3) {
      if (animKontrol) animKontrol->SetTrigger("Uzulme");
    }
  }
  // 2.
  sureDoldu = true;
  // The firing step in FixedUpdate requires this flag, so clearing it keeps a rival from pressing
  // the button again after the release above.
  atesEdilebilir = false;
  // 3.
  if (gercekOyuncu) OyuncuArayuzunuKapat(/*kristalDe=*/true);
  // 4.
  if (kopekGO && kopekScript) kopekScript->OyunuBitir();
  Goster(tepeBari, false);
  // 5.
  if (gercekOyuncu) {
    if (kameraKontrolcu) {
      // This has to be set before KameraZoomla, whose routine reads it when it starts: the camera
      // offset is then a fixed 4. At 0.5 x 19 = 9.5 the usual formula would give 2.9.
      kameraKontrolcu->bitisZoomu = true;
      const bool boss = oyunYonetimiScript && oyunYonetimiScript->bossNum > 0;
      kameraKontrolcu->KameraZoomla(boss ? 0.45f : 0.5f);
    }
    // The stick is switched off as well as its panel hidden, and the animator values below are
    // zeroed so that a walk in progress does not go on.
    if (joystick) joystick->SetEnabled(false);
    Goster(JoystickPaneli, false);
  }
  // 6.
  AnimFloat("YurumeHizi", 0.f);
  AnimFloat("InputMagnitude", 0.f);
  // 7.
  if (yapayZeka && kendiNMA) {
    // Speed and path are cleared while the agent is still enabled; disabling it comes last.
    kendiNMA->speed = 0.f;
    kendiNMA->ResetPath();
    kendiNMA->SetEnabled(false);
  }
  // 8.
  KopekTabukSureDoldu();
}

}  // namespace game
