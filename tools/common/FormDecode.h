#pragma once
// Decodes an application/x-www-form-urlencoded body the way a web server would, independently
// of the game's HTTP client, so what the game sent can be checked from the other side.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace formdecode {

using Fields = std::vector<std::pair<std::string, std::string>>;

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

inline std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += c;  // a malformed escape is kept as it came, so a comparison shows it
    }
  }
  return out;
}

// In the order they came: the order is part of what the game sends. A stray "&" shows up as an
// empty field.
inline Fields Decode(std::string_view body) {
  Fields out;
  if (body.empty()) return out;
  std::size_t pos = 0;
  while (true) {
    auto amp = body.find('&', pos);
    std::string_view part = body.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
    auto eq = part.find('=');
    if (eq == std::string_view::npos)
      out.emplace_back(Unescape(part), std::string());
    else
      out.emplace_back(Unescape(part.substr(0, eq)), Unescape(part.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    pos = amp + 1;
  }
  return out;
}

}  // namespace formdecode
