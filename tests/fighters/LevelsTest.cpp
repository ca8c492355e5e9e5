// In-match levels on the damage arena: the offer on the player's two cards clicked on the screen,
// the owed second choice, the draw of two offers within their limits, the rivals' choice routine,
// each ability's effect, the mode-2 pause, regeneration, life steal, the health button and the
// electric arc, over game time with the real engine and Bullet.
#include <cmath>
#include <functional>
#include <set>

#include "fighters/DamageArena.h"
#include "game/creatures/Tabuk.h"
#include "game/fighters/ElektrikArki.h"
#include "game/fighters/YetenekSecimButonu.h"
#include "game/web/GonderimKaydi.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/LightningEffect.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"

namespace fighter_test {
namespace {

using game::YetenekSecimButonu;

constexpr const char* kTabanca = "SM_Wep_Pistol_Revolver_01";

class Levels : public DamageArena {
 protected:
  void TearDown() override {
    plat::Time::timeScale = 1.f;
    DamageArena::TearDown();
  }

  // The arena in English, so the cards and texts read as the English table has them.
  void Ingilizce(uint64_t seed = 1, int mod = 1, const std::function<void(KarakterKontrolcu&)>& once = {}) {
    plat::prefs::Secure().SetInt("SeciliDil", 1);
    Yukle(seed, mod, once);
  }

  static std::string Metin(plat::Object* o) {
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  plat::Object* Nesne(const char* isim) { return scene().FindIncludingInactive(isim); }
  static bool Acik(plat::Object* o) { return o && o->activeInHierarchy(); }
  int Kart(int i) { return Nesne(("YetenekSecimButonu" + std::to_string(i)).c_str())->GetComponent<YetenekSecimButonu>()->yetenekNo; }
  bool KartTikla(int i) {
    return plat::EventSystem::Current()->ClickObject("YetenekSecimButonu" + std::to_string(i));
  }

  // The player holds a loaded revolver.
  void TabancaEleAl(KarakterKontrolcu* k) {
    k->slotlardakiSilahlar[0] = kTabanca;
    k->silah[6].sarjordekiMermiSayisi = 7;
    k->tabancaMermiSayisi = 7;
    k->silahDegistir(kTabanca);
  }

  static float Anim(KarakterKontrolcu* k, const char* p) { return k->animKontrol->GetFloat(p); }

  std::vector<std::string> Metinler(KarakterKontrolcu* k) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < k->tepeBariMetinleri.size(); ++i)
      if (k->tepeBariMetinleri[i]->activeSelf()) out.push_back(k->tepeBariMetinTextleri[i]->text());
    return out;
  }
};

// ---------------------------------------------------------------------------------------------
// The offer and the pick.

TEST_F(Levels, OnePickupWorthTwoLevelsOffersTheSecondRightAfterTheFirstPick) {
  Ingilizce();
  oyuncu->PowerUpAl(false, true, false, false, 75, nullptr);
  ASSERT_EQ(oyuncu->varolanSeviye, 3);
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 2);
  ASSERT_TRUE(Acik(oyuncu->seviyeSecimPaneli));
  EXPECT_EQ(Metin(KarakterKontrolcu::baskasindaBulIceren(oyuncu->seviyeSecimPaneli, "Text_Level")), "LEVEL 2");
  const int ilk = Kart(0), ikinci = Kart(1);
  EXPECT_NE(ilk, ikinci);
  EXPECT_EQ(Metin(Nesne("YetenekMetni0")), game::ArayuzYonetim::ifadeler->Metin(ilk, 1));
  EXPECT_EQ(Metin(Nesne("YetenekMetni1")), game::ArayuzYonetim::ifadeler->Metin(ikinci, 1));
  EXPECT_EQ(Nesne("YetenekGorseli1")->GetComponent<plat::Image>()->sprite().name(), "mac_yetenek_" + std::to_string(ikinci));
  // The ammunition and ranking panels make way; the panel's sound index moves on with effects off.
  EXPECT_FALSE(Acik(oyuncu->mermiSayisiPaneli));
  EXPECT_FALSE(Acik(oyuncu->siralamaPaneli));
  EXPECT_EQ(oyuncu->levelUpPanelSesSirasi, 1);
  // Modes 0 and 1 go on while the cards show.
  EXPECT_FLOAT_EQ(plat::Time::timeScale, 1.f);

  // The first pick, clicked on the screen: the owed choice comes at once at the new level.
  ASSERT_TRUE(KartTikla(0));
  EXPECT_EQ(oyuncu->seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(ilk)], 1);
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 1);
  EXPECT_TRUE(Acik(oyuncu->seviyeSecimPaneli));
  EXPECT_EQ(Metin(KarakterKontrolcu::baskasindaBulIceren(oyuncu->seviyeSecimPaneli, "Text_Level")), "LEVEL 3");
  EXPECT_EQ(oyuncu->levelUpPanelSesSirasi, 2);
  const int son = Kart(1);
  ASSERT_TRUE(KartTikla(1));
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 0);
  EXPECT_GE(oyuncu->seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(son)], 1);
  EXPECT_FALSE(Acik(oyuncu->seviyeSecimPaneli));
  EXPECT_TRUE(Acik(oyuncu->mermiSayisiPaneli));
  EXPECT_TRUE(Acik(oyuncu->siralamaPaneli));
  // The level-up effect shows 0.1 s after a pick; each pick reports the level.
  EXPECT_FALSE(oyuncu->seviyeAtlamaEfekti->activeSelf());
  RunSeconds(0.15f);
  EXPECT_TRUE(oyuncu->seviyeAtlamaEfekti->activeSelf());
  const auto& eylemler = game::web::Gonderilenler().eylemler;
  EXPECT_EQ(std::count(eylemler.begin(), eylemler.end(), "seviye:3"), 2);
}

TEST_F(Levels, OffersAreTwoDistinctAbilitiesWithinTheirLimitsAcrossNineteenLevels) {
  Yukle(11);
  KarakterKontrolcu* rakip = savascilar[1];
  rakip->seviyeSecenekTekrarSayisi[16] = 0;  // the rival drew the bar on the loot collector
  for (KarakterKontrolcu* k : {oyuncu, rakip}) {
    SCOPED_TRACE(k->name());
    for (int seviye = 0; seviye < 19; ++seviye) {
      const auto s = k->levelUpSecenekleriniBelirle();
      ASSERT_NE(s[0], s[1]);
      for (int no : s) {
        ASSERT_GE(no, 0);
        ASSERT_LT(no, KarakterKontrolcu::kYetenekSayisi);
        EXPECT_LT(k->seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(no)],
                  k->seviyeSecenekTekrarSayisi[static_cast<std::size_t>(no)]);
      }
      // Take the once-only abilities whenever offered, else alternate.
      const int secim = (s[1] == 6 || s[1] == 16) ? s[1] : s[static_cast<std::size_t>(seviye % 2)];
      k->YetenekSecimButonuTiklandi(secim);
    }
    for (int no = 0; no < KarakterKontrolcu::kYetenekSayisi; ++no)
      EXPECT_LE(k->seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(no)], (no == 6 || no == 16) ? 1 : 2) << no;
  }
  EXPECT_EQ(rakip->seviyeSecenekKullanilmaSayisi[16], 0);
  // A table with every ability taken but one: the same ability twice, and none at all after that.
  oyuncu->seviyeSecenekKullanilmaSayisi = oyuncu->seviyeSecenekTekrarSayisi;
  oyuncu->seviyeSecenekKullanilmaSayisi[4] = 0;
  EXPECT_EQ(oyuncu->levelUpSecenekleriniBelirle(), (std::array<int, 2>{4, 4}));
  oyuncu->seviyeSecenekKullanilmaSayisi[4] = 2;
  EXPECT_EQ(oyuncu->levelUpSecenekleriniBelirle(), (std::array<int, 2>{-1, -1}));
}

TEST_F(Levels, ARivalSettlesOneOwedChoicePerRunOfItsRoutine) {
  Yukle(3);
  KarakterKontrolcu* rakip = savascilar[1];
  rakip->PowerUpAl(false, true, false, false, 75, nullptr);
  ASSERT_EQ(rakip->varolanSeviye, 3);
  EXPECT_EQ(rakip->yigilanYetenekSecimSayisi, 2);
  EXPECT_FALSE(Acik(oyuncu->seviyeSecimPaneli));  // a rival's level shows no cards
  const auto alinan = [&] {
    int n = 0;
    for (int c : rakip->seviyeSecenekKullanilmaSayisi) n += c;
    return n;
  };
  rakip->StartRoutine(rakip->BekleSeviyeAtla());
  EXPECT_TRUE(rakip->seviyeAtlamaKorutinAktif);
  RunSeconds(0.45f);
  EXPECT_EQ(alinan(), 0);  // the first two waits take at least 0.5 s
  RunSeconds(0.5f);
  EXPECT_EQ(alinan(), 1);
  EXPECT_EQ(rakip->yigilanYetenekSecimSayisi, 1);
  RunSeconds(0.25f);
  EXPECT_FALSE(rakip->seviyeAtlamaKorutinAktif);
  rakip->StartRoutine(rakip->BekleSeviyeAtla());
  RunSeconds(1.2f);
  EXPECT_EQ(alinan(), 2);
  EXPECT_EQ(rakip->yigilanYetenekSecimSayisi, 0);
  // With nothing owed the routine only looks after the weapons.
  rakip->StartRoutine(rakip->BekleSeviyeAtla());
  RunSeconds(1.2f);
  EXPECT_EQ(alinan(), 2);
}

TEST_F(Levels, OffersStopAtDeathAndAtTheEndButTheChoiceStaysOwed) {
  Yukle();
  oyuncu->sureDoldu = true;
  oyuncu->PowerUpAl(false, true, false, false, 25, nullptr);
  EXPECT_FALSE(Acik(oyuncu->seviyeSecimPaneli));
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 1);
  oyuncu->sureDoldu = false;
  oyuncu->olu = true;
  oyuncu->LevelUpSecenegiSun();
  EXPECT_FALSE(Acik(oyuncu->seviyeSecimPaneli));
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 1);
}

// ---------------------------------------------------------------------------------------------
// The abilities.

TEST_F(Levels, EachAbilityChangesWhatItsRowSays) {
  struct Durum {
    int no;
    std::function<void(KarakterKontrolcu&)> hazirla;
    std::function<void(KarakterKontrolcu&)> bak;
  };
  const auto hicbiri = [](KarakterKontrolcu&) {};
  const std::vector<Durum> durumlar = {
      {0, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.seviyeHasarCarpani, 1.3f); }},
      {1, [](KarakterKontrolcu& k) { k.maxSaglik = k.saglik = 101.f; },
       [](KarakterKontrolcu& k) {
         EXPECT_FLOAT_EQ(k.maxSaglik, 131.f);
         EXPECT_FLOAT_EQ(k.saglik, 131.f);
         EXPECT_EQ(k.saglikBariSaglikMetin->text(), "131");
       }},
      {2, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.itmeGucu, 0.3f + 1.1f); }},
      {3, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.kritikSansi, 50.f); }},
      {4, [this](KarakterKontrolcu& k) { TabancaEleAl(&k); },
       [this](KarakterKontrolcu& k) {
         EXPECT_FLOAT_EQ(k.atesEtmeHizKatsayisi, 1.4f);
         EXPECT_FLOAT_EQ(Anim(&k, "AtesHiz"), 1.4f * 2.9f);
       }},
      {5, [this](KarakterKontrolcu& k) {
         k.tabuk = kopek->object();  // a chicken already out
         k.tabuk->AddComponent<game::Tabuk>();
       },
       [this](KarakterKontrolcu& k) {
         EXPECT_FLOAT_EQ(k.yurumeHizKatsayisi, 1.08f);
         EXPECT_FLOAT_EQ(k.orijinalYurumeHizKatsayisi, 1.08f);
         EXPECT_FLOAT_EQ(Anim(&k, "YurumeHizCarpani"), 1.08f);
         EXPECT_FLOAT_EQ(k.tabuk->GetComponent<game::Tabuk>()->takipHizi, 1.08f * 6.f);
       }},
      {7, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.xpLootKatsayisi, 1.7f); }},
      {8, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.yavaslatmaMiktari, 0.4f); }},
      {9, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.kacinmaSansi, 0.4f); }},
      {10, hicbiri, [](KarakterKontrolcu& k) { EXPECT_EQ(k.canEmmeSeviye, 1); }},
      {11, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.dondurmaSansi, 0.5f); }},
      {12, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.zehirMiktari, 2.5f); }},
      {13, hicbiri, [](KarakterKontrolcu& k) { EXPECT_FLOAT_EQ(k.paraDusurmeMiktari, 1.f); }},
      {14, [this](KarakterKontrolcu& k) { TabancaEleAl(&k); },
       [this](KarakterKontrolcu& k) {
         EXPECT_FLOAT_EQ(k.menzilKatsayisi, 1.15f);
         EXPECT_NEAR(k.aktifSilahMenzil, 9.2f, 1e-5f);
         RunSeconds(1.f);
         EXPECT_NEAR(k.kameraKomponent->fieldOfView, 1.15f * 0.8f * k.kameraKontrolcu->varsayilanSize, 1e-4f);
       }},
      // 101 halves to 50.5, which rounds to the even 50.
      {15, [](KarakterKontrolcu& k) { k.maxSaglik = k.saglik = 101.f; },
       [](KarakterKontrolcu& k) {
         EXPECT_FLOAT_EQ(k.maxSaglik, 50.f);
         EXPECT_FLOAT_EQ(k.saglik, 50.f);
         EXPECT_FLOAT_EQ(k.seviyeHasarCarpani, 1.5f);
         EXPECT_EQ(k.saglikBariSaglikMetin->text(), "50");
       }},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.no);
    Yukle();
    d.hazirla(*oyuncu);
    oyuncu->yigilanYetenekSecimSayisi = 1;
    oyuncu->YetenekSecimButonuTiklandi(d.no);
    EXPECT_EQ(oyuncu->seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(d.no)], 1);
    d.bak(*oyuncu);
  }
}

TEST_F(Levels, ALevelUpAtFiftyHealthGivesFiftyThreeAndTheFactor) {
  Yukle();
  oyuncu->maxSaglik = oyuncu->saglik = 50.f;
  oyuncu->SeviyeAtla();
  EXPECT_FLOAT_EQ(oyuncu->maxSaglik, 53.f);
  EXPECT_FLOAT_EQ(oyuncu->saglik, 53.f);
  EXPECT_FLOAT_EQ(oyuncu->seviyeHasarCarpani, 1.12f);
  EXPECT_EQ(oyuncu->saglikBariSaglikMetin->text(), "53");
}

// ---------------------------------------------------------------------------------------------
// Mode 2: the match stands still while the cards show.

TEST_F(Levels, TheModeTwoOfferStopsTheMatchAndThePickStartsItWithNothingHeld) {
  Yukle(1, 2);
  // A magazine shown and its background not (as the held weapon left them).
  oyuncu->sarjorKapsayici->SetActive(true);
  oyuncu->sarjorArkaPlan->SetActive(false);
  auto* es = plat::EventSystem::Current();
  ASSERT_TRUE(es->PressObject("Variable Joystick"));
  ASSERT_TRUE(oyuncu->joystick->isHeld());
  // A second finger on the fire button (the health button's place stands in for it).
  plat::Object* ates = Nesne("SaglikButonu");
  ates->SetActive(true);
  oyuncu->atesEtmeButonuGO = ates;
  ASSERT_TRUE(es->PressObject("SaglikButonu", 1));
  auto* atesButonu = ates->GetComponent<plat::Button>();
  ASSERT_TRUE(atesButonu->isPressed());
  oyuncu->atesEtmeButonuBasili = oyuncu->atesEtmeModu = true;
  oyuncu->TepeBarindanMetinCikar("a", {1.f, 1.f, 1.f, 1.f});
  oyuncu->TepeBarindanMetinCikar("b", {1.f, 1.f, 1.f, 1.f});

  oyuncu->PowerUpAl(false, true, false, false, 30, nullptr);
  ASSERT_TRUE(Acik(oyuncu->seviyeSecimPaneli));
  EXPECT_FLOAT_EQ(plat::Time::timeScale, 0.f);
  for (plat::Object* o : {oyuncu->yanMermiSayilariGosterge, oyuncu->silahSlotlari, oyuncu->sarjorKapsayici,
                          oyuncu->JoystickPaneli})
    EXPECT_FALSE(Acik(o)) << o->name();
  EXPECT_FALSE(oyuncu->atesEtmeButonuBasili);
  EXPECT_TRUE(Metinler(oyuncu).empty());
  const float zaman = plat::Time::time;
  Frames(60);
  EXPECT_FLOAT_EQ(plat::Time::time, zaman);

  const int no = Kart(0);
  ASSERT_TRUE(KartTikla(0));
  EXPECT_FLOAT_EQ(plat::Time::timeScale, 1.f);
  for (plat::Object* o : {oyuncu->yanMermiSayilariGosterge, oyuncu->silahSlotlari, oyuncu->sarjorKapsayici,
                          oyuncu->JoystickPaneli})
    EXPECT_TRUE(Acik(o)) << o->name();
  EXPECT_FALSE(Acik(oyuncu->sarjorArkaPlan));  // it was off before the offer
  EXPECT_FALSE(oyuncu->joystick->isHeld());
  EXPECT_FALSE(atesButonu->isPressed());
  oyuncu->saglik = 50.f;
  es->PointerUp(*es->ScreenCenterOf("SaglikButonu"), 1);
  EXPECT_FLOAT_EQ(oyuncu->saglik, 50.f) << "the finger lifting later clicks nothing";
  EXPECT_FALSE(Acik(oyuncu->siralamaPaneli));  // no ranking in mode 2
  EXPECT_EQ(oyuncu->seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(no)], 1);
  Frames(3);
  EXPECT_GT(plat::Time::time, zaman);
}

// ---------------------------------------------------------------------------------------------
// Healing.

TEST_F(Levels, RegenerationAddsOneEveryOneAndAHalfSecondsAndStopsAtDeath) {
  for (int mod : {1, 2}) {
    SCOPED_TRACE(mod);
    Yukle(1, mod);
    const float aralik = mod == 2 ? 2.5f : 1.5f;
    oyuncu->saglik = 50.f;
    oyuncu->YetenekSecimButonuTiklandi(6);
    RunSeconds(aralik - 0.1f);
    EXPECT_FLOAT_EQ(oyuncu->saglik, 50.f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(oyuncu->saglik, 51.f);
    EXPECT_EQ(oyuncu->saglikBariSaglikMetin->text(), "51");
    RunSeconds(aralik);
    EXPECT_FLOAT_EQ(oyuncu->saglik, 52.f);
    oyuncu->saglik = 99.5f;
    RunSeconds(aralik);
    EXPECT_FLOAT_EQ(oyuncu->saglik, 100.f);  // never above the maximum
    oyuncu->saglik = 10.f;
    oyuncu->olu = true;
    RunSeconds(2.f * aralik);
    EXPECT_FLOAT_EQ(oyuncu->saglik, 10.f);
  }
}

TEST_F(Levels, LifeStealHealsATenthPerLevelOfTheVictimsMaximum) {
  struct Durum {
    int mod;
    float saglik;
    float beklenen;
    const char* metin;  // nullptr: no text
  };
  for (const Durum& d : {Durum{1, 50.f, 70.f, "20 Health"}, Durum{2, 50.f, 56.f, "6 Health"},
                         Durum{1, 100.f, 100.f, nullptr}, Durum{1, 95.f, 100.f, "20 Health"}}) {
    SCOPED_TRACE(d.mod);
    Ingilizce(1, d.mod);
    oyuncu->canEmmeSeviye = 1;
    oyuncu->saglik = d.saglik;
    oyuncu->canEm(200.f);
    EXPECT_FLOAT_EQ(oyuncu->saglik, d.beklenen);
    const auto metinler = Metinler(oyuncu);
    if (d.metin) {
      EXPECT_EQ(metinler, std::vector<std::string>{d.metin});
    } else {
      EXPECT_TRUE(metinler.empty());
    }
  }
  // Level 0 steals nothing.
  Yukle();
  oyuncu->saglik = 50.f;
  oyuncu->canEm(200.f);
  EXPECT_FLOAT_EQ(oyuncu->saglik, 50.f);
}

TEST_F(Levels, TheHealthButtonFillsTheFighterAndALiveDogOnce) {
  for (bool kopekOlu : {true, false}) {
    SCOPED_TRACE(kopekOlu);
    Yukle(1, 1, [](KarakterKontrolcu& k) { k.saglikButonlu = k.gercekOyuncu; });
    ASSERT_TRUE(Acik(oyuncu->saglikButonu));  // shown from the first frame
    oyuncu->kopekGO = kopek->object();
    oyuncu->kopekScript = kopek;
    kopek->maxSaglik = 100.f;
    kopek->saglik = 40.f;
    kopek->olu = kopekOlu;
    oyuncu->saglik = 20.f;
    ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("SaglikButonu"));
    EXPECT_FLOAT_EQ(oyuncu->saglik, 100.f);
    EXPECT_EQ(oyuncu->saglikBariSaglikMetin->text(), "100");
    EXPECT_FLOAT_EQ(kopek->saglik, kopekOlu ? 40.f : 70.f);
    EXPECT_FALSE(Acik(oyuncu->saglikButonu));
    EXPECT_TRUE(oyuncu->saglikButonuKullanildi);
    EXPECT_TRUE(oyuncu->saglikAlmaEfekti->activeSelf());
  }
  // Without the perk the button stays away.
  Yukle();
  EXPECT_FALSE(Acik(oyuncu->saglikButonu));
}

// ---------------------------------------------------------------------------------------------
// The electric arc.

class Arc : public Levels {
 protected:
  // The arena with the player carrying the arc (its loop not yet started) and the creature given
  // a body the arc's ray can find.
  void Kur() {
    Yukle(1, 1, [](KarakterKontrolcu& k) { k.elektrikli = k.gercekOyuncu; });
    auto* govde = yaratik->object()->AddComponent<plat::CapsuleCollider>();
    govde->center = plat::Vector3(0.f, 1.f, 0.f);
    oyuncu->seviyeHasarCarpani = 1.12f;
    // The arc strikes whatever the fighter aims at: these cases set the aim by hand, so the
    // fighter's own target choice is kept from running.
    oyuncu->sonAtesEtmeKontrolu = 1e9f;
  }
  void YaratigaNisan(const plat::Vector3& konum) {
    yaratik->transform().SetPosition(konum);
    oyuncu->vurulacakRakip = yaratik->object();
    oyuncu->vurulacakRakipAI = yaratik;
    oyuncu->vurulacakOlanBirOyuncu = false;
    oyuncu->vurulacakRakipVurulacakNokta = Nesne("YaratikNisan");
  }
  // The loop started on the first frame with no target; it looks again 1 s later.
  void Baslat() { RunSeconds(1.f); }
};

TEST_F(Arc, StrikesACreatureInSightWithinNineForFiftyTimesTheFactor) {
  Kur();
  YaratigaNisan({6.f, 0.f, 0.f});
  ASSERT_TRUE(FramesUntil([&] { return oyuncu->arkSayisi > 0; }));
  EXPECT_LE(plat::Time::time, 1.1f);
  EXPECT_FLOAT_EQ(yaratik->saglik, 100.f - 56.f);
  EXPECT_EQ(oyuncu->arkSayisi, 1);
  ASSERT_TRUE(oyuncu->elektrikArki->activeSelf());
  EXPECT_EQ(oyuncu->elektrikArkiBitis->parent(), Nesne("YaratikNisan"));
  auto* efekt = oyuncu->elektrikArki->GetComponent<plat::LightningEffect>();
  EXPECT_NEAR(plat::Distance(efekt->EndPosition(), Nesne("YaratikNisan")->transform().position()), 0.f, 1e-4f);
  // The look goes after 0.45 s; the end point comes home at 0.5 s.
  RunSeconds(0.46f);
  EXPECT_FALSE(oyuncu->elektrikArki->activeSelf());
  EXPECT_NE(oyuncu->elektrikArkiBitis->parent(), oyuncu->elektrikArki);
  RunSeconds(0.1f);
  EXPECT_EQ(oyuncu->elektrikArkiBitis->parent(), oyuncu->elektrikArki);
  // The next strike waits 16 to 21 s.
  RunSeconds(15.f);
  EXPECT_EQ(oyuncu->arkSayisi, 1);
  RunSeconds(6.f);
  EXPECT_EQ(oyuncu->arkSayisi, 2);
  EXPECT_TRUE(yaratik->olu) << "two strikes of 56 take its 100";
}

TEST_F(Arc, NeverStrikesNineOrMoreAwayNorThroughAWallNorADeadCreature) {
  struct Durum {
    const char* ad;
    plat::Vector3 oyuncuKonum, yaratikKonum;
    bool olu;
  };
  for (const Durum& d : {Durum{"far", {0.f, 0.f, 0.f}, {9.2f, 0.f, 0.f}, false},
                         Durum{"wall", {-12.f, 0.f, 0.f}, {-18.f, 0.f, 0.f}, false},
                         Durum{"dead", {0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, true}}) {
    SCOPED_TRACE(d.ad);
    Kur();
    oyuncu->transform().SetPosition(d.oyuncuKonum);
    YaratigaNisan(d.yaratikKonum);
    yaratik->olu = d.olu;
    Baslat();
    RunSeconds(10.f);
    EXPECT_NEAR(plat::Distance(oyuncu->transform().position(), d.oyuncuKonum), 0.f, 0.1f);
    EXPECT_EQ(oyuncu->arkSayisi, 0);
    EXPECT_FLOAT_EQ(yaratik->saglik, 100.f);
    EXPECT_FALSE(oyuncu->elektrikArki->activeSelf());
  }
}

TEST_F(Arc, StrikesATargetFighterWhileTheCreatureReferenceLives) {
  Kur();
  YaratigaNisan({6.f, 0.f, 0.f});
  KarakterKontrolcu* hedef = savascilar[1];  // 8 ahead
  oyuncu->vurulacakRakip = hedef->object();
  oyuncu->vurulacakOlanBirOyuncu = true;
  oyuncu->vurulacakOyuncuAI = hedef;
  oyuncu->vurulacakRakipVurulacakNokta = hedef->kendiAtesEdilecekNoktasi;
  Baslat();
  EXPECT_EQ(oyuncu->arkSayisi, 1);
  EXPECT_FLOAT_EQ(hedef->saglik, 100.f - 56.f);
  EXPECT_FLOAT_EQ(yaratik->saglik, 100.f);
}

}  // namespace
}  // namespace fighter_test
