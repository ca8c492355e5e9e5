// The texts the menu publishes: the phrase table (filled by its holder, shared through the
// class-wide field, alive after the menu is gone) and the rival nickname table with its flags.
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/data/Metin.h"
#include "platform/core/Random.h"

namespace {

using game::ArayuzYonetim;
using game::IfadeTablosu;
using menu_test::MenuFixture;

class MenuTextTest : public MenuFixture {};

TEST_F(MenuTextTest, PublishedTableIsTheHoldersAndFillsOnItsFirstFrame) {
  ArayuzYonetim& menu = LoadMenu();
  auto* holder = menu.GetComponent<game::DilDosyasi>();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(ArayuzYonetim::ifadeler, holder->ifadeler);
  EXPECT_EQ(ArayuzYonetim::ifadeler->satirSayisi(), 2000);
  EXPECT_EQ(ArayuzYonetim::ifadeler->sutunSayisi(), 6);
  // A label read during the start-up finds nothing yet...
  EXPECT_EQ(ArayuzYonetim::ifadeler->Metin(1009, 1), "");
  Frames(1);
  // ...and its text once the holder has started.
  EXPECT_EQ(ArayuzYonetim::ifadeler->Metin(1009, 1), "WELLCOME!");
  EXPECT_EQ(ArayuzYonetim::ifadeler->Metin(1009, 0), "HOS GELDIN!");
}

TEST_F(MenuTextTest, EachMenuLoadPublishesANewTableThatOutlivesTheScene) {
  LoadMenu();
  Frames(1);
  game::IfadeTablosuRef first = ArayuzYonetim::ifadeler;
  LoadMenu();
  EXPECT_NE(ArayuzYonetim::ifadeler, first);
  Frames(1);
  game::IfadeTablosuRef kept = ArayuzYonetim::ifadeler;
  LoadScene("Ada", [](plat::Scene& s) { s.CreateObject("OyunYonetimi"); });
  Frames(1);
  EXPECT_EQ(ArayuzYonetim::ifadeler, kept);
  EXPECT_EQ(ArayuzYonetim::ifadeler->Metin(93, 0), "Ag baglanti hatasi.");
}

struct PhraseCase {
  int row;
  int lang;
  const char* text;
};

TEST_F(MenuTextTest, RowsReadVerbatimWithTagsLineFeedsAndPlaceholders) {
  LoadMenu();
  Frames(1);
  const IfadeTablosu& t = *ArayuzYonetim::ifadeler;
  const PhraseCase cases[] = {
      {0, 0, "Hasar Artisi"},
      {17, 1, "Air Support"},
      {129, 1, "<color=#FFFC00>Multiplayer.</color>\nPlayers can't attack each other."},
      {133, 0, "<color=green>Tek Oyunculu.</color>\nGunduz malzeme toplanir. Gece savasilir."},
      {1008, 1, "Shoot the creature from <color=#00C1FF>afar</color>."},
      {1010, 0, "Egitimin 45 saniye surecek.\nTamamlayinca 1250 altin kazanacaksin!"},
      {1012, 1, "LOADING\nTRAINING AREA"},
      {1144, 1, "Find weapons.\n\nKill creatures!\n\nGet more points than other players."},
      {1692, 0, "Rakiplere saldirarak sahibini korur \n\n Hiz: %AAA% Hasar: %BBB%"},
      {1302, 1, "Dag Deviren"},
      {1499, 1, "German Shepperd"},
      {1107, 1, "Deneral ability bonuses\napply to all characters"},
      {556, 1, "Dark Mage"},
      {756, 1, "Evil Mage"},
      {1850, 1, "LEVEL %AAA%"},
  };
  for (const PhraseCase& c : cases) EXPECT_EQ(t.Metin(c.row, c.lang), c.text) << "row " << c.row;
  // A line feed is one character of the text.
  EXPECT_EQ(game::KarakterSayisi(t.Metin(1012, 1)), 21u);

  // Both languages carry the same placeholders.
  for (int row : {452, 464, 912, 923, 1109, 1186, 1187, 1692, 1704, 1850})
    for (const char* ph : {"%AAA%", "%BBB%"})
      EXPECT_EQ(t.Metin(row, 0).find(ph) == std::string::npos, t.Metin(row, 1).find(ph) == std::string::npos)
          << row << " " << ph;
  // Turkish is written without its own letters.
  for (int row = 0; row < 2000; ++row)
    for (char ch : t.Metin(row, 0)) ASSERT_LT(static_cast<unsigned char>(ch), 0x80u) << "row " << row;
}

TEST_F(MenuTextTest, PlaceholdersAreFilledByTheReader) {
  LoadMenu();
  Frames(1);
  const IfadeTablosu& t = *ArayuzYonetim::ifadeler;
  using game::YerTutucuDoldur;
  // A kill quest of creature kind 19 names row 570.
  EXPECT_EQ(YerTutucuDoldur(YerTutucuDoldur(t.Metin(464, 1), "%AAA%", "5"), "%BBB%", t.Metin(551 + 19, 1)),
            "Eliminate 5 of Werewolf.");
  // The boss line: the wrapped boss name first, then the day count.
  const std::string boss = "<color=#FFDC30>" + t.Metin(1300 + 1, 1) + "</color>";
  EXPECT_EQ(YerTutucuDoldur(YerTutucuDoldur(t.Metin(1187, 1), "%BBB%", boss), "%AAA%", "10"),
            "Survive for 10 days and fight with <color=#FFDC30>Giant Dwarf</color>!");
  EXPECT_EQ(YerTutucuDoldur(t.Metin(1850, 0), "%AAA%", "7"), "SEVIYE 7");
  EXPECT_EQ(YerTutucuDoldur(t.Metin(1850, 1), "%AAA%", "7"), "LEVEL 7");
  // Nothing to replace: unchanged.
  EXPECT_EQ(YerTutucuDoldur(t.Metin(0, 1), "%AAA%", "7"), "Damage Increase");
  EXPECT_EQ(YerTutucuDoldur(t.Metin(1704, 1), "%BBB%", "7"), "Increases running speed by %AAA%.");
}

TEST_F(MenuTextTest, BlankUnlistedAndOutOfTableCellsReadEmpty) {
  LoadMenu();
  Frames(1);
  const IfadeTablosu& t = *ArayuzYonetim::ifadeler;
  for (int row : {70, 75, 125, 134, 858, 1508, 1693, 1716}) {
    EXPECT_TRUE(t.Dolu(row, 0) && t.Dolu(row, 1)) << row;
    EXPECT_EQ(t.Metin(row, 0), "") << row;
  }
  for (int row : {20, 150, 1999}) EXPECT_FALSE(t.Dolu(row, 0)) << row;
  EXPECT_FALSE(t.Dolu(0, 2));
  for (auto [row, lang] : std::vector<std::pair<int, int>>{{-1, 0}, {2000, 1}, {1009, 6}, {1009, -1}, {1 << 30, 0}})
    EXPECT_EQ(t.Metin(row, lang), "") << row << "," << lang;
}

TEST_F(MenuTextTest, NicknameTableFillsAndDrawsTurnTurkishLettersPlain) {
  ArayuzYonetim& menu = LoadMenu();
  for (const auto& n : menu.fakeNickler) EXPECT_TRUE(n.empty());
  menu.FakeNickleriAta();
  const std::set<std::string> codes = {"tr", "us", "se", "it", "no", "cn", "in", "es",
                                       "pt", "ca", "dk", "fr", "de", "az", "eg"};
  ASSERT_EQ(menu.fakeNickler.size(), 1531u);
  ASSERT_EQ(menu.fakeUlkeler.size(), 1531u);
  int turkishLetters = 0;
  for (std::size_t i = 0; i < 1531; ++i) {
    const std::string& nick = menu.fakeNickler[i];
    ASSERT_FALSE(nick.empty()) << i;
    ASSERT_TRUE(codes.count(menu.fakeUlkeler[i])) << i;
    const std::string drawn = ArayuzYonetim::KarakterDonustur(nick);
    // The draw keeps the characters it does not replace: Chinese names stay Chinese.
    EXPECT_EQ(game::KarakterSayisi(drawn), game::KarakterSayisi(nick)) << i;
    for (const char* letter : {"\u0130", "\u00D6", "\u015E"}) {
      if (nick.find(letter) != std::string::npos) ++turkishLetters;
      EXPECT_EQ(drawn.find(letter), std::string::npos) << i;
    }
    if (menu.fakeUlkeler[i] == "cn") {
      EXPECT_EQ(drawn, nick) << i;
    }
    // Every code has its own flag, never the fallback.
    EXPECT_EQ(menu.BayrakDondur(menu.fakeUlkeler[i]).name(), menu.fakeUlkeler[i]);
  }
  EXPECT_GE(turkishLetters, 9);
  // Filling again writes the same content.
  const auto before = menu.fakeNickler;
  menu.FakeNickleriAta();
  EXPECT_EQ(menu.fakeNickler, before);
}

}  // namespace
