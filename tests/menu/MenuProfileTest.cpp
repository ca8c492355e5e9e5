// The profile as the menu's start-up loads it: a new profile's first-run values, the flag, the
// mode fall-back, the gold floor, gold changes, skill levels and damaged stored values.
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "MenuFixture.h"

namespace {

using game::ArayuzYonetim;
using menu_test::MenuFixture;

// Puts values into the secure and plain stores, loads the menu, then compares the controller's
// fields, its statics and the stored keys with what that start-up should leave. Stored values must
// be in place before LoadMenu, because the start-up reads them during the load. The key "Para"
// picks the path: with it stored the profile is read, without it the first-run values are written.
// The parameterised suites take a table row through GetParam. Tests that load twice keep the
// stores between the loads, so they show what lasts and what is worked out again.
class MenuProfileTest : public MenuFixture {};

// Pairs a device language with what a new profile should take from it. Turkish gives the stored
// text "0", the number 0 and a name starting "Oyuncu-"; German gives "1", 1 and "Player-".
struct FirstRunCase {
  plat::SystemLanguage language;
  const char* storedLanguage;
  int seciliDil;
  const char* namePrefix;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the struct's namespace;
// otherwise a failing row is printed as raw bytes.
void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << "language " << c.storedLanguage; }

class MenuFirstRunTest : public MenuFixture, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(MenuFirstRunTest, NewProfileGetsEveryFirstRunValue) {
  const FirstRunCase& c = GetParam();
  // Replaces the English and GB device that SetUp chose, and has to come before the load, which
  // reads the language. The region is the same for both rows, so the language alone makes the
  // difference.
  Device(c.language, "TR");
  ArayuzYonetim& menu = LoadMenu();

  EXPECT_EQ(sec().GetString("SeciliDil"), c.storedLanguage);
  // The key is stored as text, yet reading it as an integer must give the same number.
  EXPECT_EQ(sec().GetInt("SeciliDil"), c.seciliDil);
  EXPECT_EQ(menu.seciliDil, c.seciliDil);
  std::smatch m;
  // A named copy, because the match results point into the string they were matched on and are
  // read below.
  const std::string name = ArayuzYonetim::oyuncuIsim;
  // regex_match has to cover the whole name, so exactly four digits may follow the prefix: a fifth
  // digit or a trailing space fails.
  ASSERT_TRUE(std::regex_match(name, m, std::regex(std::string(c.namePrefix) + "([0-9]{4})"))) << name;
  const int number = std::stoi(m[1]);
  // The pattern alone would let 0042 or 9500 through; these two bounds narrow the number to 1000
  // to 8999.
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 8999);
  EXPECT_EQ(sec().GetString("OyuncuIsim"), name);

  const std::vector<std::pair<const char*, int>> ints = {
      {"Para", 0},           {"DukkanKitapFiyat", 200}, {"DukkanYoncaFiyat", 300},    {"YoncaSayisi", 0},
      {"KitapSayisi", 0},    {"YeniSeviye", 0},         {"OyuncuXP", 0},              {"OyuncuSeviye", 1},
      {"OyunBitirmeSayisi", 0}, {"OyunZorlugu", 0},     {"OyunModu", 1},              {"YZZorluk", 1},
      {"MergeSayisi", 0},    {"SeciliKarakterNo", 1},   {"seciliKarakterKiyafet", 2}, {"seciliKarakterTenRengi", 1},
      {"EnvanterTutorialAsama", 0}, {"SandikAcilmaSayisi", 0}, {"Kristal", 0},        {"OldurulenSonBoss", 0},
  };
  for (const auto& [key, value] : ints) {
    EXPECT_TRUE(sec().HasKey(key)) << key;
    // Several expected values are 0, so the default is -99: a missing key cannot pass for a stored
    // zero.
    EXPECT_EQ(sec().GetInt(key, -99), value) << key;
  }
  for (const char* key : {"TutorialTamamlandi", "EnvanterTutorialTamamlandi"}) {
    EXPECT_TRUE(sec().HasKey(key)) << key;
    // The default is the opposite of the expected value, so a key that was not written reads as
    // true and fails.
    EXPECT_FALSE(sec().GetBool(key, true)) << key;
  }
  for (const char* key : {"Efektler", "Muzikler", "AdaptifKamera"}) EXPECT_TRUE(sec().GetBool(key)) << key;
  EXPECT_TRUE(sec().HasKey("EnvanterStringi"));
  // An empty text was stored, which differs from no text at all: a missing key would come back as
  // "x".
  EXPECT_EQ(sec().GetString("EnvanterStringi", "x"), "");
  // Sixteen zeros joined by colons, one for each general skill level.
  EXPECT_EQ(sec().GetString("GenelYeteneklerString"), "0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0");

  EXPECT_EQ(menu.para, 0);
  EXPECT_EQ(menu.paraMetin->text(), "0");
  EXPECT_EQ(menu.oyuncuSeviye, 1);
  EXPECT_EQ(menu.yzZorluk, 1);
  EXPECT_EQ(menu.seciliKarakterNo, 1);
  EXPECT_EQ(menu.seciliKarakterKiyafet, 2);
  EXPECT_EQ(menu.seciliKarakterTenRengi, 1);
  EXPECT_EQ(ArayuzYonetim::oyunModu, 1);
  EXPECT_EQ(ArayuzYonetim::oyunZorlugu, 0);
  EXPECT_EQ(ArayuzYonetim::envanterStringi, "");
  EXPECT_EQ(ArayuzYonetim::bossNum, 0);
  // The host that SetUp put into the settings comes back with a path added to it.
  EXPECT_EQ(ArayuzYonetim::webHost, "http://127.0.0.1:9/marrowfen");
  // A new player has not done the tutorial, so no gold is given and nothing is posted.
  EXPECT_TRUE(menu.gonderilenEylemler.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuFirstRunTest,
                         ::testing::Values(FirstRunCase{plat::SystemLanguage::Turkish, "0", 0, "Oyuncu-"},
                                           FirstRunCase{plat::SystemLanguage::German, "1", 1, "Player-"}));

// With "Para" stored, the load copies the profile into the fields and statics and resets nothing.
// The stored numbers differ from the first-run ones, so a reset would show at once.
TEST_F(MenuProfileTest, ExistingProfileIsReadNotReset) {
  StoreProfile(4321);
  sec().SetInt("OyuncuSeviye", 7);
  sec().SetInt("OyuncuXP", 55);
  sec().SetInt("YoncaSayisi", 3);
  sec().SetInt("KitapSayisi", 2);
  sec().SetInt("YeniSeviye", 1);
  sec().SetBool("TutorialTamamlandi", true);
  sec().SetInt("EnvanterTutorialAsama", 10);
  sec().SetInt("OyunZorlugu", 3);
  sec().SetInt("OyunModu", 0);
  sec().SetInt("YZZorluk", 6);
  sec().SetString("SeciliDil", "1");
  sec().SetString("OyuncuIsim", "Ayse");
  sec().SetString("EnvanterStringi", "26:-1:-1:-1:-1:3");
  sec().SetString("GunlukGorevler", "3:2:0:0:100:1:0");
  // A static keeps its value from one scene to the next, so the load has to overwrite this text
  // with the stored one.
  ArayuzYonetim::gunlukGorevStringi = "left over by a match";

  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(menu.para, 4321);
  EXPECT_EQ(menu.paraMetin->text(), "4321");
  EXPECT_EQ(menu.oyuncuSeviye, 7);
  EXPECT_EQ(menu.oyuncuXP, 55);
  EXPECT_EQ(menu.yoncaSayisi, 3);
  EXPECT_EQ(menu.kitapSayisi, 2);
  EXPECT_EQ(menu.yeniSeviye, 1);
  EXPECT_TRUE(menu.tutorialTamamlandi);
  EXPECT_EQ(menu.yzZorluk, 6);
  EXPECT_EQ(menu.seciliDil, 1);
  EXPECT_EQ(ArayuzYonetim::oyunZorlugu, 3);
  EXPECT_EQ(ArayuzYonetim::oyunModu, 0);
  EXPECT_EQ(ArayuzYonetim::oyuncuIsim, "Ayse");
  EXPECT_EQ(ArayuzYonetim::envanterStringi, "26:-1:-1:-1:-1:3");
  EXPECT_EQ(ArayuzYonetim::gunlukGorevStringi, "3:2:0:0:100:1:0");
  // Nothing was stored for this key, so the static must end up empty.
  EXPECT_EQ(ArayuzYonetim::haftalikGorevStringi, "");
  // An existing profile keeps its shop prices unset rather than getting new ones.
  EXPECT_FALSE(sec().HasKey("DukkanKitapFiyat"));
  EXPECT_TRUE(menu.gonderilenEylemler.empty());
}

// StoreProfile is left out on purpose: without "Para" the stored level 9 and mode 2 give way to
// the first-run values 1 and 1.
TEST_F(MenuProfileTest, MissingGoldMakesANewProfileWhateverElseIsStored) {
  sec().SetInt("OyuncuSeviye", 9);
  sec().SetInt("OyunBitirmeSayisi", 12);
  sec().SetInt("OyunModu", 2);
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(sec().GetInt("OyuncuSeviye"), 1);
  EXPECT_EQ(sec().GetInt("OyunModu"), 1);
  EXPECT_EQ(sec().GetInt("OyunBitirmeSayisi"), 0);
  // The finished-match count was read before the new profile reset the key.
  EXPECT_EQ(menu.oyunBitirmeSayisi, 12);
  EXPECT_EQ(menu.oyuncuSeviye, 1);
}

// A stored choice wins over the region. The region "TR" leads to the picture "tr", but a stored
// name is matched as written, so a stored "TR" finds no picture and gives "bilinmeyen".
struct FlagCase {
  const char* storedFlag;  // nullptr: no choice stored
  const char* region;
  const char* shown;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << "stored " << (c.storedFlag ? c.storedFlag : "none") << ", region " << c.region;
}

class MenuFlagTest : public MenuFixture, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(MenuFlagTest, FlagComesFromChoiceElseRegion) {
  const FlagCase& c = GetParam();
  Device(plat::SystemLanguage::English, c.region);
  // The flag choice lives in the plain store, not in the secure one that holds the profile.
  if (c.storedFlag) plain().SetString("OyuncuBayrak", c.storedFlag);
  LoadMenu();
  ASSERT_TRUE(ArayuzYonetim::oyuncuBayrak.valid());
  EXPECT_EQ(ArayuzYonetim::oyuncuBayrak.name(), c.shown);
  // The region is used, never saved as the player's choice.
  EXPECT_EQ(plain().HasKey("OyuncuBayrak"), c.storedFlag != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Flags, MenuFlagTest,
                         ::testing::Values(FlagCase{nullptr, "TR", "tr"}, FlagCase{nullptr, "US", "us"},
                                           FlagCase{"de", "TR", "de"},
                                           // No flag of that name: the fallback at entry 254.
                                           FlagCase{"zz", "TR", "bilinmeyen"}, FlagCase{"TR", "TR", "bilinmeyen"},
                                           FlagCase{nullptr, "", "bilinmeyen"}));

// The fallback sits at entry 254, which a list of two does not reach. An unknown code must then
// give an invalid sprite and not read past the end of the list.
TEST_F(MenuProfileTest, FlagLookupWithoutFallbackEntryGivesNoPicture) {
  ArayuzYonetim& menu = LoadMenu();
  auto& sprites = plat::SpriteRegistry::Get();
  menu.ulkeBayraklari = {sprites.GetOrPlaceholder("tr"), sprites.GetOrPlaceholder("us")};
  EXPECT_EQ(menu.BayrakDondur("us").name(), "us");
  EXPECT_FALSE(menu.BayrakDondur("de").valid());
}

// The fall-back changes the static and leaves the stored 2 alone, so the second load starts from 2
// again and has to reach the same result.
TEST_F(MenuProfileTest, AllBossesBeatenFallsBackFromModeTwoOnEveryLoad) {
  StoreProfile(100);
  sec().SetInt("OyunModu", 2);
  sec().SetInt("OldurulenSonBoss", 4);
  for (int load = 0; load < 2; ++load) {
    ArayuzYonetim& menu = LoadMenu();
    EXPECT_EQ(ArayuzYonetim::oyunModu, 1);
    EXPECT_EQ(sec().GetInt("OyunModu"), 2);
    EXPECT_FALSE(menu.mod2SecmeButon->interactable);
    ASSERT_NE(menu.mod2TamamlandiMetinGO, nullptr);
    EXPECT_TRUE(menu.mod2TamamlandiMetinGO->activeSelf());
  }
}

// The other side of the limit: with 3 as the last beaten boss, mode 2 stays chosen and its button
// reacts; with 4 it does not.
TEST_F(MenuProfileTest, ModeTwoStaysWhileABossIsLeft) {
  StoreProfile(100);
  sec().SetInt("OyunModu", 2);
  sec().SetInt("OldurulenSonBoss", 3);
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(ArayuzYonetim::oyunModu, 2);
  EXPECT_TRUE(menu.mod2SecmeButon->interactable);
  ASSERT_NE(menu.mod2TamamlandiMetinGO, nullptr);
  EXPECT_FALSE(menu.mod2TamamlandiMetinGO->activeSelf());
}

// The gift is added to the gold and does not lift it to a level: 749 + 750 = 1499 and -20 + 750 =
// 730. It needs the tutorial done, inventory stage 0 and less than 750 gold, so 750 itself, stage
// 1 and an unfinished tutorial leave the gold alone.
struct GoldFloorCase {
  bool tutorialDone;
  int inventoryStage;
  int gold;
  int expectedGold;
  std::vector<std::string> posted;
};

void PrintTo(const GoldFloorCase& c, std::ostream* os) {
  *os << "tutorial " << c.tutorialDone << ", stage " << c.inventoryStage << ", gold " << c.gold;
}

class MenuGoldFloorTest : public MenuFixture, public ::testing::WithParamInterface<GoldFloorCase> {};

TEST_P(MenuGoldFloorTest, TutorialDoneWithoutChestGetsSevenHundredFifty) {
  const GoldFloorCase& c = GetParam();
  StoreProfile(c.gold);
  sec().SetBool("TutorialTamamlandi", c.tutorialDone);
  sec().SetInt("EnvanterTutorialAsama", c.inventoryStage);
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(menu.para, c.expectedGold);
  EXPECT_EQ(sec().GetInt("Para"), c.expectedGold);
  EXPECT_EQ(menu.paraMetin->text(), std::to_string(c.expectedGold));
  // Compares the whole list, so a row with no gift also proves that nothing was posted.
  EXPECT_EQ(menu.gonderilenEylemler, c.posted);
}

INSTANTIATE_TEST_SUITE_P(Floor, MenuGoldFloorTest,
                         ::testing::Values(GoldFloorCase{true, 0, 749, 1499, {"para:1499"}},
                                           GoldFloorCase{true, 0, -20, 730, {"para:730"}},
                                           GoldFloorCase{true, 0, 750, 750, {}},
                                           GoldFloorCase{true, 1, 749, 749, {}},
                                           GoldFloorCase{false, 0, 0, 0, {}}));

TEST_F(MenuProfileTest, SpendingGoldStoresShowsAndPostsTheNewTotal) {
  StoreProfile(1000);
  sec().SetInt("EnvanterTutorialAsama", 10);
  ArayuzYonetim& menu = LoadMenu();
  menu.ParaDegistir(-300);
  EXPECT_EQ(menu.para, 700);
  EXPECT_EQ(sec().GetInt("Para"), 700);
  EXPECT_EQ(menu.paraMetin->text(), "700");
  // An exact match of the list: the load posted nothing, and the change from 1000 by -300 posted
  // the new total once.
  ASSERT_EQ(menu.gonderilenEylemler, std::vector<std::string>{"para:700"});
  // No floor: spending past zero is the caller's business.
  menu.ParaDegistir(-1000);
  EXPECT_EQ(sec().GetInt("Para"), -300);
  EXPECT_EQ(menu.gonderilenEylemler.back(), "para:-300");
}

TEST_F(MenuProfileTest, TwoSkillRollsOnSkillThreeAreStoredAndReadBack) {
  ArayuzYonetim& menu = LoadMenu();
  for (int roll = 0; roll < 2; ++roll) {
    ++menu.genYetSev[3];
    // Saves after each step, so the second save has to replace the text of the first and not add
    // to it.
    menu.GenelYetenekStringiKaydet();
  }
  EXPECT_EQ(sec().GetString("GenelYeteneklerString"), "0:0:0:2:0:0:0:0:0:0:0:0:0:0:0:0");
  EXPECT_EQ(menu.genelYeteneklerString, "0:0:0:2:0:0:0:0:0:0:0:0:0:0:0:0");

  ArayuzYonetim& again = LoadMenu();
  // Starts as all zeros, so the comparison also catches a level read back into the wrong place.
  game::GenelYetenekSeviyeleri expected{};
  expected[3] = 2;
  EXPECT_EQ(again.genYetSev, expected);
}

// A list shorter than the array leaves the other levels at zero, so {1, 2, 3} also expects zeros
// from the fourth level on.
struct SkillTextCase {
  const char* stored;
  game::GenelYetenekSeviyeleri levels;
};

void PrintTo(const SkillTextCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

class MenuSkillTextTest : public MenuFixture, public ::testing::WithParamInterface<SkillTextCase> {};

// A damaged skill text reads as well as it can and leaves the rest of the profile alone.
TEST_P(MenuSkillTextTest, DamagedSkillTextNeitherCrashesNorSpills) {
  const SkillTextCase& c = GetParam();
  // A stored "Para" makes the load read the damaged text; a new profile would overwrite it with
  // zeros. The numbers stored next to it would show damage spreading to other fields.
  StoreProfile(321);
  sec().SetInt("YoncaSayisi", 4);
  sec().SetInt("OyuncuSeviye", 5);
  sec().SetString("GenelYeteneklerString", c.stored);
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(menu.genYetSev, c.levels);
  // The text is kept as it was stored, even where the levels read from it differ.
  EXPECT_EQ(menu.genelYeteneklerString, c.stored);
  EXPECT_EQ(menu.para, 321);
  EXPECT_EQ(menu.yoncaSayisi, 4);
  EXPECT_EQ(menu.oyuncuSeviye, 5);
}

// A field that is no integer counts as 0 and keeps its place. "5::abc:7:2147483648:-2: 6 " gives
// 5, 0 for the empty field, 0 for "abc", 7, 0 for the number one above the largest 32-bit int, -2,
// and 6 with its spaces ignored. Fields after the sixteenth are dropped, as the four nines show.
INSTANTIATE_TEST_SUITE_P(
    Damaged, MenuSkillTextTest,
    ::testing::Values(SkillTextCase{"1:2:3", {1, 2, 3}},
                      SkillTextCase{"1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:9:9:9:9",
                                    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                      SkillTextCase{"x:y:z:4", {0, 0, 0, 4}}, SkillTextCase{"", {}},
                      SkillTextCase{"5::abc:7:2147483648:-2: 6 ", {5, 0, 0, 7, 0, -2, 6}},
                      SkillTextCase{"::::::::::::::::::::::::::::::::", {}}));

// The valid numbers are 0 and 1: 7 comes down to 1, -3 goes up to 0, and text that is no number
// counts as 0.
TEST_F(MenuProfileTest, StoredLanguageIsClampedToTheTable) {
  for (const auto& [stored, expected] : std::vector<std::pair<const char*, int>>{
           {"0", 0}, {"1", 1}, {"7", 1}, {"-3", 0}, {"abc", 0}, {"", 0}}) {
    // Without stored gold the load would make a new profile and write the device's language over
    // the text under test.
    StoreProfile(10);
    sec().SetString("SeciliDil", stored);
    EXPECT_EQ(LoadMenu().seciliDil, expected) << '"' << stored << '"';
  }
}

}  // namespace
