// The fighters in the real match scene "Ada", set up by the match controller: the player walks by
// the stick under the camera, the rivals carry their nicknames, the end zooms in, and the run
// report shows each fighter.
#include <glm/geometric.hpp>

#include "fighters/FighterArena.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/Graphic.h"

namespace fighter_test {
namespace {

using FightersInMatch = match_test::MatchFixture;

using match_test::Savasci;

TEST_F(FightersInMatch, AdaSetsTheFourFightersUpAndThePlayerWalks) {
  auto& m = Launch(match_test::Mode(1, 2), 1);
  auto* oyuncu = Savasci(m.oyuncuKarakter);
  ASSERT_NE(oyuncu, nullptr);
  EXPECT_FLOAT_EQ(oyuncu->yurumeHizKatsayisi, 1.2f);
  EXPECT_FLOAT_EQ(oyuncu->maximumHiz, 6.f);
  EXPECT_EQ(oyuncu->kameraKontrolcu, m.kameraKontrolcu);
  ASSERT_NE(oyuncu->joystick, nullptr);
  for (int i = 0; i < 3; ++i) {
    plat::Object* r = (i == 0 ? m.dusmanKarakter1 : i == 1 ? m.dusmanKarakter2 : m.dusmanKarakter3);
    auto* k = Savasci(r);
    ASSERT_NE(k, nullptr);
    SCOPED_TRACE(r->name());
    EXPECT_TRUE(k->yapayZeka);
    ASSERT_NE(k->tepeBari, nullptr);
    auto* isim = KarakterKontrolcu::baskasindaBulIceren(k->tepeBari, "IsimText")->GetComponent<plat::Text>();
    EXPECT_EQ(isim->text(), game::ArayuzYonetim::secilenFakeNickler[static_cast<std::size_t>(i)]);
    auto* dolgu = KarakterKontrolcu::baskasindaBulIceren(k->tepeBari, "Fill")->GetComponent<plat::Image>();
    EXPECT_EQ(dolgu->spriteName(), k->tepeBariKirmiziFill) << "mode 1 shows rivals in red";
  }
  Frames(1);
  EXPECT_TRUE(oyuncu->oyuncuYakinda);
  EXPECT_FALSE(Savasci(m.dusmanKarakter1)->oyuncuYakinda);
  // 4 x difficulty 2 + stored rival level (1 for a new profile) + 5.
  EXPECT_EQ(Savasci(m.dusmanKarakter1)->yapayZekaSaglikDestegiSayisi, 14);

  // Once under way (the stick is read from the next frame on), 7.2 m/s along the camera's forward.
  plat::Joystick::SetExternalInputSource([] { return glm::vec2(0.f, 1.f); });
  RunSeconds(0.5f);
  const glm::vec3 bas = m.oyuncuKarakter->transform().position();
  RunSeconds(0.5f);
  plat::Joystick::SetExternalInputSource(nullptr);
  const glm::vec3 yol = m.oyuncuKarakter->transform().position() - bas;
  EXPECT_NEAR(glm::length(glm::vec3(yol.x, 0.f, yol.z)), 3.6f, 0.15f);  // one physics step: 0.144 m
  EXPECT_NEAR(glm::dot(glm::normalize(yol), glm::vec3(0.7071f, 0.f, 0.7071f)), 1.f, 1e-3f);

  // The report's fighter entries.
  const plat::ReportValue r = plat::RunReport::Section("fighters");
  ASSERT_EQ(r.size(), 4u);
  const plat::ReportValue& o = r[std::size_t{0}];
  for (const char* alan : {"forward", "saglik", "maxSaglik", "olu", "sureDoldu", "oyuncuYakinda", "joystickHizi",
                           "anim", "yapayZekaSaglikDestegiSayisi", "kamera"})
    EXPECT_TRUE(o.Has(alan)) << alan;
  EXPECT_NEAR(o["joystickHizi"].asReal(), 1.0, 1e-6);
  EXPECT_NEAR(o["anim"]["InputMagnitude"].asReal(), 1.2 * 6 / 5.7, 1e-5);
  EXPECT_TRUE(o["kamera"].Has("fieldOfView"));
  EXPECT_FALSE(r[std::size_t{1}].Has("kamera"));
}

TEST_F(FightersInMatch, TheEndZoomsInCloserAfterABoss) {
  for (int boss : {0, 1}) {
    SCOPED_TRACE(boss);
    auto& m = Launch(match_test::Mode(1, 0), 1);
    Frames(1);
    RunSeconds(0.6f);
    m.bossNum = boss;
    Savasci(m.oyuncuKarakter)->sureDolmaIslemleri(0);
    Savasci(m.dusmanKarakter2)->sureDolmaIslemleri(2);
    RunSeconds(0.6f);
    EXPECT_NEAR(m.kameraKomponent->fieldOfView, (boss ? 0.45f : 0.5f) * 19.f, 1e-4f);
    auto* rakip = Savasci(m.dusmanKarakter2);
    EXPECT_FALSE(rakip->animKontrol->GetBool("Sevinme"));
    EXPECT_FALSE(rakip->animKontrol->GetBool("Uzulme"));
    EXPECT_FALSE(rakip->kendiNMA->enabled());
  }
}

}  // namespace
}  // namespace fighter_test
