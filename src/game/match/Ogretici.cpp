/*
 * Drives the tutorial as a chain of events. Start sets up the creatures and GecBaslangic loads the
 * texts at the end of the first frame, then PratikEgitimeBasla opens the practice. From there the
 * trigger messages reach ColliderTetiklendi and the creature deaths reach YaratikOldu, which swap
 * arrows, circles, barriers and texts and usually report a step. Three equipment flags gate the
 * way down from the upper floor. The second death pays the reward and opens the finish window,
 * whose button loads the menu.
 */
#include "game/match/Ogretici.h"

#include <algorithm>

#include "game/NesneYardimcilari.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/EylemGonderimi.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

void Oynat(plat::ParticleSystem* p) {
  if (p) p->Play();
}

void Durdur(plat::ParticleSystem* p) {
  if (p) p->Stop();
}

// Gives null for a missing object or one without particles; Oynat and Durdur accept that null, so
// an unset arrow or circle is simply skipped.
plat::ParticleSystem* Parcacik(plat::Object* o) { return o ? o->GetComponent<plat::ParticleSystem>() : nullptr; }

void Oynat(plat::Object* o) { Oynat(Parcacik(o)); }
void Durdur(plat::Object* o) { Durdur(Parcacik(o)); }

// Switched on, its particles playing.
void AcVeOynat(plat::Object* o) {
  Goster(o, true);
  Oynat(o);
}

// Does nothing for a missing object or one that has no YaratikAI on it.
void TepeBariniAc(plat::Object* yaratik, bool acik) {
  if (auto* y = yaratik ? yaratik->GetComponent<YaratikAI>() : nullptr) Goster(y->tepeBari, acik);
}

}  // namespace

// The progress flags and the step number are not visited, and neither are the three loading-screen
// objects, which GecBaslangic copies from the match controller.
void Ogretici::Fields(plat::FieldVisitor& f) {
  f("oyuncuScript", oyuncuScript);
  f("ogreticiMetin", ogreticiMetin);
  f("ogreticiMetinAnimation", ogreticiMetinAnimation);
  f("gorevBasariSes", gorevBasariSes);
  f("egitimBittiSes", egitimBittiSes);
  f("ogreticiParmak", ogreticiParmak);
  f("daireyeYonlendirenOkParticle", daireyeYonlendirenOkParticle);
  f("ilkYaratigaYonlendirenOk", ilkYaratigaYonlendirenOk);
  f("eveYonlendirenIlkOk", eveYonlendirenIlkOk);
  f("eveYonlendirenIkinciOk", eveYonlendirenIkinciOk);
  f("evOrtaOk", evOrtaOk);
  f("ustKataYonlendirenOk", ustKataYonlendirenOk);
  f("ustKataYonlendirenIkinciOk", ustKataYonlendirenIkinciOk);
  f("ustKataYonlendirenUcuncuOk", ustKataYonlendirenUcuncuOk);
  f("inisMerdivenineYaklastiranOk", inisMerdivenineYaklastiranOk);
  f("altKataYonlendirenOk", altKataYonlendirenOk);
  f("binaCikisinaYonlendirenOk", binaCikisinaYonlendirenOk);
  f("ikinciYaratigaOk", ikinciYaratigaOk);
  f("atesEtmeGostergeOku", atesEtmeGostergeOku);
  f("ogreticiDaire", ogreticiDaire);
  f("yaratikDibiDaire", yaratikDibiDaire);
  f("yaratikUzakDaire", yaratikUzakDaire);
  f("ogreticiDairePole", ogreticiDairePole);
  f("yaratikDibiDairePole", yaratikDibiDairePole);
  f("yaratikUzakDairePole", yaratikUzakDairePole);
  f("ogreticiDaireStars", ogreticiDaireStars);
  f("yaratikDibiDaireStars", yaratikDibiDaireStars);
  f("yaratikUzakDaireStars", yaratikUzakDaireStars);
  f("donanim1Daire", donanim1Daire);
  f("donanim2Daire", donanim2Daire);
  f("donanim3Daire", donanim3Daire);
  f("altKataInisTetik", altKataInisTetik);
  f("altKataInisBasladiTetik", altKataInisBasladiTetik);
  f("binadanCikmaBasladiTetik", binadanCikmaBasladiTetik);
  f("binadanCikildiTetik", binadanCikildiTetik);
  f("ikinciYaratigaYaklasmaTetikleyici", ikinciYaratigaYaklasmaTetikleyici);
  f("yaratik1", yaratik1);
  f("yaratik2", yaratik2);
  f("ikinciYaratik", ikinciYaratik);
  f("ilkEngel", ilkEngel);
  f("ikinciEngel1", ikinciEngel1);
  f("ikinciEngel2", ikinciEngel2);
  f("ikinciEngel3", ikinciEngel3);
  f("teorikMetinAlaniBaslangic", teorikMetinAlaniBaslangic);
  f("pratikYarimEkranPencere", pratikYarimEkranPencere);
  f("parmakKaldirUyariPencereGO", parmakKaldirUyariPencereGO);
  f("pratikMetinAlaniGO", pratikMetinAlaniGO);
  f("egitimBittiPencere", egitimBittiPencere);
  f("teorikMetinAlani1Baslik", teorikMetinAlani1Baslik);
  f("teorikMetinAlani1ButMet", teorikMetinAlani1ButMet);
  f("teorikMetinAlani1ParaKazanma", teorikMetinAlani1ParaKazanma);
}

plat::Object* Ogretici::baskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  return OyunYonetimi::BaskasindaBulIceren(nesne, isim);
}

const std::string& Ogretici::Ifade(int satir) const {
  // A static string, because the function returns a reference and must have something lasting to
  // refer to until GecBaslangic has set the table.
  static const std::string bos;
  return ifadeler ? ifadeler->Metin(satir, seciliDil) : bos;
}

void Ogretici::AsamaRaporla() {
  // Only a report that was started is listed, so raporlananAsamalar can have gaps.
  if (web::OgreticiEylemBaslat(*this, vtyeEylemGonderRutin, "tutorial:" + std::to_string(asamaNo)))
    raporlananAsamalar.push_back(asamaNo);
  // Counting on after a skipped report keeps the numbers tied to places in the walk: if 10 is
  // skipped, the next step is still 11.
  ++asamaNo;
}

void Ogretici::MetinGoster(int satir) {
  Yaz(ogreticiMetin, Ifade(satir));
  if (ogreticiMetinAnimation) {
    ogreticiMetinAnimation->Stop();
    ogreticiMetinAnimation->Play();
  }
}

void Ogretici::SesCal() {
  if (gorevBasariSes) gorevBasariSes->Play();
}

void Ogretici::DaireBitir(plat::Object* daire, plat::Object* pole, plat::Object* stars, bool tetikDe) {
  Durdur(daire);
  Goster(pole, false);
  Durdur(stars);
  // The trigger is found below the circle by a name containing "OgreticiTetik". It has to go when
  // a creature dies before the player has stepped on the circle; otherwise a later step there
  // would replay the arrival.
  if (tetikDe) Goster(baskasindaBulIceren(daire, "OgreticiTetik"), false);
}

// ---- The first frame and the practice ----

void Ogretici::Start() {
  // Numbering starts at 2 here and PratikEgitimeBasla reports 3. The four messages up to the first
  // creature then take 4 to 7, which is why its death is fixed at 8 in YaratikOldu.
  asamaNo = 2;
  AsamaRaporla();
  StartRoutine(GecBaslangic());
  // Set up, and made a target of the player's fighter: no spawn of the match brings these two,
  // and a creature that is no fighter's target cannot be struck or shot.
  auto kur = [this](plat::Object* y) {
    // An object without YaratikAI is passed over and does not become a target.
    auto* ai = y ? y->GetComponent<YaratikAI>() : nullptr;
    if (!ai) return;
    ai->HavuzStart();
    // The search keeps a creature that is already a target from being listed twice.
    if (oyuncuScript && std::find(oyuncuScript->vurulabilecekler.begin(), oyuncuScript->vurulabilecekler.end(), y) ==
                            oyuncuScript->vurulabilecekler.end())
      oyuncuScript->vurulabilecekler.push_back(y);
  };
  Goster(yaratik1, true);
  kur(yaratik1);
  // Switched on just for its set-up and off again right after it.
  Goster(yaratik2, true);
  kur(yaratik2);
  Goster(yaratik2, false);
}

plat::Routine Ogretici::GecBaslangic() {
  // Texts, language and the loading-screen objects are read after this wait, so nothing in Start
  // may depend on them.
  co_await plat::WaitForEndOfFrame();
  ifadeler = ArayuzYonetim::ifadeler;
  seciliDil = GecerliDilNo(plat::prefs::Secure().GetInt("SeciliDil"));
  MetinGoster(1000);
  Goster(ikinciYaratik, false);
  TepeBariniAc(ikinciYaratik, false);
  Durdur(daireyeYonlendirenOkParticle);
  // The match controller sits on the same object; its loading screen is borrowed for the return to
  // the menu in EgitimiBitirButonuTiklandi.
  if (auto* m = object()->GetComponent<OyunYonetimi>()) {
    yuklemeBari = m->yuklemeBari;
    yuklemeBariMetin = m->yuklemeBariMetin;
    yuklemeSahneGO = m->yuklemeSahneGO;
  }
  PratikEgitimeBasla();
}

void Ogretici::PratikEgitimeBasla() {
  AsamaRaporla();
  Goster(teorikMetinAlaniBaslangic, false);
  if (ogreticiMetinAnimation) {
    ogreticiMetinAnimation->Stop();
    ogreticiMetinAnimation->Play();
  }
  Goster(ogreticiParmak, true);
  Oynat(daireyeYonlendirenOkParticle);
  Goster(pratikYarimEkranPencere, true);
  MetinGoster(1000);
}

// ---- The walk's messages ----

void Ogretici::ColliderTetiklendi(plat::Object* tetikleyenNesne, const std::string& mesaj) {
  // The trigger goes off before its message is handled, so one trigger cannot report twice.
  Goster(tetikleyenNesne, false);
  if (mesaj == "DaireyeGelindi") {
    Durdur(daireyeYonlendirenOkParticle);
    SesCal();
    MetinGoster(1005);
    AsamaRaporla();
  } else if (mesaj == "DaireyeGirildi") {
    AcVeOynat(ilkYaratigaYonlendirenOk);
    // The first barrier opens here and closes again at "YaratikDibineGelindi", once the player
    // stands by the creature.
    Goster(ilkEngel, false);
    SesCal();
    // The trigger below is left alone here, unlike at the two creature circles, where a death may
    // end the circle as well.
    DaireBitir(ogreticiDaire, ogreticiDairePole, ogreticiDaireStars, false);
    MetinGoster(1001);
    AsamaRaporla();
  } else if (mesaj == "YaratigaGelindi") {
    // Tells the player's script that the finger hint is over, along with hiding the hint itself.
    if (oyuncuScript) oyuncuScript->ogreticiParmaginIsiBitti = true;
    Goster(ogreticiParmak, false);
    Durdur(ilkYaratigaYonlendirenOk);
    AsamaRaporla();
  } else if (mesaj == "YaratikDibineGelindi") {
    Goster(atesEtmeGostergeOku, true);
    Goster(ilkEngel, true);
    SesCal();
    DaireBitir(yaratikDibiDaire, yaratikDibiDairePole, yaratikDibiDaireStars, true);
    MetinGoster(1016);
    AsamaRaporla();
  } else if (mesaj == "EveYaklasildi") {
    // The barrier hidden after the first creature's death rises again here, one piece per frame.
    StartRoutine(IkinciEngelGoster());
    AsamaRaporla();
  } else if (mesaj == "EvinAltKatinaGirildi") {
    SesCal();
    Durdur(eveYonlendirenIkinciOk);
    Goster(eveYonlendirenIkinciOk, false);
    AcVeOynat(evOrtaOk);
    // Both arrows towards the house were started together by the first creature's death, so both
    // end here.
    Durdur(eveYonlendirenIlkOk);
    MetinGoster(1003);
    AsamaRaporla();
  } else if (mesaj == "EvinAltKatOrtasinaGelindi") {
    AcVeOynat(ustKataYonlendirenOk);
    AcVeOynat(ustKataYonlendirenIkinciOk);
    AcVeOynat(ustKataYonlendirenUcuncuOk);
    Durdur(evOrtaOk);
    AsamaRaporla();
  } else if (mesaj == "MerdivenCikmaNoktasinaGelindi") {
    Durdur(ustKataYonlendirenOk);
    AsamaRaporla();
  } else if (mesaj == "MerdivenCikmaOrtasinaGelindi") {
    Durdur(ustKataYonlendirenIkinciOk);
    AsamaRaporla();
  } else if (mesaj == "MerdivenCikmaUstuneGelindi") {
    Durdur(ustKataYonlendirenUcuncuOk);
    AsamaRaporla();
  } else if (mesaj == "UstKataCikildi") {
    AcVeOynat(donanim1Daire);
    AcVeOynat(donanim2Daire);
    AcVeOynat(donanim3Daire);
    SesCal();
    MetinGoster(1006);
    AsamaRaporla();
  } else if (mesaj == "Donanim1Alindi" || mesaj == "Donanim2Alindi" || mesaj == "Donanim3Alindi") {
    // "Donanim" has seven letters, so index 7 holds the digit: "Donanim2Alindi" gives '2' and so
    // donanim2Daire. The condition above admits only the digits 1 to 3, so the last case means 3.
    plat::Object* daire = mesaj[7] == '1' ? donanim1Daire : mesaj[7] == '2' ? donanim2Daire : donanim3Daire;
    Durdur(daire);
    Goster(daire, false);
    AsamaRaporla();
  } else if (mesaj == "Kask") {
    // The three equipment messages only set a flag and report no step; the check after this chain
    // acts on them.
    kaskAlindi = true;
  } else if (mesaj == "Mermi") {
    mermiAlindi = true;
  } else if (mesaj == "Tabanca") {
    tabancaAlindi = true;
  } else if (mesaj == "InisMerdivenineYaklasildi") {
    Durdur(inisMerdivenineYaklastiranOk);
    AsamaRaporla();
  } else if (mesaj == "AltKataInisBasladi") {
    Durdur(altKataYonlendirenOk);
    AcVeOynat(binaCikisinaYonlendirenOk);
    // Hidden since GecBaslangic, the second creature appears with its health bar only once the
    // player starts down.
    Goster(ikinciYaratik, true);
    TepeBariniAc(ikinciYaratik, true);
    AcVeOynat(yaratikUzakDaire);
    AsamaRaporla();
  } else if (mesaj == "BinadanCikmaBasladi") {
    Durdur(binaCikisinaYonlendirenOk);
    // Switched on only now, so the approach to the second creature cannot be reported before the
    // player is leaving the building.
    Goster(ikinciYaratigaYaklasmaTetikleyici, true);
    AsamaRaporla();
  } else if (mesaj == "BinadanCikildi") {
    AcVeOynat(ikinciYaratigaOk);
    SesCal();
    MetinGoster(1008);
    AsamaRaporla();
  } else if (mesaj == "IkinciYaratigaYaklasildi") {
    Durdur(ikinciYaratigaOk);
    AsamaRaporla();
  } else if (mesaj == "YaratikUzakGelindi") {
    // No step is reported here. Taken in order, the walk has used the numbers up to 23 by now, and
    // 24 belongs to the creature's death.
    Goster(atesEtmeGostergeOku, true);
    SesCal();
    DaireBitir(yaratikUzakDaire, yaratikUzakDairePole, yaratikUzakDaireStars, true);
    MetinGoster(1017);
  }
  // The three pieces upstairs, in whatever order they came: the way down opens, once.
  if (kaskAlindi && mermiAlindi && tabancaAlindi && !ucDonanimIslemiYapildi) {
    // The flags stay true for the rest of the walk and this check runs after every message.
    // Without the latch, each later message would switch used triggers back on and bring back text
    // 1007.
    ucDonanimIslemiYapildi = true;
    SesCal();
    AcVeOynat(altKataYonlendirenOk);
    // These triggers are enabled only now, so the steps of the way down cannot be reported while
    // equipment is missing.
    Goster(altKataInisTetik, true);
    Goster(binadanCikildiTetik, true);
    Goster(binadanCikmaBasladiTetik, true);
    Goster(altKataInisBasladiTetik, true);
    Goster(binaCikisinaYonlendirenOk, true);
    AcVeOynat(inisMerdivenineYaklastiranOk);
    MetinGoster(1007);
  }
}

// Creatures are told apart by exact name; any other name is only remembered in sonOlenYaratik.
void Ogretici::YaratikOldu(const std::string& yaratikAdi) {
  sonOlenYaratik = yaratikAdi;
  if (yaratikAdi == "RakipWerewolf") {
    // Set rather than counted on, so the numbering falls back into place if the creature died
    // before all the earlier triggers were reached. The report below sends 8 and leaves 9 for the
    // approach to the house.
    asamaNo = 8;
    AcVeOynat(eveYonlendirenIlkOk);
    AcVeOynat(eveYonlendirenIkinciOk);
    StartRoutine(IkinciEngelGizle());
    // Repeated from the arrival, for a creature killed without the player entering the circle.
    DaireBitir(yaratikDibiDaire, yaratikDibiDairePole, yaratikDibiDaireStars, true);
    Goster(atesEtmeGostergeOku, false);
    SesCal();
    MetinGoster(1002);
    AsamaRaporla();
  } else if (yaratikAdi == "RakipLizardWarrior") {
    // Fixed for the same reason as 8 above: 9 to 23 belong to the steps between the two deaths.
    asamaNo = 24;
    auto& sec = plat::prefs::Secure();
    // Added to the stored money at the death itself, not when the window is closed: 300 becomes
    // 1550.
    sec.SetInt("Para", sec.GetInt("Para") + kOdulPara);
    StartRoutine(OgreticiBitmePenceresiGoster());
    Goster(pratikMetinAlaniGO, false);
    DaireBitir(yaratikUzakDaire, yaratikUzakDairePole, yaratikUzakDaireStars, true);
    Goster(atesEtmeGostergeOku, false);
    AsamaRaporla();
  }
}

// ---- The second obstacle, the finish and the way back ----

plat::Routine Ogretici::IkinciEngelGoster() {
  for (plat::Object* parca : {ikinciEngel1, ikinciEngel2, ikinciEngel3}) {
    // Waiting before each piece spreads the switching over three frames instead of loading it all
    // on one.
    co_await plat::NextFrame();
    Goster(parca, true);
  }
}

plat::Routine Ogretici::IkinciEngelGizle() {
  for (plat::Object* parca : {ikinciEngel1, ikinciEngel2, ikinciEngel3}) {
    co_await plat::NextFrame();
    Goster(parca, false);
  }
}

plat::Routine Ogretici::OgreticiBitmePenceresiGoster() {
  // Stored ahead of the wait, so leaving before the window opens does not undo it.
  // OyunYonetimi::Awake runs matches as the tutorial until this flag is true.
  plat::prefs::Secure().SetBool("TutorialTamamlandi", true);
  co_await plat::WaitForSeconds(1.f);
  Goster(egitimBittiPencere, true);
  if (egitimBittiSes) egitimBittiSes->Play();
  Yaz(teorikMetinAlani1Baslik, Ifade(1013));
  Yaz(teorikMetinAlani1ButMet, Ifade(1014));
  Yaz(teorikMetinAlani1ParaKazanma, Ifade(1015));
}

void Ogretici::EgitimiBitirButonuTiklandi() {
  Goster(egitimBittiPencere, false);
  Goster(yuklemeSahneGO, true);
  // Started on the match controller, so the loading routine belongs to that component and not to
  // this one.
  if (auto* m = object()->GetComponent<OyunYonetimi>()) m->StartRoutine(m->SahneYukle("Arayuz"));
}

void Ogretici::joysticktenParmaginiKaldirTamamButonTiklandi() {
  // Releases the strike lock on the player's script before the practice text returns.
  if (oyuncuScript) oyuncuScript->ogreticiVurmaKilitli = false;
  Goster(parmakKaldirUyariPencereGO, false);
  Goster(pratikMetinAlaniGO, true);
}

}  // namespace game
