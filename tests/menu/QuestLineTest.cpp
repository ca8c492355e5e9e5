// The quest lines: the record every reader and writer shares, the generation of new lists over
// many seeds, and progress counted into them (from the match or the menu).
#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "platform/core/Random.h"

namespace {

using game::ArayuzYonetim;
using game::GorevGirdisi;
using game::GorevSatiri;
using menu_test::QuestFixture;

// Adds nothing to the fixture but a suite name for the tests that need the scene and store. The
// record tests use plain TEST under another name, since GoogleTest does not let TEST and TEST_F
// share a suite.
class QuestLineTest : public QuestFixture {};

// ---------------------------------------------------------------------------------------------
// The record

TEST(QuestLineRecord, ReadsOnlyFourSoundQuestsAndWritesThemBack) {
  // Fields in order: type, target, creature kind, reward type, reward amount, progress, claimed.
  // The third entry is therefore type 6, target 3, creature 17, paying 150, not yet begun.
  const char* kIyi = "5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0";
  auto iyi = GorevSatiri::Coz(kIyi);
  ASSERT_TRUE(iyi);
  EXPECT_EQ(iyi->Yaz(), kIyi);
  EXPECT_EQ(iyi->girdiler[2], (GorevGirdisi{6, 3, 17, 0, 150, 0, 0}));
  // Sits just inside the limits that the refusals below step over: types 0 and 18, target 1,
  // creature 46, reward type 3, progress equal to its target, claimed 1.
  EXPECT_TRUE(GorevSatiri::Coz("18:4:0:3:0:4:1;0:1:0:0:0:0:0;2:1:46:1:0:1:0;10:8:0:0:150:8:1"))
      << "the edges of every field";

  // Apart from the empty string, each row is the good line with a single fault, so a row that gets
  // through points at one rule.
  const std::pair<const char*, const char*> kKotu[] = {
      {"", "empty"},
      {"5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0", "three entries"},
      {"5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0;", "a ';' after the last"},
      {"5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0;1:1:0:0:150:0:0", "five entries"},
      {"5:52:0:0:150:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "six fields"},
      {"5:52:0:0:150:0:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "eight fields"},
      {"5:52:0:0:150::0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "an empty field"},
      {"5:+52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "a sign"},
      {"5:52:0:0:150:0:0;9:4:0:0:15a:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "a letter"},
      {"5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0: 0", "a blank"},
      {"5:52:0:0:99999999999:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "beyond an int"},
      {"19:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "type 19"},
      {"5:0:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "target 0"},
      {"5:52:0:0:150:53:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "progress past the target"},
      {"5:52:0:4:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "reward type 4"},
      {"5:52:0:0:150:0:2;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "claimed 2"},
      {"5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:47:0:150:0:0;8:2:0:0:150:0:0", "creature 47"},
  };
  for (const auto& [metin, neden] : kKotu) EXPECT_FALSE(GorevSatiri::Coz(metin)) << neden;
}

// ---------------------------------------------------------------------------------------------
// Generation

TEST_F(QuestLineTest, ThousandSeedsGiveListsWithinEveryRule) {
  // The first clock check is finished before the loop, so any renewal its reply brings comes ahead
  // of the seeded lists.
  ArayuzYonetim& menu = MenuSaatli();
  std::set<int> birinciKatman;
  for (const auto& y : ArayuzYonetim::yaratiklarList)
    if (y.tier == 1) birinciKatman.insert(y.numara);
  // Pinned because the creature of every type 6 quest below is checked against this set; a change
  // to the creature table stops the test here.
  ASSERT_EQ(birinciKatman, (std::set<int>{3, 10, 15, 17, 18, 25, 35, 36, 45}));
  // Inclusive target rows by type.
  const std::map<int, std::pair<int, int>> gunlukHedef = {{0, {1, 2}}, {8, {1, 2}}, {1, {1, 3}}, {7, {1, 3}},
                                                         {3, {3, 5}}, {9, {3, 5}}, {4, {150, 298}}, {5, {45, 58}},
                                                         {6, {2, 5}}, {10, {8, 14}}};
  // Type 6 is in both tables with its own range, 2 to 5 for a day and 10 to 14 for a week. Type 18
  // has one possible target, 4.
  const std::map<int, std::pair<int, int>> haftalikHedef = {{6, {10, 14}},   {11, {75, 104}}, {12, {75, 104}},
                                                           {13, {75, 104}}, {14, {75, 88}},  {15, {50, 69}},
                                                           {16, {150, 249}}, {17, {30, 39}}, {18, {4, 4}}};
  // Gathered over all seeds for the checks after the loop. The range checks alone would also pass
  // a generator that gave the same target every time.
  std::map<int, std::set<int>> gorulenHedef;
  std::set<int> haftalikOduller;
  for (uint64_t tohum = 1; tohum <= 1000; ++tohum) {
    SCOPED_TRACE(tohum);
    // Seeded once for both lists, so the weekly list starts from the state the daily one leaves;
    // swapping the two updates could change what a seed gives.
    plat::Random::Seed(tohum);
    // The old key and both flags are set again on every turn, otherwise only the first seed would
    // show that an update clears them.
    sec().SetInt("GunlukGorev2", 7);
    sec().SetBool("GunlukGorevHepsiAlindi", true);
    sec().SetBool("HaftalikGorevHepsiAlindi", true);
    menu.GunlukGorevGuncelle();
    menu.HaftalikGorevGuncelle();
    EXPECT_FALSE(sec().HasKey("GunlukGorev2"));
    // The default is true, so a flag that was merely deleted fails too: the update has to store
    // false.
    EXPECT_FALSE(sec().GetBool("GunlukGorevHepsiAlindi", true));
    EXPECT_FALSE(sec().GetBool("HaftalikGorevHepsiAlindi", true));
    EXPECT_EQ(sec().GetString("GunlukGorevler"), ArayuzYonetim::gunlukGorevStringi);
    EXPECT_EQ(sec().GetString("HaftalikGorevler"), ArayuzYonetim::haftalikGorevStringi);

    const GorevSatiri gunluk = Satir(ArayuzYonetim::gunlukGorevStringi);
    std::set<int> turler;
    for (std::size_t i = 0; i < 4; ++i) {
      const GorevGirdisi& g = gunluk.girdiler[i];
      turler.insert(g.gorevNo);
      // Fatal, because the at() below throws for a type that is not in the table.
      ASSERT_TRUE(gunlukHedef.count(g.gorevNo)) << g.gorevNo;
      // Comparing the two conditions checks both directions: the third quest is of type 6, and no
      // other is.
      EXPECT_EQ(g.gorevNo == 6, i == 2);
      const auto [en, enFazla] = gunlukHedef.at(g.gorevNo);
      EXPECT_GE(g.hedef, en) << g.gorevNo;
      EXPECT_LE(g.hedef, enFazla) << g.gorevNo;
      EXPECT_EQ(g.odulMiktari, 150);
      EXPECT_EQ(g.gorevAltNum == 0 || g.gorevNo == 6, true);
      if (g.gorevNo == 6) {
        EXPECT_TRUE(birinciKatman.count(g.gorevAltNum)) << g.gorevAltNum;
      }
      // Reward type, progress and claimed in one check: with none of them below zero, a sum of 0
      // means each is 0.
      EXPECT_EQ(g.odulTuru + g.ilerleme + g.alindi, 0);
      gorulenHedef[g.gorevNo].insert(g.hedef);
    }
    // Four different types. A claim names its quest by type and list alone, as in
    // TamamlanmisGorevButonuTiklandi(4, "Gunluk"), so two quests of one type could not be told
    // apart.
    EXPECT_EQ(turler.size(), 4u) << ArayuzYonetim::gunlukGorevStringi;

    const GorevSatiri haftalik = Satir(ArayuzYonetim::haftalikGorevStringi);
    const int a = haftalik.girdiler[0].gorevNo, b = haftalik.girdiler[1].gorevNo;
    // With types 6 and 18 fixed in the last two places, two different types from 11 to 17 make all
    // four weekly types distinct.
    EXPECT_NE(a, b);
    for (int t : {a, b}) {
      EXPECT_GE(t, 11);
      EXPECT_LE(t, 17);
    }
    EXPECT_EQ(haftalik.girdiler[2].gorevNo, 6);
    EXPECT_EQ(haftalik.girdiler[3].gorevNo, 18);
    for (const GorevGirdisi& g : haftalik.girdiler) {
      const auto [en, enFazla] = haftalikHedef.at(g.gorevNo);
      EXPECT_GE(g.hedef, en) << g.gorevNo;
      EXPECT_LE(g.hedef, enFazla) << g.gorevNo;
      EXPECT_EQ(g.odulMiktari % 50, 0);
      EXPECT_GE(g.odulMiktari, 450);
      EXPECT_LE(g.odulMiktari, 1300);
      if (g.gorevNo == 6) {
        EXPECT_TRUE(birinciKatman.count(g.gorevAltNum)) << g.gorevAltNum;
      }
      haftalikOduller.insert(g.odulMiktari);
    }
  }
  // Halves go to the even neighbour on the float product: 5, 7, 9 → 8, 10, 14; 199 → 298; a
  // weekly base of 299 → 448 → 1344 → 1300.
  EXPECT_EQ(gorulenHedef[10], (std::set<int>{8, 9, 10, 12, 14}));
  // The last element of an ordered set is its largest, so the top value must really turn up. For
  // type 5 that is 39 → 58.5 → 58.
  EXPECT_EQ(*gorulenHedef[4].rbegin(), 298);
  EXPECT_EQ(*gorulenHedef[5].rbegin(), 58);
  EXPECT_EQ(*haftalikOduller.rbegin(), 1300);
  // The same steps at the low end: a base of 100 → 150 → 450.
  EXPECT_EQ(*haftalikOduller.begin(), 450);
}

// ---------------------------------------------------------------------------------------------
// Progress

struct IlerlemeCase {
  const char* ad;
  const char* gunluk;
  const char* haftalik;
  // Made in this order; one event may need several calls, as a pistol kill does.
  std::vector<std::array<int, 3>> cagrilar;  // type, amount, creature kind
  const char* gunlukSonra;
  const char* haftalikSonra;
  bool kaydedildi;  // both lines in the store afterwards
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const IlerlemeCase& c, std::ostream* os) { *os << c.ad; }

// Takes WithParamInterface rather than TestWithParam, which would bring in a second testing::Test
// base beside the fixture's own.
class QuestProgressTest : public QuestFixture, public ::testing::WithParamInterface<IlerlemeCase> {};

// Types 11 and 14 stand at 0, the creature 17 quest at 3 of 12 and type 18 at 1 of 4, so each kind
// of weekly progress has room to show.
constexpr const char* kHaftalik = "11:80:0:0:600:0:0;14:75:0:0:450:0:0;6:12:17:0:900:3:0;18:4:0:0:1300:1:0";

TEST_P(QuestProgressTest, CountsIntoTheFirstUnfinishedQuestOfTheType) {
  const IlerlemeCase& c = GetParam();
  // No menu is loaded: the lines are statics and so is GorevlerePuanEkle, which is how a match can
  // count without the menu scene.
  ArayuzYonetim::gunlukGorevStringi = c.gunluk;
  ArayuzYonetim::haftalikGorevStringi = c.haftalik;
  for (const auto& [tur, puan, tur2] : c.cagrilar) ArayuzYonetim::GorevlerePuanEkle(tur, puan, tur2);
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, c.gunlukSonra);
  EXPECT_EQ(ArayuzYonetim::haftalikGorevStringi, c.haftalikSonra);
  // Nothing was put in the store beforehand, so an empty string here means that counting did not
  // save.
  EXPECT_EQ(sec().GetString("GunlukGorevler"), c.kaydedildi ? c.gunlukSonra : "");
  EXPECT_EQ(sec().GetString("HaftalikGorevler"), c.kaydedildi ? c.haftalikSonra : "");
}

// Gold at 150 plus 500 stops at 200, yet nothing is stored, as other daily quests are unfinished.
// In the fourth-daily case the first type 8 call goes from 1 to 2 of 2 and completes the day: type
// 18 goes from 1 to 2 and both lines are stored. Progress decides this, not claiming, since only
// one of the finished quests is claimed. A missing or broken daily line stops weekly counting too,
// while a broken weekly line does not stop the daily one.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestProgressTest,
    ::testing::Values(
        IlerlemeCase{"GoldCapsAtTheTarget", "4:200:0:0:150:150:0;5:50:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0",
                     kHaftalik, {{4, 500, 0}},
                     "4:200:0:0:150:200:0;5:50:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", kHaftalik, false},
        // A pistol kill of the kind: all creatures, that kind, the pistol; the kind in both lists.
        IlerlemeCase{"PistolKillOfTheKind", "5:50:0:0:150:0:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0",
                     kHaftalik, {{5, 1, 0}, {6, 1, 17}, {10, 1, 0}},
                     "5:50:0:0:150:1:0;10:8:0:0:150:3:0;6:3:17:0:150:1:0;8:2:0:0:150:0:0",
                     "11:80:0:0:600:0:0;14:75:0:0:450:0:0;6:12:17:0:900:4:0;18:4:0:0:1300:1:0", false},
        IlerlemeCase{"AnotherKindOrTypeCountsNothing",
                     "5:50:0:0:150:0:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", kHaftalik,
                     {{6, 1, 18}, {13, 5, 0}, {2, 1, 0}},
                     "5:50:0:0:150:0:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", kHaftalik, false},
        // The fourth daily done: the weekly type 18 once, both stored; more daily progress adds
        // nothing, a weekly quest still counts.
        IlerlemeCase{"FourthDailyCountsOnceForTheWeek",
                     "5:50:0:0:150:50:0;10:8:0:0:150:8:1;6:3:17:0:150:3:0;8:2:0:0:150:1:0", kHaftalik,
                     {{8, 1, 0}, {8, 1, 0}, {5, 3, 0}},
                     "5:50:0:0:150:50:0;10:8:0:0:150:8:1;6:3:17:0:150:3:0;8:2:0:0:150:2:0",
                     "11:80:0:0:600:0:0;14:75:0:0:450:0:0;6:12:17:0:900:3:0;18:4:0:0:1300:2:0", true},
        IlerlemeCase{"NoDailyLineNoProgress", "", kHaftalik, {{11, 5, 0}, {18, 1, 0}}, "", kHaftalik, false},
        IlerlemeCase{"BrokenDailyLineNoProgress", "5:50:0:0:150:0:0;10:8:0:0:150:2:0", kHaftalik, {{11, 5, 0}, {5, 1, 0}},
                     "5:50:0:0:150:0:0;10:8:0:0:150:2:0", kHaftalik, false},
        IlerlemeCase{"BrokenWeeklyLineIsLeftAlone",
                     "5:50:0:0:150:0:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0", "11:80:0:0:600:0:0",
                     {{5, 1, 0}, {11, 1, 0}}, "5:50:0:0:150:1:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0",
                     "11:80:0:0:600:0:0", false}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST_F(QuestLineTest, SavingNeverStoresABrokenLine) {
  const std::string iyi = "5:50:0:0:150:0:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0";
  // Good lines are stored first, so writing a broken one over them would show.
  sec().SetString("GunlukGorevler", iyi);
  sec().SetString("HaftalikGorevler", kHaftalik);
  ArayuzYonetim::gunlukGorevStringi = "";
  ArayuzYonetim::haftalikGorevStringi = "11:80:0:0:600:0:0;14:75:0";
  ArayuzYonetim::GorevMetinleriniPrefeYaz();
  EXPECT_EQ(sec().GetString("GunlukGorevler"), iyi);
  EXPECT_EQ(sec().GetString("HaftalikGorevler"), kHaftalik);
  // The weekly static is still cut short here, yet the daily line is saved: each line is judged on
  // its own.
  ArayuzYonetim::gunlukGorevStringi = "5:50:0:0:150:9:0;10:8:0:0:150:2:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0";
  ArayuzYonetim::GorevMetinleriniPrefeYaz();
  EXPECT_EQ(sec().GetString("GunlukGorevler"), ArayuzYonetim::gunlukGorevStringi);
}

}  // namespace
