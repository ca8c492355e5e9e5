// Renewal of the quest lists by the server's clock, asked of a real local server on the menu's
// first frame: what a good, a late and a failed reply do to the stored lines and expiries, the
// badges, and progress made while the reply is on its way.
#include <cmath>
#include <ostream>
#include <string>

#include "QuestFixture.h"
#include "platform/core/Time.h"

namespace {

using game::ArayuzYonetim;
using game::GorevSatiri;
using menu_test::QuestFixture;

constexpr const char* kGunluk = "5:50:0:0:150:50:0;8:2:0:0:150:0:0;6:3:17:0:150:1:0;3:4:0:0:150:4:1";
constexpr const char* kHaftalik = "11:80:0:0:600:0:0;14:75:0:0:450:75:0;6:12:17:0:900:3:0;18:4:0:0:1300:1:0";

class QuestRenewalTest : public QuestFixture {
 protected:
  void Sakla(int64_t gunlukBitis, int64_t haftalikBitis) {
    sec().SetString("GunlukGorevler", kGunluk);
    sec().SetString("HaftalikGorevler", kHaftalik);
    sec().SetInt64("GunlukGorevBitisTarihi", gunlukBitis);
    sec().SetInt64("HaftalikGorevBitisTarihi", haftalikBitis);
    sec().SetBool("YeniGorevVar", false);
  }
};

struct YenilemeCase {
  const char* ad;
  int64_t gunlukBitis;  // -1: none stored
  int64_t haftalikBitis;
  const char* saat;     // the clock's reply
  bool gunlukYeni, haftalikYeni;
};

void PrintTo(const YenilemeCase& c, std::ostream* os) { *os << c.ad; }

class QuestRenewalCaseTest : public QuestRenewalTest, public ::testing::WithParamInterface<YenilemeCase> {};

TEST_P(QuestRenewalCaseTest, ListsWhoseTimeIsUpAreRenewed) {
  const YenilemeCase& c = GetParam();
  BitmisProfil();
  Sakla(c.gunlukBitis, c.haftalikBitis);
  if (c.gunlukBitis < 0) sec().DeleteKey("GunlukGorevBitisTarihi");
  if (c.haftalikBitis < 0) sec().DeleteKey("HaftalikGorevBitisTarihi");
  Saat(c.saat);
  ArayuzYonetim& menu = LoadMenu();
  // The game time of the frame that handled the clock's reply: other posts of the menu may still
  // be on their way after it, and game time goes on meanwhile.
  ASSERT_TRUE(FramesUntil([&] { return menu.gunlukGorevBitisTarih != 0 && menu.haftalikGorevBitisTarih != 0; }));
  const int64_t simdi = static_cast<int64_t>(std::nearbyint(plat::Time::time));
  SaatYanitlandi();
  const int64_t t = std::stoll(c.saat);

  EXPECT_EQ(sec().GetString("GunlukGorevler") != kGunluk, c.gunlukYeni);
  EXPECT_EQ(sec().GetString("HaftalikGorevler") != kHaftalik, c.haftalikYeni);
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, sec().GetString("GunlukGorevler"));
  EXPECT_EQ(ArayuzYonetim::haftalikGorevStringi, sec().GetString("HaftalikGorevler"));
  const int64_t gunlukBitis = c.gunlukYeni ? t + 86400 : c.gunlukBitis;
  const int64_t haftalikBitis = c.haftalikYeni ? t + 604800 : c.haftalikBitis;
  EXPECT_EQ(sec().GetInt64("GunlukGorevBitisTarihi"), gunlukBitis);
  EXPECT_EQ(sec().GetInt64("HaftalikGorevBitisTarihi"), haftalikBitis);
  // In game seconds: the reply's game time (rounded) plus what was left of each list.
  EXPECT_NEAR(static_cast<double>(menu.gunlukGorevBitisTarih), static_cast<double>(simdi + gunlukBitis - t), 1.0);
  EXPECT_NEAR(static_cast<double>(menu.haftalikGorevBitisTarih), static_cast<double>(simdi + haftalikBitis - t), 1.0);

  const bool yeni = c.gunlukYeni || c.haftalikYeni;
  EXPECT_EQ(menu.yeniGorevVar, yeni);
  EXPECT_EQ(sec().GetBool("YeniGorevVar"), yeni);
  EXPECT_EQ(Canvas(menu, "YeniGorevler")->activeSelf(), yeni);
  if (c.gunlukYeni) {
    EXPECT_FALSE(sec().GetBool("GunlukGorevHepsiAlindi", true));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestRenewalCaseTest,
    ::testing::Values(YenilemeCase{"NoExpiryStored", -1, -1, "1000", true, true},
                      YenilemeCase{"OneSecondBefore", 2000, 2000, "1999", false, false},
                      YenilemeCase{"AtTheExpiry", 2000, 2000, "2000", true, true},
                      YenilemeCase{"OneSecondAfter", 2000, 2000, "2001", true, true},
                      YenilemeCase{"DayOverWeekNot", 1767312000, 1767830400, "1767312000", true, false},
                      // Past 2^31: the expiries need 64 bits.
                      YenilemeCase{"AfterTwentyThirtyEight", 2206310400LL, 2206915200LL, "2206396800", true, false}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST_F(QuestRenewalTest, AnExpiryThatIsNoNumberRenewsItsList) {
  Sakla(2000, 2000);
  sec().SetString("GunlukGorevBitisTarihi", "2000x");
  Saat("1500");
  MenuSaatli();
  EXPECT_NE(sec().GetString("GunlukGorevler"), kGunluk);
  EXPECT_EQ(sec().GetInt64("GunlukGorevBitisTarihi"), 1500 + 86400);
  EXPECT_EQ(sec().GetString("HaftalikGorevler"), kHaftalik);
}

struct HataCase {
  const char* ad;
  int durum;
  const char* govde;
};

void PrintTo(const HataCase& c, std::ostream* os) { *os << c.ad; }

class QuestClockFailureTest : public QuestRenewalTest, public ::testing::WithParamInterface<HataCase> {};

TEST_P(QuestClockFailureTest, NothingRenewsAndMissingListsAreMadeWithoutExpiry) {
  const HataCase& c = GetParam();
  BitmisProfil();
  Sakla(2000, 2000);
  sec().DeleteKey("HaftalikGorevler");
  sec().DeleteKey("HaftalikGorevBitisTarihi");
  // A match left progress in the statics that the menu's start-up puts back to the stored line.
  ArayuzYonetim::gunlukGorevStringi = "garbage";
  Saat(c.govde, c.durum);
  ArayuzYonetim& menu = MenuSaatli();

  EXPECT_EQ(sec().GetString("GunlukGorevler"), kGunluk);
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, kGunluk);
  EXPECT_EQ(sec().GetInt64("GunlukGorevBitisTarihi"), 2000);
  // The missing weekly list is made by the badge update, with no expiry: the next good check
  // renews it.
  const std::string haftalik = sec().GetString("HaftalikGorevler");
  EXPECT_TRUE(GorevSatiri::Coz(haftalik)) << haftalik;
  EXPECT_EQ(ArayuzYonetim::haftalikGorevStringi, haftalik);
  EXPECT_FALSE(sec().HasKey("HaftalikGorevBitisTarihi"));
  EXPECT_EQ(menu.gunlukGorevBitisTarih, 0);
  EXPECT_EQ(menu.haftalikGorevBitisTarih, 0);
  EXPECT_FALSE(menu.yeniGorevVar);
  // Ready: the finished creature quest of the day (the match quest is taken already).
  EXPECT_EQ(menu.alinmamisGunlukGorevSayisi, 1);
  EXPECT_EQ(menu.alinmamisHaftalikGorevSayisi, 0) << "a new list has nothing ready";
  EXPECT_TRUE(menu.anaMenuGorevlerAlram->activeSelf());
  EXPECT_EQ(menu.anaMenuGorevlerAlramText->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestClockFailureTest,
                         ::testing::Values(HataCase{"ServerError", 500, "1500"}, HataCase{"ErrorMarker", 200, "Hata"},
                                           HataCase{"NotANumber", 200, "12a"}, HataCase{"Empty", 200, ""},
                                           HataCase{"Negative", 200, "-5"}),
                         [](const auto& info) { return std::string(info.param.ad); });

TEST_F(QuestRenewalTest, BrokenStoredLinesAreMadeAnewByTheBadgeUpdate) {
  Sakla(2000, 2000);
  sec().SetString("GunlukGorevler", "5:50:0:0:150:50:0;8:2:0:0:150:0:0");
  Saat("1500");
  ArayuzYonetim& menu = MenuSaatli();
  EXPECT_TRUE(GorevSatiri::Coz(ArayuzYonetim::gunlukGorevStringi));
  EXPECT_EQ(sec().GetString("GunlukGorevler"), ArayuzYonetim::gunlukGorevStringi);
  EXPECT_EQ(ArayuzYonetim::haftalikGorevStringi, kHaftalik);
  EXPECT_EQ(menu.alinmamisHaftalikGorevSayisi, 1);
}

// Progress made while the clock's reply is on its way stays: a chest opened meanwhile (which
// saves) and a match's count in the statics both survive the reply.
TEST_F(QuestRenewalTest, ProgressMadeWhileTheClockIsAskedIsKept) {
  Sakla(2000, 2000);
  StoreProfile(5000);  // gold for the shop's chest
  SaatiTut("1500");
  ArayuzYonetim& menu = LoadMenu();
  ASSERT_TRUE(FramesUntil([&] { return SaatSorulari() >= 1; }));
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, kGunluk) << "the lines are not blanked while waiting";
  menu.DukkanSandikTiklandi("0:Market");
  const std::string beklenen = "5:50:0:0:150:50:0;8:2:0:0:150:1:0;6:3:17:0:150:1:0;3:4:0:0:150:4:1";
  EXPECT_EQ(sec().GetString("GunlukGorevler"), beklenen);
  server.ReleaseHeld();
  ASSERT_TRUE(SaatYanitlandi());
  EXPECT_EQ(sec().GetString("GunlukGorevler"), beklenen);
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, beklenen);
  EXPECT_EQ(sec().GetString("HaftalikGorevler"), kHaftalik);
  EXPECT_GT(menu.gunlukGorevBitisTarih, 0);
}

}  // namespace
