// The menu's dog and chicken on the real "Arayuz" scene: the dog drawing and its sounds, the
// animation controller's requests, actions, keys, effects and key help, the idle routine, and
// the chicken's idle variations and clucks.
#include <map>

#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/menu/KopekArayuz.h"
#include "game/menu/TabukArayuz.h"
#include "game/menu/VANTOR_DogAnimationController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/input/Overlay.h"

namespace {

using game::ArayuzYonetim;
using game::KopekArayuz;
using game::TabukArayuz;
using game::VANTOR_DogAnimationController;
using menu_test::MenuFixture;

class MenuDogTest : public MenuFixture {
 protected:
  // The menu with dog 0 worn: the dog shows only while the inventory wears one.
  ArayuzYonetim& Menu() {
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
    sec().SetInt("EnvanterTutorialAsama", 10);
    std::string envanter = "42";
    for (int i = 1; i < 26; ++i) envanter += ":-1";
    sec().SetString("EnvanterStringi", envanter);
    ArayuzYonetim& m = LoadMenu();
    Frames(1);
    kopek = m.kopekAvatarGO;
    v = kopek->GetComponent<VANTOR_DogAnimationController>();
    anim = kopek->GetComponent<plat::Animator>();
    return m;
  }
  int Aksiyon() const { return anim->GetInteger("ActionType_int"); }
  // A key pressed for one frame.
  void Bas(plat::KeyCode k) {
    plat::InputFeed::KeyDown(k);
    Frames(1);
    plat::InputFeed::KeyUp(k);
  }
  std::vector<std::string> Calinanlar(const ArayuzYonetim& m) const {
    std::vector<std::string> l;
    for (const auto& s : m.calinanKopekSesleri) l.push_back(s.isim);
    return l;
  }
  static std::vector<std::string> Isimler(const std::vector<plat::Object*>& l) {
    std::vector<std::string> out;
    for (plat::Object* o : l) out.push_back(o->parent()->name() + "/" + o->name());
    return out;
  }
  plat::Object* kopek = nullptr;
  VANTOR_DogAnimationController* v = nullptr;
  plat::Animator* anim = nullptr;
};

TEST_F(MenuDogTest, DrawingADogSizesItSwitchesItsModelAndArmourAndTakesItsSounds) {
  ArayuzYonetim& m = Menu();
  auto* ka = kopek->GetComponent<KopekArayuz>();
  ASSERT_NE(ka, nullptr);
  EXPECT_TRUE(ka->asKopek);
  ASSERT_EQ(ka->meshler.size(), 12u);
  m.KopekAvatarCiz(1, kopek, true);  // the coyote: size 0.8, armour 2
  EXPECT_FLOAT_EQ(kopek->transform().localScale().y, 0.8f);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(ka->meshler[i]->activeSelf(), i == 1) << i;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ka->zirhlar[i]->activeSelf(), i == 2) << i;
    EXPECT_EQ(ka->basliklar[i]->activeSelf(), i == 2) << i;
  }
  // Dog 1's search takes "Kopek1", which lies before "Kopek10" and "Kopek11".
  EXPECT_EQ(Isimler(m.seciliKopeginHavlamalari), (std::vector<std::string>{"Kopek1/Hav1", "Kopek1/Hav2"}));
  EXPECT_EQ(Isimler(m.seciliKopeginKazmalari), std::vector<std::string>{"Kopek1/Kazma1"});
  m.KopekAvatarCiz(5, kopek, false);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(ka->zirhlar[i]->activeSelf()) << i;
  EXPECT_EQ(m.seciliKopeginHavlamalari.size(), 3u);

  plat::ReportValue r = plat::ReportValue::Object();
  m.RaporaEkle(r);
  EXPECT_EQ(r["dog"]["dogNo"].asInt(), 5);
  EXPECT_FLOAT_EQ(static_cast<float>(r["dog"]["scale"].asReal()), 1.f);
}

TEST_F(MenuDogTest, BarksStepThroughTheListWrapOnAShorterOneAndStaySilentWithoutEffectsOrSounds) {
  ArayuzYonetim& m = Menu();
  m.KopekAvatarCiz(1, kopek, false);
  m.KopekHavlama();  // two barks: the first after a load is entry 1
  m.KopekHavlama();
  m.KopekKazma();
  EXPECT_EQ(Calinanlar(m), (std::vector<std::string>{"Hav2", "Hav1", "Kazma1"}));
  for (const auto& s : m.calinanKopekSesleri) {
    EXPECT_GE(s.perde, 0.95f);
    EXPECT_LE(s.perde, 1.05f);
  }
  m.KopekHavlama();  // index 1
  m.KopekAvatarCiz(0, kopek, false);  // one bark: index 1 is past its end
  m.calinanKopekSesleri.clear();
  m.KopekHavlama();
  m.KopekHavlama();
  EXPECT_EQ(Calinanlar(m), (std::vector<std::string>{"Hav1", "Hav1"}));
  EXPECT_EQ(m.kopekHavlamaSesSira, 0);

  m.efektAcik = false;
  m.calinanKopekSesleri.clear();
  m.KopekHavlama();
  m.KopekKazma();
  EXPECT_TRUE(m.calinanKopekSesleri.empty());
  m.efektAcik = true;
  m.SeciliKopeginSesleriniAl(99);  // no such dog: no sounds, and nothing to play
  EXPECT_TRUE(m.seciliKopeginHavlamalari.empty());
  m.KopekHavlama();
  m.KopekKazma();
  EXPECT_TRUE(m.calinanKopekSesleri.empty());
}

TEST_F(MenuDogTest, TheBarkAndDigClipsSoundThroughTheirEvents) {
  ArayuzYonetim& m = Menu();
  m.KopekAvatarCiz(2, kopek, false);
  v->AksiyonBaslat(1);
  RunSeconds(0.6f);
  ASSERT_FALSE(m.calinanKopekSesleri.empty());
  EXPECT_EQ(m.calinanKopekSesleri.front().isim.rfind("Hav", 0), 0u);
  RunSeconds(0.6f);
  m.calinanKopekSesleri.clear();
  v->AksiyonBaslat(4);
  RunSeconds(0.8f);
  EXPECT_EQ(Calinanlar(m), std::vector<std::string>{"Kazma1"});
  // The howl does nothing; with the dog switched off no event calls back.
  m.calinanKopekSesleri.clear();
  RunSeconds(1.f);
  v->AksiyonBaslat(11);
  RunSeconds(0.8f);
  EXPECT_TRUE(m.calinanKopekSesleri.empty());
}

TEST_F(MenuDogTest, SleepAndSitAreTogglesTakenOnTheNextFrame) {
  Menu();
  v->uyku();
  EXPECT_FALSE(v->Sleep_b);
  Frames(1);
  EXPECT_TRUE(v->Sleep_b);
  EXPECT_TRUE(anim->GetBool("Sleep_b"));
  EXPECT_FALSE(v->sleepPressed);
  v->uyku();  // a second request wakes it
  Frames(1);
  EXPECT_FALSE(v->Sleep_b);
  EXPECT_FALSE(anim->GetBool("Sleep_b"));
  v->otur();
  Frames(1);
  EXPECT_TRUE(v->Sit_b);
  EXPECT_TRUE(anim->GetBool("Sit_b"));
}

TEST_F(MenuDogTest, ActionFourWaitsForARunningActionWhileOneAndElevenStartAtOnce) {
  Menu();
  constexpr float dt = 0.05f;
  v->AksiyonBaslat(2);
  EXPECT_TRUE(v->dogActionEnabled);
  EXPECT_EQ(Aksiyon(), 2);
  Frames(4, dt);
  v->AksiyonBaslat(4);
  Frames(2, dt);
  EXPECT_TRUE(v->a4Pressed);
  EXPECT_EQ(Aksiyon(), 2);
  v->AksiyonBaslat(11);  // at once, beside the running one
  EXPECT_EQ(Aksiyon(), 11);
  // The first action's second is up: it sets the type back to 0, then action 4 starts.
  ASSERT_TRUE(FramesUntil([&] { return !v->a4Pressed; }, dt));
  EXPECT_EQ(Aksiyon(), 4);
  EXPECT_GE(plat::Time::time, 1.f);
  // Action 11 ends during action 4 and sets 0 (and the running flag) as well.
  const float dort = plat::Time::time;
  ASSERT_TRUE(FramesUntil([&] { return Aksiyon() == 0; }, dt));
  EXPECT_LT(plat::Time::time - dort, 0.5f);
  EXPECT_FALSE(v->dogActionEnabled);
  // Action 4 ends a second after its start, setting 0 once more.
  v->AksiyonBaslat(7);
  ASSERT_TRUE(FramesUntil([&] { return Aksiyon() == 0; }, dt));
  EXPECT_NEAR(plat::Time::time - dort, 1.f, 2 * dt);
}

TEST_F(MenuDogTest, KeysDriveTheAnimatorAndActionsEightToTenLeaveEffectsThatGoAway) {
  Menu();
  auto* ka = kopek->GetComponent<KopekArayuz>();
  ka->StopRoutine(ka->rastgeleAnimasyonRutin);  // only the keys move the dog here
  plat::Object* nokta = v->fxTransform;
  ASSERT_NE(nokta, nullptr);
  const std::size_t once = nokta->children().size();
  Bas(plat::KeyCode::Alpha8);
  EXPECT_EQ(Aksiyon(), 8);
  ASSERT_EQ(nokta->children().size(), once + 1);
  plat::Object* cis = nokta->children().back();
  EXPECT_EQ(cis->name(), "KopekCisEfekti(Clone)");
  EXPECT_NEAR(cis->transform().localEulerAngles().y, 315.f, 1e-2f);
  EXPECT_NEAR(cis->transform().position().y, nokta->transform().position().y + 0.5f, 1e-3f);
  // The effect's particles end, and it goes with them.
  RunSeconds(2.5f);
  EXPECT_EQ(nokta->children().size(), once);
  // Water: its first child at the tail. Poop: 0.35 back along the dog's depth.
  Bas(plat::KeyCode::Alpha0);
  EXPECT_EQ(Aksiyon(), 10);
  ASSERT_EQ(nokta->children().size(), once + 1);
  plat::Object* su = nokta->children().back();
  ASSERT_FALSE(su->children().empty());
  EXPECT_LT(glm::distance(su->children().front()->transform().position(), v->fxTail->transform().position()), 1e-4f);
  RunSeconds(2.5f);
  Bas(plat::KeyCode::Alpha9);
  ASSERT_EQ(nokta->children().size(), once + 1);
  const plat::Vector3 yer(kopek->transform().position().x, nokta->transform().position().y + 0.5f,
                          nokta->transform().position().z);
  const plat::Vector3 kaka = nokta->children().back()->transform().position();
  EXPECT_LT(glm::distance(kaka, yer - 0.35f * kopek->transform().forward()), 1e-4f);
  RunSeconds(2.5f);
  EXPECT_EQ(nokta->children().size(), once);
  // Seated, the dog leaves nothing.
  v->otur();
  Frames(1);
  Bas(plat::KeyCode::Alpha9);
  EXPECT_EQ(Aksiyon(), 9);
  EXPECT_EQ(nokta->children().size(), once);
  RunSeconds(1.2f);

  // Held keys: the attack flags and walking.
  plat::InputFeed::KeyDown(plat::KeyCode::Mouse0);
  plat::InputFeed::KeyDown(plat::KeyCode::Mouse1);
  plat::InputFeed::KeyDown(plat::KeyCode::W);
  RunSeconds(1.f);
  EXPECT_TRUE(anim->GetBool("AttackReady_b"));
  EXPECT_EQ(anim->GetInteger("AttackType_int"), 2);
  EXPECT_NEAR(v->w_movement, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(anim->GetFloat("Movement_f"), v->w_movement);
  plat::InputFeed::KeyDown(plat::KeyCode::S);
  Frames(1);
  EXPECT_EQ(anim->GetInteger("TurnAngle_int"), 180);
  plat::InputFeed::ReleaseAll();
  Frames(1);
  EXPECT_FALSE(anim->GetBool("AttackReady_b"));
  EXPECT_EQ(anim->GetInteger("TurnAngle_int"), 0);
  // Escape quits while the controller runs.
  plat::InputFeed::KeyDown(plat::KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(plat::Application::isQuitting());
}

TEST_F(MenuDogTest, TheKeyHelpShowsTwentySevenLabelsWithTheEngineKeyNames) {
  Menu();
  Frames(1);
  for (const plat::OverlayCall& c : plat::Overlay::Calls()) EXPECT_EQ(c.text.find("Attack:"), std::string::npos);
  v->DisplayUI = true;
  Frames(1);
  std::vector<plat::OverlayCall> etiketler;
  for (const plat::OverlayCall& c : plat::Overlay::Calls())
    if (c.kind == plat::OverlayCallKind::Label) etiketler.push_back(c);
  ASSERT_EQ(etiketler.size(), 27u);
  const std::map<int, std::string> beklenen = {{0, "Attack:  Mouse0"},     {1, "Second Attack:  Mouse1"},
                                               {8, "Run:  LeftShift"},     {11, "Exit Playmode:  Escape"},
                                               {14, "Action 1:  Alpha1"}, {23, "Action 10:  Alpha0"},
                                               {24, "Action 11:  F1"},    {26, "Action 13:  F3"}};
  for (const auto& [i, metin] : beklenen) EXPECT_EQ(etiketler[static_cast<std::size_t>(i)].text, metin);
  for (std::size_t i = 0; i < etiketler.size(); ++i) {
    const plat::OverlayCall& c = etiketler[i];
    EXPECT_FLOAT_EQ(c.rect.x, 10.f);
    EXPECT_FLOAT_EQ(c.rect.y, 10.f + 30.f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(c.rect.width, 400.f);
    EXPECT_FLOAT_EQ(c.rect.height, 30.f);
    EXPECT_EQ(c.style.fontSize, 18);
    EXPECT_EQ(c.style.textColor, glm::vec4(0.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(c.backgroundColor, glm::vec4(1.f, 0.92156863f, 0.015686275f, 1.f));
  }
}

TEST_F(MenuDogTest, TheIdleRoutineRunsEveryBehaviourAndPutsTheDogBackOnItsSpot) {
  plat::Random::Seed(5);
  Menu();
  const plat::Vector3 yer = kopek->transform().position();
  std::set<int> aksiyonlar;
  bool uyudu = false, oturdu = false;
  float sonAksiyon = -1.f;
  for (int i = 0; i < 3000 && !(aksiyonlar.size() == 3 && uyudu && oturdu); ++i) {
    Frames(1, 0.1f);
    if (Aksiyon() != 0 && aksiyonlar.insert(Aksiyon()).second) {
      // The first of each kind waited 6 to 10 s since the routine last stood still.
      EXPECT_GT(plat::Time::time - sonAksiyon, 0.f);
      sonAksiyon = plat::Time::time;
    }
    uyudu = uyudu || v->Sleep_b;
    oturdu = oturdu || v->Sit_b;
    kopek->transform().SetPosition(yer + plat::Vector3(0.f, 0.f, 0.001f));  // nudged each frame
  }
  EXPECT_EQ(aksiyonlar, (std::set<int>{1, 4, 11}));
  EXPECT_TRUE(uyudu);
  EXPECT_TRUE(oturdu);
  // Each naps or sit ends with the second request: neither lasts for ever.
  ASSERT_TRUE(FramesUntil([&] { return !v->Sleep_b && !v->Sit_b; }, 0.1f));
  // Switched off and on, the routine starts afresh from where the dog then stands.
  kopek->SetActive(false);
  kopek->transform().SetPosition(yer + plat::Vector3(1.f, 0.f, 0.f));
  kopek->SetActive(true);
  EXPECT_NEAR(kopek->GetComponent<KopekArayuz>()->baslangicPozisyonu.x, yer.x + 1.f, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// The chicken

class MenuChickenTest : public MenuFixture {
 protected:
  TabukArayuz& Tavuk() {
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
    LoadMenu();
    Frames(1);
    return *scene().Find("TavukAvatarGO")->GetComponent<TabukArayuz>();
  }
};

TEST_F(MenuChickenTest, AboutOneIdleEndInTenTurnsTheHeadAndOneInTenEats) {
  TabukArayuz& t = Tavuk();
  plat::Random::Seed(42);
  int kafa = 0, ye = 0;
  constexpr int kSayi = 4000;
  for (int i = 0; i < kSayi; ++i) {
    t.IdleBitti();
    kafa += t.animKontrol->GetBool("KafaCevir");
    ye += t.animKontrol->GetBool("Ye");
    EXPECT_FALSE(t.animKontrol->GetBool("KafaCevir") && t.animKontrol->GetBool("Ye"));
    t.KafaCevirmeBitti();
    t.YemeBitti();
  }
  EXPECT_NEAR(kafa / double(kSayi), 0.1, 0.02);
  EXPECT_NEAR(ye / double(kSayi), 0.1, 0.02);
}

TEST_F(MenuChickenTest, CluckingStepsThroughItsSoundsAndStaysSilentWithoutEffectsOrSounds) {
  TabukArayuz& t = Tavuk();
  ASSERT_EQ(t.gidaklamalar.size(), 3u);
  t.gidakSesSira = 0;
  std::vector<int> sira;
  for (int i = 0; i < 4; ++i) {
    t.Gidakla();
    sira.push_back(t.gidakSesSira);
  }
  EXPECT_EQ(sira, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_TRUE(t.gidaklamalar[1]->isPlaying());
  t.arayuzScript->efektAcik = false;
  t.Gidakla();
  EXPECT_EQ(t.gidakSesSira, 1);
  t.arayuzScript->efektAcik = true;
  t.gidaklamalar.clear();
  t.Gidakla();
  EXPECT_EQ(t.gidakSesSira, 1);
}

TEST_F(MenuChickenTest, ItsClipsCluckAndEndTheirVariations) {
  TabukArayuz& t = Tavuk();
  plat::Random::Seed(3);
  t.gidakSesSira = 0;
  bool degisti = false, kafa = false;
  for (int i = 0; i < 1200; ++i) {
    Frames(1, 0.05f);
    degisti = degisti || t.gidakSesSira != 0;
    kafa = kafa || t.animKontrol->GetBool("KafaCevir") || t.animKontrol->GetBool("Ye");
  }
  EXPECT_TRUE(degisti);
  EXPECT_TRUE(kafa);
  // Every variation ends with its own event.
  ASSERT_TRUE(FramesUntil(
      [&] { return !t.animKontrol->GetBool("KafaCevir") && !t.animKontrol->GetBool("Ye"); }, 0.05f));
}

}  // namespace
