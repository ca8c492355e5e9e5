/*
 * Builds the run report's "match" and "fighters" sections as trees of ReportValue read from the
 * live match controller. MacRaporunuKur registers one provider for each section, and each provider
 * holds a pointer to the controller and builds its whole tree anew when it is called. MacBolumu
 * writes the match, while SavasciBolumu makes one entry for each fighter and passes it through the
 * helper functions that each add a group of fields. The one state shared here is basHavuzlar, the
 * pool counts at the start of play. MacRaporunuKur clears it, so MacHavuzlariniKaydet must come
 * after that call, and MacRaporunuSakla must run before the controller is destroyed.
 */
#include "game/match/OyunYonetimiRaporu.h"

#include "game/creatures/KopekRaporu.h"
#include "game/creatures/YaratikRaporu.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Math.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/device/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

using plat::ReportValue;

// Turns a range into a report array in its own order, so an index in the report is the index in
// the source. The element type must be one that ReportValue can be built from; an empty range
// gives an empty array.
template <class Dizi>
ReportValue Liste(const Dizi& d) {
  ReportValue v = ReportValue::Array();
  for (auto x : d) v.Push(ReportValue(x));
  return v;
}

// A missing object gives an empty value instead of false, so the report can tell "not in this
// scene" from "there but hidden".
ReportValue Acik(const plat::Object* o) { return o ? ReportValue(o->activeInHierarchy()) : ReportValue(); }

// The pools as play began (built, less what the first spawns took). A pool only gives out, so none
// may ever hold more than this.
ReportValue basHavuzlar;

// What each pool holds: the loot and effect pools, the equipment lists by kind, the tents, the
// creatures and the chests.
ReportValue Havuzlar(const OyunYonetimi& m) {
  // Both "pools" and "poolsAtStart" come from this function, so they share the same keys and can
  // be compared one by one. A pool added here appears in both.
  ReportValue havuzlar = ReportValue::Object();
  havuzlar.Set("xp", static_cast<int>(m.xpLootHavuzu.size()));
  havuzlar.Set("para", static_cast<int>(m.paraLootHavuzu.size()));
  ReportValue kan = ReportValue::Array();
  // One count for each inner list, empty ones included, so the position in the array stays the
  // index of the pool.
  for (const auto& l : m.kanEfektHavuzu) kan.Push(ReportValue(static_cast<int>(l.size())));
  havuzlar.Set("kan", std::move(kan));
  ReportValue donanim = ReportValue::Array();
  for (const auto& l : m.donanimHavuzu) donanim.Push(ReportValue(static_cast<int>(l.size())));
  havuzlar.Set("donanim", std::move(donanim));
  havuzlar.Set("cadir", static_cast<int>(m.saglikHavuzuCadir.size()));
  havuzlar.Set("kristal", static_cast<int>(m.kristalLootHavuzu.size()));
  havuzlar.Set("creatures", static_cast<int>(m.yaratikHavuzu.size()));
  havuzlar.Set("chests", static_cast<int>(m.sandikHavuzu.size()));
  return havuzlar;
}

// Reads the controller through a const reference. Pointers that may be null are tested first and
// give an empty value, which keeps the key present in the report.
ReportValue MacBolumu(const OyunYonetimi& m) {
  ReportValue v = ReportValue::Object();
  // The report's own summary of the match, then the controller's fields by their names.
  v.Set("mode", m.oyunModu);
  // "boss" and "bossNum" carry the same field, as do "mode" and "oyunModu" and the two "tutorial"
  // and "ogretici" entries. A change to one of a pair should be made to the other as well.
  v.Set("boss", m.bossNum);
  v.Set("tutorial", m.ogretici);
  v.Set("oyunModu", m.oyunModu);
  v.Set("bossNum", m.bossNum);
  v.Set("bossSavasi", m.bossSavasi);
  v.Set("ogretici", m.ogretici);
  v.Set("oyunBitti", m.oyunBitti);
  // kalanSure is a static member, so it belongs to the class and not to this controller.
  v.Set("kalanSure", OyunYonetimi::kalanSure);
  v.Set("fpsVeriGonerimZamani", m.fpsVeriGonerimZamani);
  v.Set("gonderilecekFPS", m.gonderilecekFPS);
  v.Set("fpsMetin", m.fpsMetin ? ReportValue(m.fpsMetin->text()) : ReportValue());
  v.Set("beklenenYaratikSayisi", m.beklenenYaratikSayisi);
  v.Set("beklenenYaratikSayisiOrj", m.beklenenYaratikSayisiOrj);
  v.Set("yaratikSayisi", m.yaratikSayisi);
  v.Set("siralamaOdulMiktari", Liste(m.siralamaOdulMiktari));
  v.Set("oyuncuPuanlari", Liste(m.oyuncuPuanlari));
  v.Set("oyuncuKarakterNumaralari", Liste(m.oyuncuKarakterNumaralari));
  // Only the number of controllers is written here; what each fighter holds goes into the
  // "fighters" section.
  v.Set("oyuncuKontrolculeri", static_cast<int>(m.oyuncuKontrolculeri.size()));
  v.Set("fedaiVerildi", m.fedaiVerildi);
  v.Set("zorlukDuzeyi", m.zorlukDuzeyi);
  v.Set("oyunBitirmeSayisi", m.oyunBitirmeSayisi);
  v.Set("mod1OyunBitirmeSayisi", m.mod1OyunBitirmeSayisi);
  v.Set("oldurulenSonBoss", m.oldurulenSonBoss);
  v.Set("seciliDil", m.seciliDil);
  v.Set("efektAcik", m.efektAcik);
  v.Set("muzikAcik", m.muzikAcik);
  // Unlike the windows below, a missing music source reads as false here, the same as one that is
  // silent.
  v.Set("muzikCaliyor", m.oyunMuzigi != nullptr && m.oyunMuzigi->isPlaying());
  v.Set("oyunAmaciPencereGO", Acik(m.oyunAmaciPencereGO));
  v.Set("ayarlarPencere", Acik(m.ayarlarPencere));
  v.Set("GeceGunduzAciklama", Acik(m.GeceGunduzAciklama));
  v.Set("networkHatasiPencereGO", Acik(m.networkHatasiPencereGO));
  v.Set("gunPaneli", Acik(m.gunPaneli));
  v.Set("gunText", m.gunText ? ReportValue(m.gunText->text()) : ReportValue());
  v.Set("kalanSurePaneli", Acik(m.kalanSurePaneli));
  v.Set("gunduzSuresi", m.gunduzSuresi);
  v.Set("kalanGunSayisi", m.kalanGunSayisi);
  v.Set("geceGunduzDalgaSirasi", m.geceGunduzDalgaSirasi);
  // The clock, the ranking and the end of the match.
  v.Set("clockText", m.kalanSureArayuzText ? ReportValue(m.kalanSureArayuzText->text()) : ReportValue());
  // Counts the clock's steps at 9 s or less. A clock that runs from above 9 down to 0 gives ten
  // ticks, for 9 to 0, and none are added once herkesOlduBitir is set.
  v.Set("ticks", m.tikSayisi);
  v.Set("bitisNedeni", m.bitisNedeni);
  v.Set("herkesOlduBitir", m.herkesOlduBitir);
  v.Set("herkesOlduPaneli", Acik(m.herkesOlduPaneli));
  v.Set("oyuncuSiralamalari", Liste(m.oyuncuSiralamalari));
  {
    // These are the places the boxes really hold on screen, while oyuncuSiralamalari holds the
    // computed ones. The two can differ, because the boxes move a frame after the places are
    // computed and tied fighters share one computed place. A null box still takes an entry, so the
    // index remains the fighter's slot.
    ReportValue kutular = ReportValue::Array();
    for (const plat::Object* k : m.siralamaKutulari) kutular.Push(k ? ReportValue(k->siblingIndex()) : ReportValue());
    v.Set("siralamaKutusuYerleri", std::move(kutular));
  }
  v.Set("oyuncuSira", m.oyuncuSira);
  // The places of the three rivals are separate fields on the controller and are gathered here in
  // rival order. They are counted from 0, like oyuncuSira.
  v.Set("botSiralari", Liste(std::array<int, 3>{m.bot0Sira, m.bot1Sira, m.bot2Sira}));
  v.Set("kazanilanKupa", m.kazanilanKupa);
  v.Set("olenKisiSayisi", m.olenKisiSayisi);
  v.Set("oyuncuYaratikOldurmeSayisi", m.oyuncuYaratikOldurmeSayisi);
  v.Set("gercekOyuncununOldurduguOyuncuSayisi", m.gercekOyuncununOldurduguOyuncuSayisi);
  // The order is weapons, ammunition, bags, tents, health, armour, chests. The same seven counters
  // are written again further down under their own names, so a new counter needs both places.
  v.Set("birikenSpawnlar", Liste(std::array<int, 7>{m.birikenSilahSpawni, m.birikenMermiSpawni, m.birikenCantaSpawni,
                                                    m.birikenSaglikCadirSpawni, m.birikenSaglikSpawni,
                                                    m.birikenZirhSpawni, m.birikenSandikSpawni}));
  // Outside mode 2 these keys are left out altogether, so a reader must test for the key and not
  // for an empty value.
  if (m.oyunModu == 2) {
    v.Set("geceSuruyor", m.geceSuruyor);
    v.Set("geceGunduzDalgasiSuruyor", m.geceGunduzDalgasiSuruyor);
    v.Set("geceGunduzAktifYaratikSayisi", m.geceGunduzAktifYaratikSayisi);
    v.Set("buGeceSpawnSayisi", m.buGeceSpawnSayisi);
    v.Set("olumCemberi", Acik(m.olumCemberi));
    // Without a light the "globalIsik" key is absent, even in mode 2.
    if (m.globalIsik) {
      ReportValue isik = ReportValue::Object();
      // The components go out in the order red, green, blue, alpha as floats. At full day the
      // clock code leaves them at 1, 1, 1, 1, and at night at 0, 0, 1, 1.
      isik.Set("color", Liste(std::array<float, 4>{m.globalIsik->color.r, m.globalIsik->color.g,
                                                  m.globalIsik->color.b, m.globalIsik->color.a}));
      isik.Set("intensity", m.globalIsik->intensity);
      v.Set("globalIsik", std::move(isik));
    }
  }
  v.Set("varsayilanSize", m.kameraKontrolcu ? ReportValue(m.kameraKontrolcu->varsayilanSize) : ReportValue());
  // The pools as they stand and as play began, and the spawn points as collected.
  {
    v.Set("pools", Havuzlar(m));
    // Stays an empty value until MacHavuzlariniKaydet has run. It is passed without a move,
    // because the stored counts must survive for the next time the section is built.
    v.Set("poolsAtStart", basHavuzlar);
    ReportValue noktalar = ReportValue::Object();
    noktalar.Set("equipment", static_cast<int>(m.donanimSpawnNoktalari.size()));
    noktalar.Set("tents", static_cast<int>(m.saglikSpawnNoktalariCadir.size()));
    noktalar.Set("chests", static_cast<int>(m.sandikSpawnNoktalari.size()));
    v.Set("points", std::move(noktalar));
  }
  // Pending spawns and the ground items by class (weapons, ammunition, bags, armour, health).
  v.Set("birikenSilahSpawni", m.birikenSilahSpawni);
  v.Set("birikenMermiSpawni", m.birikenMermiSpawni);
  v.Set("birikenCantaSpawni", m.birikenCantaSpawni);
  v.Set("birikenSaglikCadirSpawni", m.birikenSaglikCadirSpawni);
  v.Set("birikenSaglikSpawni", m.birikenSaglikSpawni);
  v.Set("birikenZirhSpawni", m.birikenZirhSpawni);
  v.Set("birikenSandikSpawni", m.birikenSandikSpawni);
  {
    ReportValue sinif = ReportValue::Array();
    // One count for each class, in the index order of aktifDonanimlar, with empty classes written
    // as 0.
    for (const auto& l : m.aktifDonanimlar) sinif.Push(ReportValue(static_cast<int>(l.size())));
    v.Set("aktifDonanimlar", std::move(sinif));
    v.Set("varolanDonanimlar", static_cast<int>(m.varolanDonanimlar.size()));
  }
  // What the fighters' set-up leaves on the match.
  v.Set("oyuncuSpawnNoktasiSira", m.oyuncuSpawnNoktasiSira);
  v.Set("oyuncuyaGorunenVerildi", m.oyuncuyaGorunenVerildi);
  v.Set("spawnlanacakMaxSilah", m.spawnlanacakMaxSilah);
  v.Set("gercekOyuncununTabancasiVar", m.gercekOyuncununTabancasiVar);
  {
    ReportValue destek = ReportValue::Array();
    // Each placed item becomes its own object, in the order in which the list holds them. An empty
    // list still writes "supportLoot" as an empty array.
    for (const auto& d : m.konanDestekLootlari) {
      ReportValue e = ReportValue::Object();
      e.Set("isim", d.isim);
      e.Set("mesafe", d.mesafe);
      e.Set("mermi", d.mermi);
      destek.Push(std::move(e));
    }
    v.Set("supportLoot", std::move(destek));
  }
  // What the match asked of the platform.
  v.Set("copToplayiciAcik", plat::GarbageCollector::mode() == plat::GarbageCollector::Mode::Enabled);
  // This count and the settings around it are read from the platform and not from the controller,
  // so they show the state at the time of the report, whoever set it.
  v.Set("copToplamaSayisi", plat::GarbageCollector::collectCount());
  v.Set("hedefFrameHizi", plat::Application::targetFrameRate());
  v.Set("golgeMesafesi", plat::RenderSettings::shadowDistance);
  // The end screens add their keys to this same object, and so does the tutorial call below. Names
  // chosen there must not collide with those written above.
  BitisEkraniRaporuYaz(m, v);
  // The tutorial's walk and the two-storey houses.
  OgreticiVeEvRaporu(m, v);
  return v;
}

ReportValue Vektor(const plat::Vector3& p) {
  // A vector is written as a plain array of x, y and z, in that order. Push can be chained because
  // it hands back the array it was called on.
  ReportValue v = ReportValue::Array();
  v.Push(p.x).Push(p.y).Push(p.z);
  return v;
}

// What the match's set-up wrote into the fighter: perks, traits and statistics.
void KurulumAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  s.Set("kopekNo", k.kopekNo);
  s.Set("ciftMermi", k.ciftMermi);
  s.Set("elektrikli", k.elektrikli);
  s.Set("kopekZirh", k.kopekZirh);
  s.Set("saglikButonlu", k.saglikButonlu);
  s.Set("fedai", k.fedai);
  s.Set("gozuKara", k.gozuKara);
  s.Set("korkak", k.korkak);
  s.Set("oyuncuyaGozuKara", k.oyuncuyaGozuKara);
  s.Set("saglikAzalincaKacan", k.saglikAzalincaKacan);
  s.Set("oyuncuyaGorunen", k.oyuncuyaGorunen);
  s.Set("isindeGucunde", k.isindeGucunde);
  s.Set("cokYavasYZ", k.cokYavasYZ);
  s.Set("yurumeHizKatsayisi", k.yurumeHizKatsayisi);
  s.Set("orijinalYurumeHizKatsayisi", k.orijinalYurumeHizKatsayisi);
  // SeviyeAlanlari writes this key again later from the same field, so both must keep reading the
  // same member.
  s.Set("seviyeHasarCarpani", k.seviyeHasarCarpani);
  s.Set("sacRengi", k.sacRengi);
  s.Set("erkek", k.erkek);
  s.Set("saglikMetni", k.saglikBariSaglikMetin ? ReportValue(k.saglikBariSaglikMetin->text()) : ReportValue());
}

// What the fighter itself shows: its state, its walking and, for the player, the camera.
void SavasciAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  // The facing direction as a vector; the position is written by SavasciBolumu, as it needs no
  // controller.
  s.Set("forward", Vektor(k.transform().forward()));
  s.Set("saglik", k.saglik);
  s.Set("maxSaglik", k.maxSaglik);
  s.Set("olu", k.olu);
  s.Set("sureDoldu", k.sureDoldu);
  s.Set("oyuncuYakinda", k.oyuncuYakinda);
  s.Set("joystickHizi", k.joystickHizi);
  ReportValue anim = ReportValue::Object();
  // The names serve both as animator parameters and as report keys, so they must match the
  // animator's spelling exactly. With no animator all five keys are still written, with empty
  // values.
  for (const char* p : {"YurumeHizi", "InputMagnitude", "InputHorizontal", "InputVertical", "RotationMagnitude"})
    anim.Set(p, k.animKontrol ? ReportValue(k.animKontrol->GetFloat(p)) : ReportValue());
  s.Set("anim", std::move(anim));
  s.Set("yapayZekaSaglikDestegiSayisi", k.yapayZekaSaglikDestegiSayisi);
  // Rivals, and a player without a camera controller, end here. Fields meant for every fighter
  // must be set above this line, or they will be missing for the rivals.
  if (!k.gercekOyuncu || !k.kameraKontrolcu) return;
  const KameraKontrolcu& c = *k.kameraKontrolcu;
  ReportValue kamera = ReportValue::Object();
  kamera.Set("konum", Vektor(c.transform().position()));
  kamera.Set("aci", Vektor(c.transform().eulerAngles()));
  // The controller and the camera component are looked up separately. If the component is missing,
  // the two lens values are empty but the controller's own fields are still written.
  const auto* cam = c.GetComponent<plat::Camera>();
  kamera.Set("fieldOfView", cam ? ReportValue(cam->fieldOfView) : ReportValue());
  kamera.Set("orthographicSize", cam ? ReportValue(cam->orthographicSize) : ReportValue());
  kamera.Set("varsayilanSize", c.varsayilanSize);
  kamera.Set("maximumSize", c.maximumSize);
  kamera.Set("kameraDikDurumda", c.kameraDikDurumda);
  s.Set("kamera", std::move(kamera));
}

// What the fighter carries: the held weapon, slots, pools, magazines, tiers, level and takings.
void SilahAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  s.Set("seciliSilah", k.seciliSilah);
  s.Set("seciliSilahNo", k.seciliSilahNo);
  s.Set("slotSayisi", k.slotSayisi);
  s.Set("bosSlotSayisi", k.bosSlotSayisi);
  ReportValue slotlar = ReportValue::Array();
  // Only the first slotSayisi entries are slots in use; the rest of the array is not reported.
  // slotSayisi must therefore never exceed the length of slotlardakiSilahlar.
  for (int i = 0; i < k.slotSayisi; ++i) slotlar.Push(k.slotlardakiSilahlar[static_cast<std::size_t>(i)]);
  s.Set("slotlar", std::move(slotlar));
  ReportValue mermi = ReportValue::Object();
  mermi.Set("tabanca", k.tabancaMermiSayisi);
  mermi.Set("tufek", k.tufekMermiSayisi);
  mermi.Set("pompali", k.pompaliMermiSayisi);
  mermi.Set("elbombasi", k.elbombasiSayisi);
  s.Set("mermi", std::move(mermi));
  ReportValue sarjor = ReportValue::Object();
  // Keyed by weapon name, not by index. Weapons whose magazine capacity is 0 are left out, so a
  // missing name means no magazine, while a value of 0 means an empty one.
  for (const auto& w : k.silah)
    if (w.sarjorKapasite > 0) sarjor.Set(w.isim, w.sarjordekiMermiSayisi);
  s.Set("sarjor", std::move(sarjor));
  s.Set("sarjorDegistiriliyor", k.sarjorDegistiriliyor);
  s.Set("aktifSilahMenzil", k.aktifSilahMenzil);
  ReportValue boy = ReportValue::Object();
  boy.Set("tabancaBoy", k.tabancaBoy);
  boy.Set("makineliBoy", k.makineliBoy);
  boy.Set("sniperBoy", k.sniperBoy);
  boy.Set("baltaBoy", k.baltaBoy);
  boy.Set("pompaliBoy", k.pompaliBoy);
  boy.Set("cantaBoy", k.cantaBoy);
  boy.Set("zirhBoy", k.zirhBoy);
  boy.Set("sapkaBoy", k.sapkaBoy);
  s.Set("boy", std::move(boy));
  s.Set("varolanSeviye", k.varolanSeviye);
  s.Set("varolanXp", k.varolanXp);
  s.Set("toplananPara", k.toplananPara);
  s.Set("toplananKristal", k.toplananKristal);
}

// Status effects, death and grenades.
void HasarAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  s.Set("donuk", k.donuk);
  s.Set("uzerindekiZehir", k.uzerindekiZehir);
  s.Set("yavaslamaMiktari", k.yavaslamaMiktari);
  // The killer and the time of death are written only for a dead fighter. For a living one both
  // are empty, so whatever those fields hold before death is not mistaken for a result.
  s.Set("olduren", k.olu ? ReportValue(k.olduren) : ReportValue());
  s.Set("olumZamani", k.olu ? ReportValue(k.olumZamani) : ReportValue());
  s.Set("patlayanBomba", k.patlayanBomba);
}

// Firing: fire mode and button, the target, the melee lock, bullets launched and strikes landed.
void AtesAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  s.Set("atesEtmeModu", k.atesEtmeModu);
  s.Set("atesEtmeButonuBasili", k.atesEtmeButonuBasili);
  s.Set("atesEdilebilir", k.atesEdilebilir);
  // The target is given by its object name, and is empty while the fighter has none.
  s.Set("hedef", k.vurulacakRakip ? ReportValue(k.vurulacakRakip->name()) : ReportValue());
  s.Set("yakinDovusKilidiVar", k.yakinDovusKilidiVar);
  s.Set("atilanMermi", k.atilanMermi);
  s.Set("vuruslar", k.vuruslar);
}

// Level, abilities and perks.
void SeviyeAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  s.Set("yigilanYetenekSecimSayisi", k.yigilanYetenekSecimSayisi);
  ReportValue yetenekler = ReportValue::Array();
  // One number for each ability, in the index order of seviyeSecenekKullanilmaSayisi, so a 0 stays
  // in place for an ability not used.
  for (int n : k.seviyeSecenekKullanilmaSayisi) yetenekler.Push(n);
  s.Set("yetenekler", std::move(yetenekler));
  s.Set("seviyeHasarCarpani", k.seviyeHasarCarpani);
  s.Set("kritikSansi", k.kritikSansi);
  s.Set("kacinmaSansi", k.kacinmaSansi);
  s.Set("menzilKatsayisi", k.menzilKatsayisi);
  s.Set("atesEtmeHizKatsayisi", k.atesEtmeHizKatsayisi);
  s.Set("arkSayisi", k.arkSayisi);
  s.Set("saglikButonuKullanildi", k.saglikButonuKullanildi);
}

// A rival's decisions, role stops and pace (the roles are with the set-up's fields), and what
// each fighter took and killed.
void YapayZekaAlanlari(const KarakterKontrolcu& k, ReportValue& s) {
  s.Set("YZMod", k.YZMod);
  ReportValue kararlar = ReportValue::Object();
  // Names and counts are paired by index and the loop runs to the number of names. A mode added to
  // kYZModlar needs its entry in kararlar at the same position, or this reads past the end.
  for (std::size_t i = 0; i < KarakterKontrolcu::kYZModlar.size(); ++i) kararlar.Set(KarakterKontrolcu::kYZModlar[i], k.kararlar[i]);
  s.Set("kararlar", std::move(kararlar));
  s.Set("maximumHiz", k.maximumHiz);
  s.Set("yzOrjinalMaximumHiz", k.yzOrjinalMaximumHiz);
  s.Set("fedaiDurduruldu", k.fedaiDurduruldu);
  s.Set("oyuncuyaGorunenDurduruldu", k.oyuncuyaGorunenDurduruldu);
  s.Set("alinanDonanim", k.alinanDonanim);
  s.Set("oldurdugu", k.oldurdugu);
}

ReportValue SavasciBolumu(const OyunYonetimi& m) {
  ReportValue liste = ReportValue::Array();
  // The order is that of the match's slots, the player at 0 and the rivals at 1 to 3, and must
  // stay so because the index below also picks the character number.
  const plat::Object* const savascilar[] = {m.oyuncuKarakter, m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3};
  for (std::size_t i = 0; i < 4; ++i) {
    const plat::Object* o = savascilar[i];
    // A missing fighter is skipped and leaves no gap. If dusmanKarakter1 is null, dusmanKarakter2
    // becomes entry 1 of the list although its slot is 2, so readers should go by "isim" and not
    // by position.
    if (!o) continue;
    ReportValue s = ReportValue::Object();
    s.Set("isim", o->name());
    s.Set("karakterNo", m.oyuncuKarakterNumaralari[i]);
    s.Set("aktif", o->activeInHierarchy());
    const plat::Vector3 p = o->transform().position();
    ReportValue konum = ReportValue::Array();
    konum.Push(p.x).Push(p.y).Push(p.z);
    s.Set("konum", std::move(konum));
    // A fighter without the controller component still gets an entry, holding only its name,
    // character number, active state and position.
    if (const auto* k = o->GetComponent<KarakterKontrolcu>()) {
      s.Set("gercekOyuncu", k->gercekOyuncu);
      s.Set("yapayZeka", k->yapayZeka);
      s.Set("efektAcik", k->efektAcik);
      s.Set("hizKolaylastirma", k->hizKolaylastirmaRutin.IsRunning());
      // The helpers all write into the one flat object, with no nesting by group, so their key
      // names share a single space.
      KurulumAlanlari(*k, s);
      SavasciAlanlari(*k, s);
      SilahAlanlari(*k, s);
      HasarAlanlari(*k, s);
      AtesAlanlari(*k, s);
      SeviyeAlanlari(*k, s);
      YapayZekaAlanlari(*k, s);
      s.Set("dog", KopekRaporu(*k));
      s.Set("chicken", TabukRaporu(*k));
    }
    liste.Push(std::move(s));
  }
  return liste;
}

}  // namespace

// The providers keep a raw pointer to the controller. It must stay alive until MacRaporunuSakla
// has removed them.
void MacRaporunuKur(OyunYonetimi& oyun) {
  OyunYonetimi* m = &oyun;
  // The stored counts outlive a match because they sit at file level. Clearing them stops a new
  // match from showing the pools of the one before.
  basHavuzlar = ReportValue();
  plat::RunReport::SetProvider("match", [m] { return MacBolumu(*m); });
  plat::RunReport::SetProvider("fighters", [m] { return SavasciBolumu(*m); });
  YaratikRaporunuKur(oyun);
}

// Copies the counts, not the pools, so later spawns do not change what was stored. A second call
// replaces the first.
void MacHavuzlariniKaydet(const OyunYonetimi& oyun) { basHavuzlar = Havuzlar(oyun); }

void MacRaporunuSakla(OyunYonetimi& oyun) {
  (void)oyun;
  // The names must be those registered in MacRaporunuKur. Keep comes first, while the provider can
  // still read the controller; ClearProvider then drops the function that holds the pointer.
  for (const char* bolum : {"match", "fighters"}) {
    plat::RunReport::Keep(bolum);
    plat::RunReport::ClearProvider(bolum);
  }
  YaratikRaporunuSakla();
}

}  // namespace game
