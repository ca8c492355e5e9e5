// Deaths in the real match scene "Ada": the match hears of them and ranks the dead below the
// living, the bar turns to its death look, the animator plays the death, the player's display goes,
// blood sprays from the match's pool and the run report names the killer.
#include "fighters/DamageArena.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace fighter_test {
namespace {

using DeathInMatch = match_test::MatchFixture;

using match_test::Savasci;

TEST_F(DeathInMatch, DeathsReachTheMatchAndRankTheDeadBelowTheLiving) {
  auto& m = Launch(match_test::Mode(1, 0), 1);
  Frames(1);
  auto* oyuncu = Savasci(m.oyuncuKarakter);
  auto* r1 = Savasci(m.dusmanKarakter1);
  auto* r2 = Savasci(m.dusmanKarakter2);
  const plat::Vector3 yon(1.f, 0.f, 0.f);

  r1->HasarAl(10000.f, m.oyuncuKarakter, 0.f, 0.f, 0.f, yon, 0.f, 0.f);
  EXPECT_TRUE(r1->olu);
  EXPECT_EQ(m.gercekOyuncununOldurduguOyuncuSayisi, 1);
  EXPECT_EQ(m.oyuncuPuanlari[1], -99);
  EXPECT_FALSE(r1->kendiNMA->enabled());
  EXPECT_EQ(r1->saglikBariSaglikMetin->text(),
            "<color=#FD8080>" + r1->ifadeler->Metin(1155, r1->seciliDil) + "</color>");
  // The bar's death look: the frame alone stays.
  auto* fill = KarakterKontrolcu::baskasindaBulIceren(r1->tepeBari, "Fill");
  EXPECT_FALSE(fill->activeSelf());
  EXPECT_FALSE(r1->saglikBariSaglikMetin->object()->activeSelf());
  EXPECT_FALSE(KarakterKontrolcu::baskasindaBulIceren(r1->tepeBari, "UstIkonlar")->activeSelf());
  Frames(1);
  EXPECT_TRUE(r1->animKontrol->GetCurrentStateInfo(7).IsName("Olum"));
  EXPECT_FLOAT_EQ(r1->animKontrol->GetLayerWeight(7), 1.f);
  // Further hits change nothing.
  r1->HasarAl(10.f, m.oyuncuKarakter, 0.f, 0.f, 0.f, yon, 0.f, 0.f);
  EXPECT_EQ(m.gercekOyuncununOldurduguOyuncuSayisi, 1);
  EXPECT_EQ(m.olenKisiSayisi, 1);

  // A later death ranks above an earlier one; a kill by a rival is not the player's.
  RunSeconds(0.5f);
  r2->HasarAl(10000.f, m.dusmanKarakter3, 0.f, 0.f, 0.f, yon, 0.f, 0.f);
  EXPECT_EQ(m.oyuncuPuanlari[2], -98);
  EXPECT_EQ(m.gercekOyuncununOldurduguOyuncuSayisi, 1);

  // The player's death takes its match display away.
  oyuncu->HasarAl(10000.f, m.dusmanKarakter3, 0.f, 0.f, 0.f, yon, 0.f, 0.f);
  EXPECT_EQ(m.oyuncuPuanlari[0], -97);
  EXPECT_FALSE(oyuncu->silahSlotlari->activeSelf());
  EXPECT_FALSE(oyuncu->xpBari->activeSelf());
  EXPECT_FALSE(oyuncu->yanMermiSayilariGosterge->activeSelf());
  EXPECT_TRUE(oyuncu->kristalGostergePaneli->activeSelf()) << "the crystal panel stays";

  const plat::ReportValue r = plat::RunReport::Section("fighters");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[std::size_t{1}]["olduren"].asText(), "OyuncuKarakter");
  EXPECT_EQ(r[std::size_t{2}]["olduren"].asText(), "DusmanKarakter3");
  EXPECT_NEAR(r[std::size_t{2}]["olumZamani"].asReal() - r[std::size_t{1}]["olumZamani"].asReal(), 0.5, 0.05);
  EXPECT_TRUE(r[std::size_t{3}]["olduren"].isNull());
  EXPECT_TRUE(r[std::size_t{3}]["olumZamani"].isNull());
  for (const char* alan : {"donuk", "uzerindekiZehir", "yavaslamaMiktari", "yurumeHizKatsayisi", "patlayanBomba"})
    EXPECT_TRUE(r[std::size_t{3}].Has(alan)) << alan;
}

TEST_F(DeathInMatch, BloodSpraysFromThePoolForThePlayerAndNotForAFarRival) {
  auto& m = Launch(match_test::Mode(1, 0), 1);
  Frames(1);
  auto* oyuncu = Savasci(m.oyuncuKarakter);
  auto aktifKan = [&] {
    int n = 0;
    for (plat::Object* o : m.kanEfektHavuzu[0]) n += o->activeSelf() ? 1 : 0;
    return n;
  };
  ASSERT_FALSE(m.kanEfektHavuzu[0].empty());
  const int once = aktifKan();
  Savasci(m.dusmanKarakter2)->HasarAl(5.f, m.dusmanKarakter1, 0.f, 0.f, 0.f, {1.f, 0.f, 0.f}, 0.f, 0.f);
  EXPECT_EQ(aktifKan(), once) << "a rival away from the player bleeds unseen";

  oyuncu->HasarAl(5.f, m.dusmanKarakter1, 0.f, 0.f, 0.f, {1.f, 0.f, 0.f}, 0.f, 0.f);
  EXPECT_EQ(aktifKan(), once + 1);
  plat::Object* kan = m.kanEfektHavuzu[0][static_cast<std::size_t>(m.kanEfektSirasi[0])];
  if (!kan->activeSelf())
    for (plat::Object* o : m.kanEfektHavuzu[0])
      if (o->activeSelf()) kan = o;
  // At the capsule's centre, facing back along the hit, one radius out.
  const plat::Vector3 beklenen = oyuncu->transform().position() + plat::Vector3(-0.35f, 0.9f, 0.f);
  EXPECT_NEAR(plat::Distance(kan->transform().position(), beklenen), 0.f, 1e-3f);
  EXPECT_NEAR(kan->transform().forward().x, -1.f, 1e-4f);

  // Once the match is over nothing hurts.
  m.oyunBitti = true;
  const float saglik = oyuncu->saglik;
  oyuncu->HasarAl(50.f, m.dusmanKarakter1, 0.f, 0.f, 0.f, {1.f, 0.f, 0.f}, 0.f, 0.f);
  EXPECT_FLOAT_EQ(oyuncu->saglik, saglik);
}

}  // namespace
}  // namespace fighter_test
