// Firing in the real match scene "Ada" in mode 1: the player holds the on-screen fire button and
// hits a rival, the run report shows each fighter's firing, and a fighter's death drops a weapon
// and a pile beside the body, except in a boss fight.
#include <glm/geometric.hpp>

#include "fighters/DamageArena.h"
#include "platform/ui/EventSystem.h"

namespace fighter_test {
namespace {

using FiringInMatch = match_test::MatchFixture;

using match_test::Savasci;

TEST_F(FiringInMatch, ThePlayerHoldsFireAndShootsTheNearestRival) {
  auto& m = Launch(match_test::Mode(1, 0), 1);
  Frames(1);
  auto* oyuncu = Savasci(m.oyuncuKarakter);
  auto* r1 = Savasci(m.dusmanKarakter1);
  // The player with a loaded revolver, the first rival 6 m ahead, the others far off.
  oyuncu->silah[6].sarjordekiMermiSayisi = 7;
  oyuncu->tabancaMermiSayisi = 16;
  oyuncu->silahDegistir("SM_Wep_Pistol_Revolver_01");
  const glm::vec3 p = m.oyuncuKarakter->transform().position();
  m.dusmanKarakter1->transform().SetPosition(p + glm::vec3(0.f, 0.f, 6.f));
  r1->hareketKarariBeklet = true;  // it stands and takes the shots
  m.dusmanKarakter2->transform().SetPosition(p + glm::vec3(60.f, 0.f, 60.f));
  m.dusmanKarakter3->transform().SetPosition(p + glm::vec3(-60.f, 0.f, 60.f));
  Frames(1);
  const float saglik = r1->saglik;
  auto& es = scene().Service<plat::EventSystem>();
  ASSERT_TRUE(es.PressObject("AtesEtmeButonu"));
  RunSeconds(1.5f);
  EXPECT_EQ(oyuncu->vurulacakRakip, m.dusmanKarakter1);
  EXPECT_GE(oyuncu->atilanMermi, 2);
  EXPECT_LE(r1->saglik, saglik - 28.f);

  const plat::ReportValue r = plat::RunReport::Section("fighters");
  ASSERT_EQ(r.size(), 4u);
  const plat::ReportValue& o = r[std::size_t{0}];
  for (const char* alan : {"atesEtmeModu", "atesEtmeButonuBasili", "atesEdilebilir", "hedef", "yakinDovusKilidiVar",
                           "atilanMermi", "vuruslar"})
    EXPECT_TRUE(o.Has(alan)) << alan;
  EXPECT_TRUE(o["atesEtmeButonuBasili"].asBool());
  EXPECT_EQ(o["hedef"].asText(), "DusmanKarakter1");
  EXPECT_TRUE(r[std::size_t{2}]["hedef"].isNull());

  // Let go: after the revolver's delay the button is up and fire mode ends.
  es.ReleaseAll();
  RunSeconds(0.4f);
  EXPECT_FALSE(oyuncu->atesEtmeButonuBasili);
  EXPECT_FALSE(oyuncu->atesEtmeModu);
}

TEST_F(FiringInMatch, ADeathDropsAWeaponAndAPileBesideTheBodyOutsideABossFight) {
  for (bool boss : {false, true}) {
    SCOPED_TRACE(boss);
    auto& m = Launch(match_test::Mode(1, 0), 1);
    Frames(1);
    auto* r1 = Savasci(m.dusmanKarakter1);
    r1->bossSavasi = boss;
    const std::size_t once = m.varolanDonanimlar.size();
    r1->HasarAl(10000.f, m.oyuncuKarakter, 0.f, 0.f, 0.f, {1.f, 0.f, 0.f}, 0.f, 0.f);
    ASSERT_TRUE(r1->olu);
    if (boss) {
      EXPECT_EQ(m.varolanDonanimlar.size(), once);
      continue;
    }
    ASSERT_EQ(m.varolanDonanimlar.size(), once + 2);
    const glm::vec3 govde = m.dusmanKarakter1->transform().position();
    for (std::size_t i = once; i < once + 2; ++i) {
      plat::Object* d = m.varolanDonanimlar[i];
      const glm::vec3 fark = d->transform().position() - govde;
      EXPECT_NEAR(glm::length(glm::vec3(fark.x, 0.f, fark.z)), 1.3f, 0.35f) << d->name();
      EXPECT_TRUE(d->activeInHierarchy()) << d->name();
    }
    EXPECT_NE(m.varolanDonanimlar[once]->name().find("Loot"), std::string::npos);
  }
}

}  // namespace
}  // namespace fighter_test
