#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace plat {

// A stretch of text on one line with one colour. Runs without their own colour take the label's.
struct TextRun {
  std::string text;
  int line = 0;
  bool hasColor = false;
  glm::vec4 color{1.f};
};

struct ParsedText {
  std::vector<TextRun> runs;
  int lineCount = 1;
  void Clear() {
    runs.clear();
    lineCount = 1;
  }
};

// Splits a label's text into lines (at line feeds) and colour runs. With markup on, colour tags
// are interpreted: "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<color=name>" (optionally quoted), each
// closed by "</color>"; tags nest. A tag that does not parse, or a closing tag with nothing open,
// stays in the text as typed; a tag left open colours the rest of the text. With markup off
// (text a player or the server supplied) everything is literal.
void ParseRichText(std::string_view text, bool richText, ParsedText& out);

// The text as it reads on screen: the runs joined, lines separated by line feeds.
std::string VisibleText(const ParsedText& parsed);

// "#RRGGBB", "#RRGGBBAA" or one of the colour names labels know (red, green, blue, white, black,
// yellow, cyan, magenta, grey, orange, ...). False and `out` untouched for anything else.
bool ParseMarkupColor(std::string_view value, glm::vec4& out);

// UTF-8 text measured in code points. A byte that does not start a well-formed sequence counts
// as one code point of its own, so broken text from outside never makes these loop or overrun.
std::size_t Utf8Length(std::string_view s);
// The longest prefix of `s` holding at most `codePoints` code points, never cutting one in two.
std::string_view Utf8Prefix(std::string_view s, std::size_t codePoints);
// `s` without its last code point.
std::string_view Utf8DropLast(std::string_view s);

}  // namespace plat
