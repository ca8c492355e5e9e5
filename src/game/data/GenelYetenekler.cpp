/*
 * Converts the general skill levels between their stored text and an array, reading on past
 * damaged parts.
 */
#include "game/data/GenelYetenekler.h"

#include <charconv>

namespace game {
namespace {

bool TamSayiOku(std::string_view s, int& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  // std::from_chars does not accept a leading plus, so it is removed here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check refuses leftovers such as "12x"; a number too large for int comes back as an
  // error code.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

}  // namespace

bool GenelYetenekleriCoz(std::string_view metin, GenelYetenekSeviyeleri& seviyeler) {
  bool duzgun = true;
  int i = 0;
  std::size_t bas = 0;
  // The body runs at least once, so empty text counts as one bad part and sets entry 0 to 0.
  while (true) {
    const std::size_t son = metin.find(':', bas);
    const std::string_view parca = metin.substr(bas, son == std::string_view::npos ? std::string_view::npos : son - bas);
    if (i < kGenelYetenekSayisi) {
      int v = 0;
      if (!TamSayiOku(parca, v)) duzgun = false;
      seviyeler[static_cast<std::size_t>(i)] = v;
    } else {
      duzgun = false;
    }
    ++i;
    if (son == std::string_view::npos) break;
    bas = son + 1;
  }
  // "1:2" ends with i = 2, which leaves entries 2 to 15 alone and returns false.
  return duzgun && i == kGenelYetenekSayisi;
}

std::string GenelYetenekleriYaz(const GenelYetenekSeviyeleri& seviyeler) {
  std::string s;
  for (int i = 0; i < kGenelYetenekSayisi; ++i) {
    if (i) s.push_back(':');
    s += std::to_string(seviyeler[static_cast<std::size_t>(i)]);
  }
  return s;
}

}  // namespace game
