// Shots, bullets and strikes on the firing arena (ates_arena.json: the damage arena with a creature
// that has a body, a sensing trigger and an aim point, and a dog with a body), with the real
// fighter template, animator, Bullet and the project's layers, run on fixed steps.
#include <cmath>

#include "fighters/DamageArena.h"
#include "game/fighters/MermiDavranis.h"
#include "platform/core/Layers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace fighter_test {
namespace {

using game::MermiDavranis;

constexpr const char* kTabanca = "SM_Wep_Pistol_Revolver_01";
constexpr const char* kAgirTabanca = "SM_Wep_Pistol_Heavy_01";
constexpr const char* kKucukTabanca = "SM_Wep_Revolver_Snub_01";
constexpr const char* kTufek = "SM_Wep_Rifle_Assault_01";
constexpr const char* kPompali = "SM_Wep_Shotgun_01";
constexpr const char* kSniper = "SM_Wep_Sniper_01";
constexpr const char* kBalta = "SM_Wep_Fireaxe_01";
constexpr const char* kBomba = "SM_Wep_Grenade_01";

class Firing : public DamageArena {
 protected:
  void SetUp() override {
    DamageArena::SetUp();
  }
  void Ac(uint64_t seed = 1, int mod = 1) {
    Yukle(seed, mod, "ates_arena.json");
    for (auto* k : savascilar) k->efektAcik = true;
  }
  // `k` holds the named weapon with `sarjor` in its magazine and `havuz` in its pool.
  static void Tut(KarakterKontrolcu* k, const char* isim, int sarjor, int havuz) {
    const int no = KarakterKontrolcu::SilahNumarasi(isim);
    k->silah[static_cast<std::size_t>(no)].sarjordekiMermiSayisi = sarjor;
    if (no == 0 || no == 1) k->tufekMermiSayisi = havuz;
    if (no == 5) k->pompaliMermiSayisi = havuz;
    if (no >= 6 && no <= 8) k->tabancaMermiSayisi = havuz;
    if (no == 3) k->elbombasiSayisi = havuz;
    k->silahDegistir(isim);
    k->silah[static_cast<std::size_t>(no)].sarjordekiMermiSayisi = sarjor;
  }
  // `k` aims at fighter `hedef`.
  static void Hedefle(KarakterKontrolcu* k, KarakterKontrolcu* hedef) {
    k->vurulacakRakip = hedef->object();
    k->vurulacakOyuncuAI = hedef;
    k->vurulacakRakipAI = nullptr;
    k->vurulacakOlanBirOyuncu = true;
    k->vurulacakRakipYaricap = 0.5f;
    k->vurulacakRakipVurulacakNokta = hedef->kendiAtesEdilecekNoktasi;
    k->hedefKonumu = hedef->kendiAtesEdilecekNoktasi->transform().position();
  }
  void YaratigaHedefle(KarakterKontrolcu* k) {
    k->vurulacakRakip = yaratik->object();
    k->vurulacakRakipAI = yaratik;
    k->vurulacakOyuncuAI = nullptr;
    k->vurulacakOlanBirOyuncu = false;
    k->vurulacakRakipYaricap = yaratik->yaricap;
    k->vurulacakRakipVurulacakNokta = yaratik->kendiAtesEdilecekNoktasi;
  }
  // The bullets of a pool now flying.
  static std::vector<MermiDavranis*> Ucanlar(const std::vector<plat::Object*>& havuz) {
    std::vector<MermiDavranis*> v;
    for (plat::Object* o : havuz)
      if (o->activeSelf()) v.push_back(o->GetComponent<MermiDavranis>());
    return v;
  }
  static void Yerlestir(KarakterKontrolcu* k, glm::vec3 p) { k->transform().SetPosition(p); }
  // A bullet of `k`'s pistol pool sent by hand from `bas` along `yon`: 10 damage, 2 s, range 30.
  static MermiDavranis* Gonder(KarakterKontrolcu* k, glm::vec3 bas, glm::vec3 yon, float hiz = 20.f) {
    plat::Object* o = k->HavuzdanMermiAl(1);
    auto* m = o->GetComponent<MermiDavranis>();
    o->transform().SetPosition(bas);
    o->transform().LookAt(bas + yon);
    m->mermiHasar = 10.f;
    m->mermiHiz = hiz;
    m->imhaZamani = plat::Time::time + 2.f;
    m->baslangicNoktasi = bas;
    m->menzil = 30.f;
    m->isabetSayisi = 0;
    o->SetActive(true);
    return m;
  }
  void Adim(float saniye) { RunSeconds(saniye, 0.02f); }
  // Runs physics steps until `kosul` holds (at most `enFazla` s); the game time it took, or -1.
  template <class F>
  float Bekle(F kosul, float enFazla) {
    const float bas = plat::Time::time;
    for (int i = 0; i < static_cast<int>(enFazla * 50.f); ++i) {
      if (kosul()) return plat::Time::time - bas;
      Frames(1, 0.02f);
    }
    return kosul() ? plat::Time::time - bas : -1.f;
  }
};

// ---------------------------------------------------------------------------------------------
// The fire button and the fire request.

TEST_F(Firing, TheFirstShotLeavesAFifthOfTheIntervalAfterAPressAndTheReleaseWaits) {
  Ac();
  auto* rakip = savascilar[2];  // 11 m ahead
  struct Durum {
    const char* silah;
    float ilk;
  } durumlar[] = {{kTabanca, 0.3f / 2.9f}, {kAgirTabanca, 0.1f}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.silah);
    Tut(oyuncu, d.silah, 7, 20);
    Hedefle(oyuncu, rakip);
    oyuncu->atesEdilecekNokta = rakip->kendiAtesEdilecekNoktasi->transform().position();  // an earlier shot's
    oyuncu->sarjorDegistirmeTamamlanmaZamani = -10.f;  // no reload just before
    oyuncu->sonAtesEtmeKontrolu = -1.f;                 // nor a target check
    const float basildi = plat::Time::time;
    oyuncu->AtesEtmeButonuBasildi();
    const float sonAtes = oyuncu->noktayaSonAtes;
    EXPECT_TRUE(oyuncu->atesEtmeModu);
    ASSERT_GE(Bekle([&] { return oyuncu->noktayaSonAtes != sonAtes; }, 1.f), 0.f);
    EXPECT_NEAR(oyuncu->noktayaSonAtes - basildi, d.ilk, 0.021f);
    oyuncu->HemenAtesEtmeButonuKaldir();
    EXPECT_FALSE(oyuncu->atesEtmeButonuBasili);
    RunSeconds(1.f);
  }

  // The interval 1.7 / (rate x c) of every firearm, recomputed by each request.
  struct Aralik {
    const char* silah;
    float saniye;
  } araliklar[] = {{kSniper, 0.515f}, {kTufek, 0.486f}, {kPompali, 0.68f},
                   {kTabanca, 0.586f}, {kAgirTabanca, 0.567f}, {kKucukTabanca, 0.607f}};
  for (const auto& a : araliklar) {
    Tut(oyuncu, a.silah, 5, 20);
    oyuncu->atesEtmeButonuBasili = true;
    oyuncu->noktayaAtesEt(rakip->transform().position());
    EXPECT_NEAR(oyuncu->vurusAraligi, a.saniye, 5e-4f) << a.silah;
  }
  oyuncu->HemenAtesEtmeButonuKaldir();

  // The delayed release: the revolver's 0.6 / (2.9 x 1.3) + 0.2 s, the grenade's 1 / rate.
  struct Birakma {
    const char* silah;
    float saniye;
  } birakmalar[] = {{kTabanca, 0.359f}, {kBomba, 0.5f}};
  for (const auto& b : birakmalar) {
    SCOPED_TRACE(b.silah);
    Tut(oyuncu, b.silah, 5, 2);
    oyuncu->AtesEtmeButonuBasildi();
    oyuncu->AtesEtmeButonuKaldirildi();
    EXPECT_NEAR(Bekle([&] { return !oyuncu->atesEtmeButonuBasili; }, 1.f), b.saniye, 0.034f);
    EXPECT_FALSE(oyuncu->atesEtmeModu);
  }
}

TEST_F(Firing, NearTargetsAreStruckAGrenadeWithNoneLeftEmptiesItsSlotsAndAReloadHoldsThePress) {
  Ac();
  auto* rakip = savascilar[1];
  // A pistol at exactly 1: a club blow (the melee lock is set); a hair further: a shot.
  for (float d : {1.f, 1.05f}) {
    SCOPED_TRACE(d);
    Tut(oyuncu, kTabanca, 5, 20);
    oyuncu->HemenAtesEtmeButonuKaldir();
    oyuncu->atesEtmeButonuBasili = true;
    oyuncu->noktayaSonAtes = -100.f;
    oyuncu->noktayaAtesEt(oyuncu->transform().position() + glm::vec3(0.f, 0.f, d));
    EXPECT_EQ(oyuncu->yakinDovusKilidiVar, d <= 1.f);
    EXPECT_FLOAT_EQ(oyuncu->noktayaSonAtes, plat::Time::time);
    EXPECT_FLOAT_EQ(oyuncu->animKontrol->GetLayerWeight(7), d <= 1.f ? 1.f : 0.f);
  }

  // The grenade with none left: every grenade slot emptied and nothing sent.
  oyuncu->HemenAtesEtmeButonuKaldir();
  BombaEleAl(oyuncu, 0, rakip);
  oyuncu->silahDegistir(kBomba);
  oyuncu->atesEtmeButonuBasili = true;
  oyuncu->noktayaSonAtes = -100.f;
  oyuncu->noktayaAtesEt(rakip->transform().position());
  EXPECT_EQ(oyuncu->slotlardakiSilahlar[0], "");
  EXPECT_FLOAT_EQ(oyuncu->noktayaSonAtes, -100.f);

  // Pressing during a reload does nothing; a finger still down 0.3 s after it ends presses again.
  oyuncu->HemenAtesEtmeButonuKaldir();
  Tut(oyuncu, kTabanca, 0, 20);
  oyuncu->sarjorDegistiriliyor = true;
  oyuncu->AtesEtmeButonuGercekBasma();
  oyuncu->AtesEtmeButonuBasildi();
  EXPECT_FALSE(oyuncu->atesEtmeButonuBasili);
  oyuncu->sarjorDegistiriliyor = false;
  oyuncu->AtesButonunuYenidenBas();
  RunSeconds(0.25f);
  EXPECT_FALSE(oyuncu->atesEtmeButonuBasili);
  RunSeconds(0.1f);
  EXPECT_TRUE(oyuncu->atesEtmeButonuBasili);
  oyuncu->AtesEtmeButonuGercekKaldirma();
  EXPECT_FALSE(oyuncu->atesEtmeButonuGercekteBasili);
}

TEST_F(Firing, RivalsNeedAClearLineAndThePlayerPrefersARivalInRange) {
  Ac();
  auto* rakip = savascilar[3];
  Tut(rakip, kTufek, 5, 20);
  YaratigaHedefle(rakip);
  // A creature at 2 needs no ray (nor an aim point); at 2.5 it does.
  yaratik->kendiAtesEdilecekNoktasi = nullptr;
  rakip->vurulacakRakipVurulacakNokta = nullptr;
  for (float d : {2.f, 2.5f}) {
    Yerlestir(rakip, yaratik->transform().position() + glm::vec3(d, 0.f, 0.f));
    rakip->sonAtesEtmeKontrolu = -1.f;
    rakip->YZAtesEtmeKontrol();
    EXPECT_EQ(rakip->atesEdilebilir, d < 2.5f) << d;
  }
  // With its aim point: a clear line fires, the wall in between does not.
  yaratik->kendiAtesEdilecekNoktasi = yaratik->object()->FindDescendant("YaratikNisan");
  rakip->vurulacakRakipVurulacakNokta = yaratik->kendiAtesEdilecekNoktasi;
  yaratik->transform().SetPosition({-17.f, 0.f, 0.f});
  for (float x : {-22.f, -10.f}) {
    Yerlestir(rakip, {x, 0.f, 0.f});
    Frames(1, 0.02f);
    rakip->sonAtesEtmeKontrolu = -1.f;
    rakip->YZAtesEtmeKontrol();
    EXPECT_EQ(rakip->atesEdilebilir, x < -15.f) << x;
  }
  // The check runs at most every 0.25 s.
  rakip->atesEdilebilir = false;
  Yerlestir(rakip, {-22.f, 0.f, 0.f});
  rakip->YZAtesEtmeKontrol();
  EXPECT_FALSE(rakip->atesEdilebilir);

  // The player in mode 1: the rival in range (8 m, revolver range 8 x 1.1 by skill is not given:
  // range 8, so the rival at 6) beats the creature at 3.
  Tut(oyuncu, kTabanca, 5, 20);
  yaratik->transform().SetPosition({0.f, 0.f, 3.f});
  oyuncu->vurulabilecekler = {yaratik->object()};
  Yerlestir(savascilar[1], {0.f, 0.f, 6.f});
  Yerlestir(savascilar[2], {20.f, 0.f, 20.f});
  Yerlestir(savascilar[3], {-20.f, 0.f, 20.f});
  Frames(1, 0.02f);
  oyuncu->sonAtesEtmeKontrolu = -1.f;
  oyuncu->ManuelAtesEtmeKontrol();
  EXPECT_EQ(oyuncu->vurulacakRakip, savascilar[1]->object());
  EXPECT_TRUE(oyuncu->vurulacakOlanBirOyuncu);
  // Every rival out of range: the creature, rated 3 - 4 = -1 below the nearest rival's 28, wins.
  Yerlestir(savascilar[1], {0.f, 0.f, 28.f});
  Frames(1, 0.02f);
  oyuncu->sonAtesEtmeKontrolu = -1.f;
  oyuncu->ManuelAtesEtmeKontrol();
  EXPECT_EQ(oyuncu->vurulacakRakip, yaratik->object());
  EXPECT_FALSE(oyuncu->vurulacakOlanBirOyuncu);
  EXPECT_FLOAT_EQ(oyuncu->vurulacakRakipYaricap, yaratik->yaricap);
  EXPECT_TRUE(oyuncu->atesEdilebilir);
}

// ---------------------------------------------------------------------------------------------
// Shots and pools.

TEST_F(Firing, ShotDamageDoubleBulletsPelletsAndPools) {
  Ac();
  oyuncu->atesEtmeButonuBasili = oyuncu->atesEtmeModu = true;
  Hedefle(oyuncu, savascilar[2]);
  const auto tekAtis = [&](const char* isim, float carpan, float katsayi, int sarjor, int havuz) {
    Tut(oyuncu, isim, sarjor, havuz);
    oyuncu->atesEtmeButonuBasili = oyuncu->atesEtmeModu = true;
    oyuncu->seviyeHasarCarpani = carpan;
    oyuncu->tufekHasarKatsayisi = oyuncu->sniperHasarKatsayisi = katsayi;
    const int once = oyuncu->atilanMermi;
    oyuncu->AtesEt();
    return oyuncu->atilanMermi - once;
  };
  struct Hasar {
    const char* silah;
    float katsayi, beklenen;
  } hasarlar[] = {{kTufek, 100.f, 22.f}, {kSniper, 100.f, 28.f}, {kTufek, 105.f, 23.1f}};
  for (const auto& h : hasarlar) {
    ASSERT_EQ(tekAtis(h.silah, 1.25f, h.katsayi, 3, 10), 1);
    auto* m = oyuncu->HavuzdanMermiAl(KarakterKontrolcu::SilahNumarasi(h.silah) == 0 ? 3 : 2);
    // The bullet just launched is the one before the next in turn.
    auto ucan = Ucanlar(h.silah == kSniper ? oyuncu->mermiHavuzuSniper : oyuncu->mermiHavuzuTufek);
    ASSERT_FALSE(ucan.empty());
    EXPECT_NEAR(ucan.back()->mermiHasar, h.beklenen, 1e-4f) << h.silah << " " << h.katsayi;
    (void)m;
    RunSeconds(2.2f);
  }
  oyuncu->seviyeHasarCarpani = 1.f;
  oyuncu->tufekHasarKatsayisi = oyuncu->sniperHasarKatsayisi = 100.f;

  // Shotgun with 5 in the pool and 1 in the magazine: 3 pellets at the full damage, 4 left.
  ASSERT_EQ(tekAtis(kPompali, 1.f, 100.f, 1, 5), 3);
  EXPECT_EQ(oyuncu->pompaliMermiSayisi, 4);
  for (auto* p : Ucanlar(oyuncu->mermiHavuzuPompali)) EXPECT_FLOAT_EQ(p->mermiHasar, 16.f);
  RunSeconds(2.2f);

  // No cartridge in the pool, though the magazine shows some: nothing launched.
  EXPECT_EQ(tekAtis(kTabanca, 1.f, 100.f, 3, 0), 0);
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 3);

  // The last cartridge: "Out of ammo" and a weapon choice (the axe in the second slot).
  oyuncu->seciliDil = 1;
  oyuncu->slotlardakiSilahlar[0] = kTabanca;
  oyuncu->slotlardakiSilahlar[1] = kBalta;
  oyuncu->BosSlotSayisiGuncelle();
  ASSERT_EQ(tekAtis(kTabanca, 1.f, 100.f, 3, 1), 1);
  EXPECT_EQ(oyuncu->tepeBariKonusmaTextMesh->text(), "Out of ammo");
  EXPECT_NE(oyuncu->seciliSilah, kTabanca);
  RunSeconds(2.2f);

  // The eleventh pistol shot from a pool of 10 takes the first shot's bullet again.
  ASSERT_EQ(oyuncu->mermiHavuzuTabanca.size(), 10u);
  oyuncu->atesEtmeButonuBasili = oyuncu->atesEtmeModu = true;
  Tut(oyuncu, kTabanca, 7, 100);
  std::vector<plat::Object*> alinan;
  for (int i = 0; i < 11; ++i) {
    oyuncu->silah[6].sarjordekiMermiSayisi = 7;
    oyuncu->AtesEt();
    plat::Object* son = nullptr;
    for (plat::Object* o : oyuncu->mermiHavuzuTabanca)
      if (o->activeSelf() && std::find(alinan.begin(), alinan.end(), o) == alinan.end()) son = o;
    alinan.push_back(son ? son : alinan.front());
  }
  EXPECT_EQ(alinan[10], alinan[0]);
  RunSeconds(2.2f);

  // Double bullets: pools of 20; a rifle shot is two bullets at 0.65 D, the second plain and slower.
  oyuncu->ciftMermi = true;
  oyuncu->kritikSansi = 10.f;
  oyuncu->dondurmaSansi = 0.5f;
  oyuncu->zehirMiktari = 2.f;
  oyuncu->MermiHavuzuOlustur();
  EXPECT_EQ(oyuncu->mermiHavuzuTufek.size(), 20u);
  EXPECT_EQ(oyuncu->mermiHavuzuPompali.size(), 20u);
  ASSERT_EQ(tekAtis(kTufek, 1.f, 100.f, 3, 10), 2);
  auto cift = Ucanlar(oyuncu->mermiHavuzuTufek);
  ASSERT_EQ(cift.size(), 2u);
  EXPECT_NEAR(cift[0]->mermiHasar, 0.65f * 18.f, 1e-4f);
  EXPECT_NEAR(cift[1]->mermiHasar, 0.65f * 18.f, 1e-4f);
  EXPECT_FALSE(cift[0]->ikinciMermi);
  EXPECT_FLOAT_EQ(cift[0]->kritikSansi, 10.f);
  EXPECT_TRUE(cift[1]->ikinciMermi);
  EXPECT_EQ(cift[1]->kritikSansi + cift[1]->dondurmaSansi + cift[1]->zehirMiktari, 0.f);
  EXPECT_FLOAT_EQ(cift[1]->mermiHiz, oyuncu->mermiHizi - 1.f);
  ASSERT_EQ(tekAtis(kPompali, 1.f, 100.f, 1, 5), 4);
  for (auto* p : Ucanlar(oyuncu->mermiHavuzuPompali)) EXPECT_NEAR(p->mermiHasar, 0.8f * 16.f, 1e-4f);
}

TEST_F(Firing, BulletLayersFollowTheShooterInModeOne) {
  for (int mod : {0, 1}) {
    SCOPED_TRACE(mod);
    Ac(1, mod);
    const int mermi = plat::Layers::NameToLayer("Mermi");
    EXPECT_EQ(oyuncu->mermiHavuzuTabanca[0]->layer(), mod == 1 ? plat::Layers::NameToLayer("MermiDostPvP") : mermi);
    EXPECT_EQ(savascilar[1]->mermiHavuzuSniper[3]->layer(),
              mod == 1 ? plat::Layers::NameToLayer("MermiDusman1") : mermi);
    EXPECT_EQ(savascilar[3]->mermiHavuzuPompali[9]->layer(),
              mod == 1 ? plat::Layers::NameToLayer("MermiDusman3") : mermi);
    EXPECT_FLOAT_EQ(oyuncu->mermiHavuzuTabanca[0]->transform().localScale().x, 0.5f);
    auto* m = oyuncu->mermiHavuzuTabanca[0]->GetComponent<MermiDavranis>();
    EXPECT_EQ(m->atesleyenNesne, oyuncu->object());
    EXPECT_EQ(m->atesleyenIsim, "OyuncuKarakter");
    ASSERT_NE(m->muzzle, nullptr);
    EXPECT_FLOAT_EQ(m->muzzle->transform().localScale().x, -0.4f);
    ASSERT_NE(m->carpmaEfektiOlusturulan, nullptr);
    EXPECT_FALSE(m->carpmaEfektiOlusturulan->activeSelf());
  }
}

// ---------------------------------------------------------------------------------------------
// Bullets.

TEST_F(Firing, BulletsHurtByWhatTheyTouchAndFlyOnThroughTriggersTheirShooterAndDogs) {
  Ac();
  const float yaratikSaglik = yaratik->saglik;
  // Past the creature's sensing trigger (1 m aside, clear of its body): hurt once, flies on.
  auto* m = Gonder(oyuncu, {4.f, 1.f, 1.f}, {0.f, 0.f, 1.f});
  Adim(0.5f);
  EXPECT_FLOAT_EQ(yaratik->saglik, yaratikSaglik - 10.f);
  EXPECT_TRUE(m->object()->activeSelf());
  // Into its body: hurt again and ended, its impact shown where it hit.
  m = Gonder(oyuncu, {3.f, 1.f, 1.f}, {0.f, 0.f, 1.f});
  Adim(0.5f);
  EXPECT_FLOAT_EQ(yaratik->saglik, yaratikSaglik - 30.f);
  EXPECT_FALSE(m->object()->activeSelf());
  EXPECT_TRUE(m->carpmaEfektiOlusturulan->activeSelf());
  // Where it hit: at the body, which the hits' knockback has pushed on along the flight since.
  EXPECT_GT(m->carpmaEfektiOlusturulan->transform().position().z, 4.f);
  EXPECT_LT(m->carpmaEfektiOlusturulan->transform().position().z, yaratik->transform().position().z);

  // A rival's bullet through the rival itself (8 m) hurts nobody there, then hits the one behind.
  auto* r1 = savascilar[1];
  auto* r2 = savascilar[2];
  m = Gonder(r1, {0.f, 1.2f, 6.5f}, {0.f, 0.f, 1.f});
  Adim(0.15f);
  EXPECT_FLOAT_EQ(r1->saglik, 100.f);
  EXPECT_TRUE(m->object()->activeSelf());
  Adim(0.3f);
  EXPECT_FLOAT_EQ(r2->saglik, 90.f);
  EXPECT_FALSE(m->object()->activeSelf());

  // The player's bullet through the dog: nothing; a creature's bullet (layer 9) hurts it.
  const float kopekSaglik = kopek->saglik;
  m = Gonder(oyuncu, {-3.f, 0.5f, 2.f}, {0.f, 0.f, 1.f});
  Adim(0.4f);
  EXPECT_FLOAT_EQ(kopek->saglik, kopekSaglik);
  EXPECT_TRUE(m->object()->activeSelf());
  m->object()->SetActive(false);
  m = Gonder(oyuncu, {-3.f, 0.5f, 2.f}, {0.f, 0.f, 1.f});
  m->object()->SetLayer(plat::Layers::NameToLayer("YaratikMermi"));
  Adim(0.4f);
  EXPECT_FLOAT_EQ(kopek->saglik, kopekSaglik - 10.f);
  EXPECT_FALSE(m->object()->activeSelf());
}

TEST_F(Firing, ModeZeroBulletsPassRivalsAndBulletsEndByTimeRangeOrNearness) {
  Ac(1, 0);
  // The player's bullet passes the rival 8 m ahead and ends by range (1.1 x 10) on a tenth frame.
  auto* m = Gonder(oyuncu, {0.f, 1.2f, 1.f}, {0.f, 0.f, 1.f});
  m->menzil = 10.f;
  m->imhaZamani = 0.f;
  Adim(0.45f);
  EXPECT_FLOAT_EQ(savascilar[1]->saglik, 100.f);
  EXPECT_TRUE(m->object()->activeSelf());
  Adim(0.4f);
  EXPECT_FALSE(m->object()->activeSelf());
  EXPECT_LT(m->transform().position().z, 1.f + 11.f + 10 * 20.f / 50.f + 0.5f);

  // A flame stays where its creature holds it and burns what it touches for good.
  m = Gonder(oyuncu, {3.f, 1.f, 4.f}, {0.f, 0.f, 1.f});
  m->alev = true;
  m->imhaZamani = 0.f;
  m->menzil = 1000.f;
  const float saglik = yaratik->saglik;
  Adim(3.f);
  EXPECT_TRUE(m->object()->activeSelf());
  EXPECT_FLOAT_EQ(m->transform().position().z, 4.f);
  EXPECT_LT(yaratik->saglik, saglik);
  m->object()->SetActive(false);

  // A sky-fall that times out still deals its area damage, and its marker goes.
  plat::Object* isaret = scene().CreateObject("GoktenIsaret");
  m = Gonder(oyuncu, {0.f, 5.f, 1.f}, {0.f, 0.f, 1.f}, 0.f);
  m->goktenDecali = isaret;
  m->hasarYaricapi = 6.f;
  m->atesleyenNesne = yaratik->object();
  m->imhaZamani = plat::Time::time + 0.1f;
  Adim(0.5f);
  EXPECT_FALSE(m->object()->activeSelf());
  EXPECT_FALSE(isaret->activeSelf());
  EXPECT_FLOAT_EQ(oyuncu->saglik, 90.f);
  EXPECT_FLOAT_EQ(savascilar[1]->saglik, 100.f);  // 8 m off
  m->goktenDecali = nullptr;
  m->atesleyenNesne = oyuncu->object();

  // A skull 3.9 from its target ends at the next nearness check, within 0.6 s.
  m = Gonder(oyuncu, {0.f, 0.f, 3.9f}, {0.f, 0.f, 1.f}, 0.f);
  m->kurukafa = true;
  m->takipEdilecek = oyuncu->object();
  m->imhaZamani = 0.f;
  m->KuruKafaGucRutiniBaslat();
  EXPECT_GT(Bekle([&] { return !m->object()->activeSelf(); }, 1.f), 0.f);
  EXPECT_LE(Bekle([&] { return !m->object()->activeSelf(); }, 1.f), 0.6f);
}

// ---------------------------------------------------------------------------------------------
// Strikes.

TEST_F(Firing, StrikesReachByWeaponAndHurtFightersOnlyInModeOne) {
  for (int mod : {1, 0}) {
    SCOPED_TRACE(mod);
    Ac(1, mod);
    auto* r1 = savascilar[1];
    auto* r2 = savascilar[2];
    // The axe (reach 2) reaches a creature of radius 1.5 at 3.4, not at 3.6: 15 damage.
    yaratik->yaricap = 1.5f;
    Tut(r1, kBalta, 0, 0);
    YaratigaHedefle(r1);
    const float saglik = yaratik->saglik;
    for (float d : {3.4f, 3.6f}) {
      Yerlestir(r1, yaratik->transform().position() + glm::vec3(0.f, 0.f, d));
      r1->BaltaylaVur();
    }
    EXPECT_FLOAT_EQ(yaratik->saglik, saglik - 15.f);
    EXPECT_EQ(r1->vuruslar, 1);

    // A fighter 2 away: the swing's reach is strict, the punch's is not; with slowing and poison.
    Yerlestir(r1, {5.f, 0.f, 0.f});
    Yerlestir(r2, {7.f, 0.f, 0.f});
    Hedefle(r1, r2);
    r1->yavaslatmaMiktari = 0.3f;
    r1->zehirMiktari = 2.f;
    r1->BaltaylaVur();
    EXPECT_FLOAT_EQ(r2->saglik, 100.f);
    Tut(r1, "Yumruk", 0, 0);
    r1->YumrukAt();
    if (mod == 1) {
      EXPECT_FLOAT_EQ(r2->saglik, 95.f);
      EXPECT_FLOAT_EQ(r2->yavaslamaMiktari, 0.3f);
      EXPECT_GT(r2->uzerindekiZehir, 0.f);
    } else {
      EXPECT_FLOAT_EQ(r2->saglik, 100.f);
    }
  }

  // The player's punch outside fire mode does nothing, not even its swing sound.
  auto* r1 = savascilar[1];
  Yerlestir(oyuncu, {-5.f, 0.f, 0.f});
  Yerlestir(r1, {-4.f, 0.f, 0.f});
  Tut(oyuncu, "Yumruk", 0, 0);
  Hedefle(oyuncu, r1);
  oyuncu->atesEtmeModu = false;
  const int sira = oyuncu->yumrukSavurSesSira;
  oyuncu->YumrukAt();
  EXPECT_EQ(oyuncu->yumrukSavurSesSira, sira);
  EXPECT_EQ(oyuncu->vuruslar, 0);
  // In fire mode it swings (its sound plays) but, in mode 0, hits no fighter (no hit sound).
  oyuncu->atesEtmeModu = true;
  oyuncu->YumrukAt();
  EXPECT_NE(oyuncu->yumrukSavurSesSira, sira);
  EXPECT_EQ(oyuncu->yumrukHitSesSira, 0);
  EXPECT_FLOAT_EQ(r1->saglik, 100.f);
}

TEST_F(Firing, AnEmptyRifleIsSwungAsAClubThroughTheAnimatorAndLocksTheNextShot) {
  Ac(1, 0);
  // The rifle row's strike: reach 1.5 (+ the creature's 0.5), 11 x (1 + 25 / 50) = 16.5 -> 16.
  oyuncu->baltaBonus = 25.f;
  Tut(oyuncu, kTufek, 0, 0);
  yaratik->transform().SetPosition({0.f, 0.f, 1.95f});
  oyuncu->vurulabilecekler = {yaratik->object()};
  const float saglik = yaratik->saglik;
  oyuncu->AtesEtmeButonuGercekBasma();
  oyuncu->AtesEtmeButonuBasildi();
  // The swing lands 0.6 / 2.5 = 0.24 s into the clip.
  EXPECT_GT(Bekle([&] { return yaratik->saglik < saglik; }, 1.f), 0.2f);
  EXPECT_FLOAT_EQ(yaratik->saglik, saglik - 16.f);
  EXPECT_TRUE(oyuncu->yakinDovusKilidiVar);
  EXPECT_TRUE(oyuncu->yakinDovusAnimAktif);
  EXPECT_FLOAT_EQ(oyuncu->animKontrol->GetLayerWeight(7), 1.f);
  // Loaded again with the finger still down, the first shot waits for the lock's release: 0.3 s
  // after the first loaded attempt.
  Tut(oyuncu, kTufek, 3, 10);
  yaratik->transform().SetPosition({0.f, 0.f, 6.f});
  const float t = Bekle([&] { return oyuncu->atilanMermi > 0; }, 2.f);
  EXPECT_GE(t, 0.3f - 0.021f);
  EXPECT_FALSE(oyuncu->yakinDovusKilidiVar);
  EXPECT_FALSE(oyuncu->yakinDovusKilidiKapatmaRutinAktif);
}

// ---------------------------------------------------------------------------------------------
// A fight.

TEST_F(Firing, ThePlayerHoldingFireKillsAStandingRivalWithFourRevolverHits) {
  Ac(3, 1);
  auto* rakip = savascilar[1];
  Yerlestir(rakip, {0.f, 0.f, 6.f});
  Yerlestir(savascilar[2], {25.f, 0.f, 25.f});
  Yerlestir(savascilar[3], {-25.f, 0.f, 25.f});
  rakip->maxSaglik = rakip->saglik = 50.f;
  Tut(oyuncu, kTabanca, 7, 16);
  Frames(1, 0.02f);
  // The on-screen button, pressed and held.
  auto& es = scene().Service<plat::EventSystem>();
  ASSERT_TRUE(es.PressObject("AtesEtmeButonu"));
  EXPECT_TRUE(oyuncu->atesEtmeButonuGercekteBasili);
  EXPECT_TRUE(oyuncu->atesEtmeButonuBasili);
  const float bas = plat::Time::time;
  std::vector<float> saglik;
  const float sure = Bekle(
      [&] {
        if (saglik.empty() || saglik.back() != rakip->saglik) saglik.push_back(rakip->saglik);
        return rakip->olu;
      },
      3.f);
  ASSERT_GE(sure, 0.f) << "still alive after 3 s";
  EXPECT_LE(plat::Time::time - bas, 3.f);
  EXPECT_EQ(saglik, (std::vector<float>{50.f, 36.f, 22.f, 8.f, 0.f}));
  EXPECT_EQ(oyuncu->silah[6].sarjordekiMermiSayisi, 3);
  EXPECT_EQ(oyuncu->tabancaMermiSayisi, 12);
  es.ReleaseAll();
  EXPECT_FALSE(oyuncu->atesEtmeButonuGercekteBasili);
  Adim(0.4f);
  EXPECT_FALSE(oyuncu->atesEtmeButonuBasili);
}

}  // namespace
}  // namespace fighter_test
