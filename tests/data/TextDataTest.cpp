// The game's text helpers and the readers of its data files: characters are counted as code
// points, Turkish letters turn plain, the skill text and the phrase and nickname files are read
// without trusting what they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/FakeNickTablosu.h"
#include "game/data/GenelYetenekler.h"
#include "game/data/IfadeTablosu.h"
#include "game/data/Metin.h"
#include "game/menu/ArayuzYonetim.h"

namespace {

// Feeds small hand-written inputs, good and broken, to the text functions and compares exact
// results. The reader tests share one pattern: damaged input still yields a usable result, and the
// damage shows separately, as a false return or as entries in a problems list. The last test also
// loads the real nickname table, so it depends on shipped data as well as on code.
struct Conversion {
  const char* in;
  const char* out;
};

TEST(TextHelpersTest, TurkishLettersBecomePlainLatinAndNothingElseChanges) {
  const Conversion cases[] = {
      {"\u015E\u00FCkr\u00FC \u00D6zt\u00FCrk", "Sukru Ozturk"},
      {"\u0130\u011EDIR \u0131\u011Fd\u0131r", "IGDIR igdir"},
      {"\u00E7\u00C7\u011F\u011E\u00FC\u00DC\u00F6\u00D6\u015F\u015E\u0131\u0130", "cCgGuUoOsSiI"},
      {"Kara_Kurt.34", "Kara_Kurt.34"},
      // Not Turkish: accented Latin and Chinese stay as they are.
      {"Ren\u00E9e \u00EBl", "Ren\u00E9e \u00EBl"},
      {"\u9F99\u738B88", "\u9F99\u738B88"},
      {"", ""},
      // Bytes that are not UTF-8 pass through untouched, next to a letter that is replaced.
      {"a\xFF\xC5\x9E\xC5", "a\xFFS\xC5"},
  };
  for (const Conversion& c : cases) {
    // Both functions must agree on each case, so a changed letter mapping has to reach the two of
    // them.
    EXPECT_EQ(game::ArayuzYonetim::KarakterDonustur(c.in), c.out) << c.in;
    EXPECT_EQ(game::TurkceHarfleriSadelestir(c.in), c.out) << c.in;
  }
}

TEST(TextHelpersTest, LengthsCountCharactersNotBytes) {
  EXPECT_EQ(game::KarakterSayisi(""), 0u);
  EXPECT_EQ(game::KarakterSayisi("abc"), 3u);
  EXPECT_EQ(game::KarakterSayisi("\u015E\u00D6\u0130"), 3u);  // six bytes
  EXPECT_EQ(game::KarakterSayisi("\u9F99\u738B"), 2u);        // six bytes
  EXPECT_EQ(game::KarakterSayisi("a\nb"), 3u);
  // Four bytes plus one make two characters; counting UTF-16 units would give three.
  EXPECT_EQ(game::KarakterSayisi("\U0001F600x"), 2u);
  // A broken sequence counts byte by byte rather than swallowing what follows.
  EXPECT_EQ(game::KarakterSayisi("\xE6\x9Fx"), 3u);
  EXPECT_EQ(game::KarakterSayisi("\xC0\x80"), 2u);  // overlong
}

TEST(TextHelpersTest, PlaceholderFillingReplacesEveryOccurrence) {
  EXPECT_EQ(game::YerTutucuDoldur("%AAA%/%AAA%", "%AAA%", "12"), "12/12");
  EXPECT_EQ(game::YerTutucuDoldur("no mark", "%AAA%", "12"), "no mark");
  // The inserted value contains the mark itself, so filled text must not be searched again.
  EXPECT_EQ(game::YerTutucuDoldur("%AAA%", "%AAA%", "%AAA%"), "%AAA%");
  EXPECT_EQ(game::YerTutucuDoldur("x%AAA", "%AAA%", "1"), "x%AAA");
}

TEST(GeneralSkillTextTest, RoundTripAndDamagedTexts) {
  game::GenelYetenekSeviyeleri levels{};
  for (int i = 0; i < 16; ++i) levels[static_cast<std::size_t>(i)] = i * 3;
  const std::string text = game::GenelYetenekleriYaz(levels);
  EXPECT_EQ(text, "0:3:6:9:12:15:18:21:24:27:30:33:36:39:42:45");
  game::GenelYetenekSeviyeleri back{};
  EXPECT_TRUE(game::GenelYetenekleriCoz(text, back));
  EXPECT_EQ(back, levels);
  // Before this call back holds 0 to 45, so the check below also proves that parsing overwrites
  // old levels.
  EXPECT_TRUE(game::GenelYetenekleriCoz(game::kYeniGenelYeteneklerString, back));
  EXPECT_EQ(back, game::GenelYetenekSeviyeleri{});

  struct Damaged {
    std::string text;
    game::GenelYetenekSeviyeleri levels;
  };
  std::string longText = "7";
  for (int i = 0; i < 200; ++i) longText += ":7";
  game::GenelYetenekSeviyeleri sevens;
  sevens.fill(7);
  // The levels are what must be read even though the parse returns false; those not listed are
  // zero. Of 201 sevens, sixteen fill the slots. A field that is not wholly a fitting integer
  // gives 0, as 1.5 and the twenty-digit number do, while -5 is kept. The last text needs its
  // explicit length to keep the NUL, and the split literal stops the digit after it from joining
  // the octal escape.
  const std::vector<Damaged> damaged = {
      {"4:4", {4, 4}},
      {longText, sevens},
      {"1.5:2e3:0x10:--1", {}},
      {"99999999999999999999:-5", {0, -5}},
      {std::string("3\0" "3", 3) + ":2", {0, 2}},
  };
  for (const Damaged& d : damaged) {
    game::GenelYetenekSeviyeleri out{};
    EXPECT_FALSE(game::GenelYetenekleriCoz(d.text, out)) << d.text;
    EXPECT_EQ(out, d.levels) << d.text;
  }
}

TEST(PhraseFileTest, MalformedLinesAreSkippedAndReported) {
  const std::string file =
      "5\tBes\tFive\n"
      "6\ttwo\\nlines\ta\\\\b\\tc\r\n"
      "\n"
      "2000\tTrop\tToo far\n"
      "-1\tEksi\tMinus\n"
      "x7\tHarf\tLetter\n"
      "8\tonly two\n"
      "9\ta\tb\tc\n"
      "10\tbad \\q\tescape\n"
      "11\t\t\n"
      "12\tSon\tLast";
  std::vector<std::string> problems;
  const auto rows = game::IfadeDosyasiniCoz(file, &problems);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].satir, 5);
  EXPECT_EQ(rows[1].turkce, "two\nlines");
  EXPECT_EQ(rows[1].ingilizce, "a\\b\tc");
  EXPECT_EQ(rows[2].satir, 11);
  EXPECT_EQ(rows[2].turkce, "");
  EXPECT_EQ(rows[3].ingilizce, "Last");
  EXPECT_EQ(problems.size(), 6u);
}

TEST(PhraseFileTest, TableIgnoresWritesOutsideAndReadsThemEmpty) {
  // Valid indexes are 0 to 9 and 0 to 1, so the writes at 10, 2 and -1 each fall just outside.
  game::IfadeTablosu t(10, 2);
  t.Yaz(3, 1, "three");
  t.Yaz(10, 0, "out");
  t.Yaz(3, 2, "out");
  t.Yaz(-1, 0, "out");
  EXPECT_EQ(t.Metin(3, 1), "three");
  EXPECT_TRUE(t.Dolu(3, 1));
  EXPECT_FALSE(t.Dolu(3, 0));
  EXPECT_EQ(t.Metin(10, 0), "");
  EXPECT_EQ(t.Metin(3, 2), "");
  EXPECT_EQ(game::GecerliDilNo(-4), 0);
  EXPECT_EQ(game::GecerliDilNo(1), 1);
  EXPECT_EQ(game::GecerliDilNo(9), 1);
}

TEST(NicknameFileTest, ShortOrBrokenFileStillGivesAFullSizedTable) {
  std::vector<std::string> problems;
  const auto t = game::FakeNickDosyasiniCoz("tr\tAli\nbroken line\r\nus\tBob\r\n\tNoCode\n", &problems);
  ASSERT_EQ(t.nickler.size(), 1531u);
  ASSERT_EQ(t.ulkeler.size(), 1531u);
  // A bad line leaves its slot empty instead of closing the gap, so Bob stays at index 2.
  EXPECT_EQ(t.nickler[0], "Ali");
  EXPECT_EQ(t.nickler[1], "");
  EXPECT_EQ(t.nickler[2], "Bob");
  EXPECT_EQ(t.ulkeler[2], "us");
  EXPECT_EQ(t.nickler[3], "");
  EXPECT_EQ(problems.size(), 3u);  // two bad lines and the missing rest

  const auto shipped = game::FakeNickTablosunuAl();
  EXPECT_EQ(shipped.nickler.size(), 1531u);
  for (std::size_t i = 0; i < shipped.nickler.size(); ++i) ASSERT_FALSE(shipped.nickler[i].empty()) << i;
}

}  // namespace
