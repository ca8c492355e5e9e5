/*
 * Splits label text into runs of one line and one colour, and measures and cuts UTF-8 text by code
 * point. ParseRichText scans for colour tags and hands the literal text between them to Builder,
 * which breaks it at line feeds and joins neighbouring pieces that look alike. VisibleText goes
 * the other way and rebuilds plain text from the runs. The Utf8 functions all step with
 * SequenceLength, so they agree on where a character ends.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cctype>

namespace plat {
namespace {

// Bytes in the code point starting at s[i] (1 for a malformed one).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  if (b >= 0xC2 && b <= 0xDF)
    n = 2;
  else if (b >= 0xE0 && b <= 0xEF)
    n = 3;
  else if (b >= 0xF0 && b <= 0xF4)
    n = 4;
  // A sequence cut off by the end or lacking a continuation byte counts as one byte, so the result
  // is never 0 and loops stepping by it always advance.
  if (n == 1 || i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  unsigned rgb;
};

// The names label markup accepts.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00ffff},     {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},     {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},  {"magenta", 0xff00ff},
    {"maroon", 0x800000},   {"navy", 0x000080},   {"olive", 0x808000},  {"orange", 0xffa500},
    {"purple", 0x800080},   {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

class Builder {
 public:
  explicit Builder(ParsedText& out) : out_(out) {}

  void Append(std::string_view piece, const glm::vec4* color) {
    for (std::size_t i = 0; i < piece.size();) {
      std::size_t nl = piece.find('\n', i);
      std::string_view part = piece.substr(i, nl == std::string_view::npos ? std::string_view::npos : nl - i);
      if (!part.empty()) AppendOnLine(part, color);
      if (nl == std::string_view::npos) break;
      // Lines count from 0, so text with one line feed ends with a lineCount of 2, even if nothing
      // follows the feed.
      ++line_;
      out_.lineCount = line_ + 1;
      i = nl + 1;
    }
  }

 private:
  void AppendOnLine(std::string_view part, const glm::vec4* color) {
    if (!out_.runs.empty()) {
      TextRun& last = out_.runs.back();
      // Joining keeps an empty colour tag pair from splitting the text: one between "a" and "b"
      // leaves a single run, "ab".
      bool same = last.line == line_ && last.hasColor == (color != nullptr) && (!color || last.color == *color);
      if (same) {
        last.text.append(part);
        return;
      }
    }
    TextRun r;
    r.text.assign(part);
    r.line = line_;
    r.hasColor = color != nullptr;
    if (color) r.color = *color;
    out_.runs.push_back(std::move(r));
  }

  ParsedText& out_;
  int line_ = 0;
};

}  // namespace

bool ParseMarkupColor(std::string_view v, glm::vec4& out) {
  // The size check keeps a lone quote from matching itself.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return false;
    float c[4] = {0, 0, 0, 1};
    // Six digits leave alpha at 1, eight set it too: #ff8000 becomes 1, 128/255, 0, 1. Nothing
    // reaches out until every digit has passed.
    for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
      int hi = HexDigit(v[1 + 2 * k]), lo = HexDigit(v[2 + 2 * k]);
      if (hi < 0 || lo < 0) return false;
      c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  for (auto& n : kNamedColors)
    if (EqualsIgnoreCase(v, n.name)) {
      out = {static_cast<float>((n.rgb >> 16) & 0xff) / 255.f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.f,
             static_cast<float>(n.rgb & 0xff) / 255.f, 1.f};
      return true;
    }
  return false;
}

void ParseRichText(std::string_view text, bool richText, ParsedText& out) {
  out.Clear();
  Builder b(out);
  if (!richText) {
    b.Append(text, nullptr);
    return;
  }
  // Colours open at this point, innermost last. Labels rarely nest more than once or twice.
  std::vector<glm::vec4> stack;
  std::size_t literalStart = 0;
  auto flush = [&](std::size_t end) {
    // Uses the innermost open colour, so a tag must flush the text before it ahead of changing the
    // stack.
    if (end > literalStart) b.Append(text.substr(literalStart, end - literalStart), stack.empty() ? nullptr : &stack.back());
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    bool handled = false;
    glm::vec4 c;
    if (tag.size() > 6 && EqualsIgnoreCase(tag.substr(0, 6), "color=") && ParseMarkupColor(tag.substr(6), c)) {
      flush(i);
      stack.push_back(c);
      handled = true;
    } else if (EqualsIgnoreCase(tag, "/color") && !stack.empty()) {
      flush(i);
      stack.pop_back();
      handled = true;
    }
    // Other tags stay in the text, and the scan resumes at the next character, not past the
    // bracket, so a stray less-than sign does not hide a colour tag after it.
    if (handled) {
      literalStart = close + 1;
      i = close;
    }
  }
  flush(text.size());
}

std::string VisibleText(const ParsedText& parsed) {
  std::string s;
  int line = 0;
  for (auto& r : parsed.runs) {
    for (; line < r.line; ++line) s.push_back('\n');
    s += r.text;
  }
  // Trailing empty lines have no run, so lineCount supplies them.
  for (; line < parsed.lineCount - 1; ++line) s.push_back('\n');
  return s;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++n;
  return n;
}

std::string_view Utf8Prefix(std::string_view s, std::size_t codePoints) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < s.size() && n < codePoints; ++n) i += SequenceLength(s, i);
  return s.substr(0, i);
}

std::string_view Utf8DropLast(std::string_view s) {
  std::size_t i = 0, last = 0;
  while (i < s.size()) {
    // Remembers where the current character starts: "aé" is 3 bytes and leaves last at 1, so "a"
    // remains. Empty text stays empty.
    last = i;
    i += SequenceLength(s, i);
  }
  return s.substr(0, last);
}

}  // namespace plat
