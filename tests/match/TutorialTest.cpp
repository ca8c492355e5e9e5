// The tutorial on the real scene "Ogretici": the walk's triggers reached by the player's fighter
// through the real physics, the creatures killed through their own damage entry, the step reports
// going to the local web server, the reward and the way back to the menu; and a death in the
// tutorial, which starts it again without counting a match.
#include <string>
#include <vector>

#include "game/creatures/YaratikAI.h"
#include "game/match/Ogretici.h"
#include "game/match/OgreticiTetik.h"
#include "match/MatchFixture.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Selectable.h"

namespace match_test {
namespace {

using game::Ogretici;

MatchLaunch Ogretim() {
  MatchLaunch l;
  l.tutorial = true;
  return l;
}

class Tutorial : public MatchFixture {
 protected:
  Ogretici& Baslat() {
    OyunYonetimi& m = Launch(Ogretim());
    Ogretici* o = m.object()->GetComponent<Ogretici>();
    EXPECT_NE(o, nullptr);
    Frames(2);
    return *o;
  }

  // The report slot empty again: the last report's reply is in.
  void RaporBitsin(Ogretici& o) {
    ASSERT_TRUE(FramesUntil([&] { return !o.vtyeEylemGonderRutin.IsRunning(); }));
  }

  // Stands the player's fighter inside trigger `isim` (its world centre) for a few frames. A
  // trigger that shares its place with the one before has reported with it already.
  void Tetikle(const char* isim) {
    plat::Object* t = Obj(isim);
    ASSERT_NE(t, nullptr) << isim;
    if (!t->activeSelf() && t->GetComponent<game::OgreticiTetik>() && Raporlanan(isim)) return;
    ASSERT_TRUE(t->activeInHierarchy()) << isim << " is not on yet";
    plat::Object* p = Obj("OyuncuKarakter");
    glm::vec3 c = t->transform().position();
    p->transform().SetPosition({c.x, c.y - 0.9f, c.z});
    Frames(3);
    EXPECT_FALSE(t->activeSelf()) << isim << " did not report";
  }

  // Whether the trigger's place is that of the one the fighter stands in.
  bool Raporlanan(const char* isim) {
    glm::vec3 a = Obj(isim)->transform().position(), b = Obj("OyuncuKarakter")->transform().position();
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.z - b.z) < 0.01f;
  }

  void Oldur(const char* yaratik) {
    auto* y = Obj(yaratik)->GetComponent<game::YaratikAI>();
    y->mermiYe(10000.f, Obj("OyuncuKarakter"), {0, 0, 1}, 0.f, 0.f, 0.f, 0.f, 0.f, "Balta");
  }

  static std::vector<std::string> OgreticiRaporlari() {
    std::vector<std::string> out;
    for (const auto& e : game::web::Gonderilenler().eylemler)
      if (e.rfind("tutorial:", 0) == 0) out.push_back(e);
    return out;
  }
};

TEST_F(Tutorial, TheWholeWalkReportsItsStepsPaysTheRewardAndItsButtonLoadsTheMenu) {
  Ogretici& o = Baslat();
  EXPECT_EQ(o.asamaNo, 4);
  EXPECT_EQ(MetinBilgisi(Obj("ogreticiMetin")), "Move by sliding your finger.");
  EXPECT_TRUE(Obj("OgreticiParmak")->activeSelf());
  EXPECT_FALSE(Obj("RakipLizardWarrior")->activeSelf());
  EXPECT_TRUE(Obj("RakipWerewolf")->activeSelf());
  RaporBitsin(o);
  const int para = plat::prefs::Secure().GetInt("Para");

  const char* yol1[] = {"DaireyeGelindiTetik", "DaireyeGirildiTetik", "YaratigaGelindiTetik", "OgreticiTetikYaratikDibi"};
  for (const char* t : yol1) {
    Tetikle(t);
    RaporBitsin(o);
  }
  EXPECT_TRUE(Obj("ilkEngel")->activeSelf()) << "the first obstacle closes again at the creature";
  EXPECT_EQ(MetinBilgisi(Obj("ogreticiMetin")), "Kill the creature with axe.");
  Oldur("RakipWerewolf");
  RaporBitsin(o);
  EXPECT_EQ(o.asamaNo, 9);
  Frames(4);
  EXPECT_FALSE(Obj("ikinciEngel1")->activeSelf() || Obj("ikinciEngel3")->activeSelf());

  const char* yol2[] = {"EveYaklasildiTetik", "EvinAltKatinaGirildiTetik", "EvinAltKatOrtasinaGelindiTetik",
                        "MerdivenCikmaNoktasinaGelindiTetik", "MerdivenCikmaOrtasinaGelindiTetik",
                        "MerdivenCikmaUstuneGelindiTetik", "UstKataCikildiTetik", "Donanim1AlindiTetik", "KaskTetik",
                        "Donanim2AlindiTetik", "TabancaTetik", "Donanim3AlindiTetik", "MermiTetik",
                        "altKataInisTetik", "altKataInisBasladiTetik", "binadanCikmaBasladiTetik",
                        "binadanCikildiTetik", "ikinciYaratigaYaklasmaTetikleyici", "OgreticiTetikYaratikUzak"};
  for (const char* t : yol2) {
    Tetikle(t);
    RaporBitsin(o);
    if (std::string(t) == "MermiTetik") {
      EXPECT_EQ(MetinBilgisi(Obj("ogreticiMetin")), "Go downstairs and exit the building.");
    }
  }
  EXPECT_TRUE(Obj("ikinciEngel3")->activeSelf());
  EXPECT_TRUE(Obj("RakipLizardWarrior")->activeSelf());
  EXPECT_EQ(o.asamaNo, 24);
  EXPECT_TRUE(o.ucDonanimIslemiYapildi);
  Oldur("RakipLizardWarrior");
  EXPECT_EQ(o.asamaNo, 25);
  EXPECT_EQ(plat::prefs::Secure().GetInt("Para"), para + Ogretici::kOdulPara);
  EXPECT_TRUE(plat::prefs::Secure().GetBool("TutorialTamamlandi"));
  EXPECT_FALSE(Obj("egitimBittiPencere")->activeSelf());
  RunSeconds(1.1f);
  ASSERT_TRUE(Obj("egitimBittiPencere")->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("teorikMetinAlani1ButMet")), "OKAY");
  RaporBitsin(o);

  std::vector<std::string> beklenen;
  for (int a = 2; a <= 24; ++a)
    if (a != 3) beklenen.push_back("tutorial:" + std::to_string(a));
  EXPECT_EQ(OgreticiRaporlari(), beklenen);
  EXPECT_TRUE(Contains(PostedActions(), "tutorial:24"));

  Obj("EgitimiBitirButonu")->GetComponent<plat::Button>()->onClick.Invoke();
  EXPECT_TRUE(Obj("yuklemeSahneGO")->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("yuklemeBariMetin")), "2%");
  ASSERT_TRUE(FramesUntil([&] { return engine().activeSceneName() == "Arayuz"; }));
}

TEST_F(Tutorial, MessagesReportOnlyWhileNoReportIsInFlightAndTheFlagsStepRunsOnce) {
  Ogretici& o = Baslat();
  RaporBitsin(o);
  game::web::Gonderilenler() = {};
  // Two steps within the report's wait: the first is reported, the counter counts both.
  o.ColliderTetiklendi(nullptr, "EveYaklasildi");
  o.ColliderTetiklendi(nullptr, "MerdivenCikmaNoktasinaGelindi");
  EXPECT_EQ(o.asamaNo, 6);
  EXPECT_EQ(OgreticiRaporlari(), (std::vector<std::string>{"tutorial:4"}));
  RaporBitsin(o);
  // The flags and the far circle never report nor count; the way down opens once, after the
  // third distinct flag.
  for (const char* m : {"Mermi", "Mermi", "Kask", "YaratikUzakGelindi", "daireyegelindi", ""}) o.ColliderTetiklendi(nullptr, m);
  EXPECT_FALSE(o.ucDonanimIslemiYapildi);
  EXPECT_FALSE(Obj("altKataInisTetik")->activeSelf());
  o.ColliderTetiklendi(nullptr, "Tabanca");
  EXPECT_TRUE(o.ucDonanimIslemiYapildi);
  EXPECT_TRUE(Obj("altKataInisTetik")->activeSelf() && Obj("binadanCikildiTetik")->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("ogreticiMetin")), "Go downstairs and exit the building.");
  Obj("altKataInisTetik")->SetActive(false);
  o.ColliderTetiklendi(nullptr, "Kask");
  EXPECT_FALSE(Obj("altKataInisTetik")->activeSelf());
  EXPECT_EQ(o.asamaNo, 6);
  EXPECT_EQ(OgreticiRaporlari().size(), 1u);
  // Creature names: fixed steps for the two, nothing for any other.
  o.YaratikOldu("RakipOrc");
  EXPECT_EQ(o.asamaNo, 6);
  o.YaratikOldu("RakipWerewolf");
  EXPECT_EQ(o.asamaNo, 9);
  EXPECT_EQ(OgreticiRaporlari().back(), "tutorial:8");
}

TEST_F(Tutorial, OnlyThePlayersFighterSetsATriggerOff) {
  Ogretici& o = Baslat();
  plat::Object* t = Obj("DaireyeGelindiTetik");
  auto* tetik = t->GetComponent<game::OgreticiTetik>();
  plat::Object* kurt = Obj("RakipWerewolf");
  tetik->OnTriggerEnter(*kurt->GetComponent<plat::Collider>());
  EXPECT_TRUE(t->activeSelf());
  EXPECT_EQ(o.asamaNo, 4);
  tetik->OnTriggerEnter(*Obj("OyuncuKarakter")->GetComponent<plat::Collider>());
  EXPECT_FALSE(t->activeSelf());
  EXPECT_EQ(o.asamaNo, 5);
}

TEST_F(Tutorial, DyingInTheTutorialStartsItAgainWithoutCountingAMatch) {
  StoreProfile(300);
  auto& sec = plat::prefs::Secure();
  sec.SetInt("YZZorluk", 5);
  Ogretici& o = Baslat();
  OyunYonetimi& m = *o.object()->GetComponent<OyunYonetimi>();
  const std::string gunluk = ArayuzYonetim::gunlukGorevStringi;
  Savasci(Obj("OyuncuKarakter"))->HasarAl(100000.f, Obj("RakipWerewolf"), 0.f, 0.f, 0.f, {1, 0, 0}, 0.f, 0.f);
  EXPECT_TRUE(m.oyunBitti);
  EXPECT_FALSE(Obj("JoystickPaneli")->activeSelf());
  RunSeconds(2.5f);
  EXPECT_FALSE(Obj("yuklemeSahneGO")->activeSelf());
  RunSeconds(0.6f);
  ASSERT_TRUE(FramesUntil([&] { return !scene().Find("OyunYonetimi")->GetComponent<OyunYonetimi>()->oyunBitti; }));
  EXPECT_EQ(engine().activeSceneName(), "Ogretici");
  Frames(2);
  EXPECT_EQ(scene().Find("OyunYonetimi")->GetComponent<Ogretici>()->asamaNo, 4);
  EXPECT_EQ(sec.GetInt("OyunBitirmeSayisi"), 0);
  EXPECT_EQ(sec.GetInt("YZZorluk"), 5);
  EXPECT_EQ(sec.GetInt("Para"), 300);
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, gunluk);
  for (const auto& e : game::web::Gonderilenler().eylemler) EXPECT_NE(e.rfind("oyunbitti:", 0), 0u) << e;
}

}  // namespace
}  // namespace match_test
