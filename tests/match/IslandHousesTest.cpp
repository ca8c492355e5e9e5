// The island's houses and tents on the real scene "Ada", walked into by the player's fighter
// through the real trigger volumes.
#include "game/match/GirisCikisUstKat.h"
#include "match/MatchFixture.h"
#include "platform/render/Renderer.h"

namespace match_test {
namespace {

using IslandHouses = MatchFixture;

TEST_F(IslandHouses, ATwoStoreyHouseHidesItsRoofAndUpperFloorWhileThePlayerIsDownstairs) {
  Launch(Mode(1, 0));
  Frames(2);
  plat::Object* p = Obj("OyuncuKarakter");
  plat::Object* ev = Obj("IkiKatliEv1");
  auto* cati = Obj("IkiKatliEv1Ust")->GetComponent<plat::MeshRenderer>();
  auto* zemin = ev->FindDescendant("UstKatZemin")->GetComponent<plat::MeshRenderer>();
  auto* kat = Obj("IkiKatliEv1Orta")->GetComponent<game::GirisCikisUstKat>();
  const glm::vec3 c = ev->transform().position();
  // Moves the fighter at once instead of walking it, then runs three frames so that the trigger
  // volumes can notice the new place before anything is checked.
  auto git = [&](glm::vec3 q) {
    p->transform().SetPosition(q);
    Frames(3);
  };
  git(c + glm::vec3(0, 0.1f, -2));
  EXPECT_TRUE(Savasci(p)->evIcinde);
  EXPECT_TRUE(Savasci(p)->evIkiKatli);
  EXPECT_TRUE(kat->katGizli);
  EXPECT_FALSE(cati->enabled() || zemin->enabled());
  git(c + glm::vec3(-2, 3.6f, 0));
  EXPECT_FALSE(kat->katGizli);
  // Upstairs the two parts differ: the upper floor has to show because the player stands on it,
  // while the roof stays hidden as long as the player is anywhere in the house.
  EXPECT_TRUE(zemin->enabled());
  EXPECT_FALSE(cati->enabled());
  git(c + glm::vec3(0, 0.1f, -2));  // down the stairs first, as the walk goes
  EXPECT_TRUE(kat->katGizli);
  EXPECT_FALSE(zemin->enabled());
  git(c + glm::vec3(0, 0.1f, -12));
  EXPECT_FALSE(Savasci(p)->evIcinde);
  EXPECT_TRUE(cati->enabled() && zemin->enabled());
  EXPECT_FALSE(kat->katGizli);
}

TEST_F(IslandHouses, AHealthTentLiftsItsRoofOverThePlayer) {
  Launch(Mode(1, 0));
  Frames(2);
  plat::Object* p = Obj("OyuncuKarakter");
  plat::Object* cadir = Obj("Cadir1");
  p->transform().SetPosition(cadir->transform().position() + glm::vec3(0, 0.1f, 0));
  Frames(3);
  EXPECT_FALSE(Obj("Cadir1Ust")->activeSelf());
  // The second tent is the control: a roof lifts for the tent the player is in, not for all of
  // them. Here the roof object itself is switched off, whereas the house above only disables
  // renderers.
  EXPECT_TRUE(Obj("Cadir2Ust")->activeSelf());
  p->transform().SetPosition(cadir->transform().position() + glm::vec3(0, 0.1f, 10));
  Frames(3);
  EXPECT_TRUE(Obj("Cadir1Ust")->activeSelf());
}

}  // namespace
}  // namespace match_test
