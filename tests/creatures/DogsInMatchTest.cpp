// Dogs in a real PvP match on the island, started the way the command line starts one with
// --dogs: the hand-over's dog entries written after the start button, the fighters' set-up
// making each dog, the run report's dog and chicken entries.
#include "game/MatchLaunch.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "platform/audio/AudioSource.h"
#include "match/MatchFixture.h"
#include "platform/core/Report.h"

namespace creature_test {
namespace {

using match_test::Savasci;

class DogsInMatch : public match_test::MatchFixture {};

TEST_F(DogsInMatch, EachFighterBringsTheDogItWasGivenAndTheReportShowsItsState) {
  game::MatchLaunch l = match_test::Mode(1, 1);
  l.dogs = std::array<int, 4>{7, 2, -1, 11};
  game::OyunYonetimi& m = Launch(l, 5);
  game::KarakterKontrolcu* savascilar[] = {Savasci(m.oyuncuKarakter), Savasci(m.dusmanKarakter1),
                                          Savasci(m.dusmanKarakter2), Savasci(m.dusmanKarakter3)};
  const int beklenen[] = {7, 2, -1, 11};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(savascilar[i], nullptr);
    EXPECT_EQ(savascilar[i]->kopekNo, beklenen[i]);
    EXPECT_EQ(savascilar[i]->kopekGO != nullptr, beklenen[i] >= 0);
  }
  RunSeconds(10.f);
  const plat::ReportValue f = plat::RunReport::Section("fighters");
  ASSERT_EQ(f.size(), 4u);
  // The player's dog is awake and shown; the dog-less rival reports none.
  EXPECT_EQ(f[0]["dog"]["kopekNo"].asInt(), 7);
  EXPECT_TRUE(f[0]["dog"]["awake"].asBool());
  EXPECT_FALSE(f[0]["dog"]["hidden"].asBool());
  EXPECT_EQ(f[0]["dog"]["name"].asText().rfind("DogOyun", 0), 0u);
  EXPECT_TRUE(f[2]["dog"].isNull());
  EXPECT_EQ(f[1]["dog"]["kopekNo"].asInt(), 2);
  EXPECT_EQ(f[3]["dog"]["maxSaglik"].asReal(), 120.0);
  for (int i : {1, 3}) {
    // A rival's dog sleeps exactly while its owner and it are far from the player.
    const game::KopekOyun* k = savascilar[i]->kopekScript;
    const plat::Vector3 oyuncu = m.oyuncuKarakter->transform().position();
    const bool uzak = !savascilar[i]->oyuncuYakinda &&
                      plat::Distance(savascilar[i]->transform().position(), oyuncu) > 30.f &&
                      plat::Distance(k->transform().position(), oyuncu) > 30.f;
    EXPECT_EQ(f[i]["dog"]["awake"].asBool(), !uzak) << i;
  }
  EXPECT_FALSE(f[0]["chicken"]["active"].asBool());
  // The dogs' names are all different.
  EXPECT_NE(f[0]["dog"]["name"].asText(), f[1]["dog"]["name"].asText());
  EXPECT_NE(f[1]["dog"]["name"].asText(), f[3]["dog"]["name"].asText());
}

TEST_F(DogsInMatch, TheDogListIsFourNumbersFromMinusOneToEleven) {
  struct Durum {
    const char* metin;
    bool gecerli;
  };
  for (const Durum d : {Durum{"7,2,-1,11", true}, Durum{"-1,-1,-1,-1", true}, Durum{"7,2,-1", false},
                        Durum{"7,2,-1,11,3", false}, Durum{"7,12,-1,11", false}, Durum{"7,-2,1,1", false},
                        Durum{"7,,1,1", false}, Durum{"a,1,1,1", false}, Durum{"", false}}) {
    SCOPED_TRACE(d.metin);
    std::array<int, 4> kopekler{};
    std::string hata;
    EXPECT_EQ(game::ParseDogs(d.metin, kopekler, hata), d.gecerli);
    EXPECT_EQ(hata.empty(), d.gecerli);
  }
}

TEST_F(DogsInMatch, TheChickenClucksOnlyWithTheMatchsSoundEffectsOn) {
  for (const bool efekt : {false, true}) {
    SCOPED_TRACE(efekt);
    game::MatchLaunch l = match_test::Mode(1, 1);
    l.dogs = std::array<int, 4>{-1, -1, -1, -1};
    game::OyunYonetimi& m = Launch(l, 5);
    Frames(1);
    m.efektAcik = efekt;
    game::KarakterKontrolcu* k = Savasci(m.oyuncuKarakter);
    k->StartRoutine(k->BekleTabukCikar());
    RunSeconds(0.4f);
    ASSERT_TRUE(k->tabuk && k->tabuk->activeSelf());
    const auto* t = k->tabuk->GetComponent<game::Tabuk>();
    EXPECT_EQ(t->oyunYonetimiScript, &m);
    bool caliyor = false;
    for (const plat::AudioSource* s : t->gidaklama) caliyor = caliyor || (s && s->isPlaying());
    EXPECT_EQ(caliyor, efekt);
  }
}

TEST_F(DogsInMatch, NoDogComesIntoTheTutorial) {
  game::MatchLaunch l = match_test::Mode(1, 1);
  l.tutorial = true;
  l.dogs = std::array<int, 4>{7, -1, -1, -1};
  game::OyunYonetimi& m = Launch(l, 5);
  Frames(2);
  ASSERT_NE(Savasci(m.oyuncuKarakter), nullptr);
  EXPECT_EQ(Savasci(m.oyuncuKarakter)->kopekGO, nullptr);
}

}  // namespace
}  // namespace creature_test
