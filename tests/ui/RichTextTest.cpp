/*
 * Feeds strings with colour tags, line feeds and damaged UTF-8 to the platform's text helpers and
 * compares the results with fixed answers. A table drives plat::ParseRichText directly, with
 * markup on or off for each row. The label test then reaches the parsed result through plat::Text,
 * where the label's own colour and alpha join in. The UTF-8 test needs neither parser nor label:
 * it gives plain byte strings to the counting and cutting functions.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace {
using plat::ParsedText;

struct Run {
  std::string text;
  int line;
  std::string color;  // "" for the label's own colour
};

// `lines` is kept apart from the runs because an empty line yields no run: "\n" expects no runs
// but two lines, and "" still counts as one line.
struct Case {
  const char* input;
  bool rich;
  std::vector<Run> runs;
  int lines;
};

// Expected colours go through plat::ParseMarkupColor, so the table holds readable strings. A
// string it rejects is recorded as a failure with its text, and the test carries on.
glm::vec4 Hex(const std::string& s) {
  glm::vec4 c(0.f);
  EXPECT_TRUE(plat::ParseMarkupColor(s, c)) << s;
  return c;
}

TEST(RichText, ColourTagsAndLineFeedsBecomeRuns) {
  const std::vector<Case> cases = {
      {"plain", true, {{"plain", 0, ""}}, 1},
      {"", true, {}, 1},
      {"a\nb", true, {{"a", 0, ""}, {"b", 1, ""}}, 2},
      {"\n", true, {}, 2},
      {"x<color=#FF0000>red</color>y", true, {{"x", 0, ""}, {"red", 0, "#FF0000"}, {"y", 0, ""}}, 1},
      {"<color=#60EC45>GO</color>\nnow", true, {{"GO", 0, "#60EC45"}, {"now", 1, ""}}, 2},
      {"<color=#00FF0080>half</color>", true, {{"half", 0, "#00FF0080"}}, 1},
      {"<color=green>g</color>", true, {{"g", 0, "#008000"}}, 1},
      {"<COLOR=\"Red\">q</color>", true, {{"q", 0, "#FF0000"}}, 1},
      {"<color=red>a<color=blue>b</color>c</color>", true,
       {{"a", 0, "#FF0000"}, {"b", 0, "#0000FF"}, {"c", 0, "#FF0000"}}, 1},
      {"<color=red>a\nb</color>", true, {{"a", 0, "#FF0000"}, {"b", 1, "#FF0000"}}, 2},
      {"<color=red>open to the end", true, {{"open to the end", 0, "#FF0000"}}, 1},
      // Not markup: shown as typed.
      {"<color=puce>x</color>", true, {{"<color=puce>x</color>", 0, ""}}, 1},
      {"<color=#GG0000>x", true, {{"<color=#GG0000>x", 0, ""}}, 1},
      {"<color=#FFF>x", true, {{"<color=#FFF>x", 0, ""}}, 1},
      {"</color>a", true, {{"</color>a", 0, ""}}, 1},
      {"a < b <b>c</b>", true, {{"a < b <b>c</b>", 0, ""}}, 1},
      {"<color=red", true, {{"<color=red", 0, ""}}, 1},
      // Markup off (a nickname, a server message): everything literal, line feeds still break.
      {"<color=red>Ali</color>\n2", false, {{"<color=red>Ali</color>", 0, ""}, {"2", 1, ""}}, 2},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.input);
    ParsedText p;
    plat::ParseRichText(tc.input, tc.rich, p);
    EXPECT_EQ(p.lineCount, tc.lines);
    // Must be an ASSERT: the loop below indexes both lists by p.runs.size(), so a longer result
    // would read past the expected runs. A mismatch leaves the whole test, so later table rows
    // don't run.
    ASSERT_EQ(p.runs.size(), tc.runs.size());
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
      EXPECT_EQ(p.runs[i].text, tc.runs[i].text);
      EXPECT_EQ(p.runs[i].line, tc.runs[i].line);
      EXPECT_EQ(p.runs[i].hasColor, !tc.runs[i].color.empty());
      if (!tc.runs[i].color.empty()) {
        EXPECT_EQ(p.runs[i].color, Hex(tc.runs[i].color));
      }
    }
  }
}

TEST(RichText, LabelsParseWithTheirOwnSettingAndColour) {
  plat::Text t;
  t.color = {1.f, 1.f, 1.f, 0.5f};
  t.SetText("Press <color=#FFDC30>Boss</color>\nnow");
  EXPECT_EQ(t.visibleText(), "Press Boss\nnow");
  ASSERT_EQ(t.parsed().runs.size(), 3u);
  EXPECT_EQ(t.RunColor(t.parsed().runs[0]), t.color);
  const glm::vec4 boss = t.RunColor(t.parsed().runs[1]);
  EXPECT_FLOAT_EQ(boss.r, 1.f);
  // The green byte of #FFDC30 is DC, which is 220, hence 220/255; the red byte FF gives 1.
  EXPECT_FLOAT_EQ(boss.g, 220.f / 255.f);
  EXPECT_FLOAT_EQ(boss.a, 0.5f) << "tags colour the text; the label's alpha still fades it";

  // The flag changes with no new SetText, so visibleText must follow its current value and not
  // text stripped earlier.
  t.supportRichText = false;
  EXPECT_EQ(t.visibleText(), "Press <color=#FFDC30>Boss</color>\nnow");
}

TEST(Utf8, CountsAndCutsByCodePoint) {
  EXPECT_EQ(plat::Utf8Length("Ağaç"), 4u);
  EXPECT_EQ(plat::Utf8Length("İstanbul"), 8u);
  EXPECT_EQ(plat::Utf8Length("\xF0\x9F\x98\x80!"), 2u);  // an emoji and a mark
  // The cut falls after three bytes, not two, because ğ takes two bytes; cutting by bytes would
  // split it.
  EXPECT_EQ(plat::Utf8Prefix("Ağaç", 2), "Ağ");
  EXPECT_EQ(plat::Utf8Prefix("Ağaç", 10), "Ağaç");
  EXPECT_EQ(plat::Utf8DropLast("Ağaç"), "Ağa");
  EXPECT_EQ(plat::Utf8DropLast(""), "");
  // Broken text from outside: each stray byte is a code point of its own, nothing overruns.
  EXPECT_EQ(plat::Utf8Length("\xff\xfe" "A"), 3u);
  EXPECT_EQ(plat::Utf8Length("a\xc4"), 2u);           // a sequence cut short
  // These are the first two bytes of a three-byte sequence. Without the third they count one by
  // one, giving 2.
  EXPECT_EQ(plat::Utf8Length("\xe2\x82"), 2u);
  // \xc4\x9f is a whole ğ and counts once, the stray \xff is the second code point, so a prefix of
  // 2 keeps all three bytes.
  EXPECT_EQ(plat::Utf8Prefix("\xc4\x9f\xff", 2), "\xc4\x9f\xff");
  EXPECT_EQ(plat::Utf8DropLast("a\xc4"), "a");
}

}  // namespace
