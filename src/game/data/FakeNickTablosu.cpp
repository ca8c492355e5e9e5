/*
 * Parses the nickname file into two parallel lists and hands out one shared copy, loaded on first
 * use.
 */
#include "game/data/FakeNickTablosu.h"

#include "platform/core/Log.h"
#include "platform/data/Assets.h"

namespace game {

FakeNickTablosu FakeNickDosyasiniCoz(std::string_view metin, std::vector<std::string>* hatalar) {
  FakeNickTablosu t;
  // Both lists get their full size first, so a short or damaged file leaves empty strings and not
  // missing entries.
  t.nickler.resize(FakeNickTablosu::kBoyut);
  t.ulkeler.resize(FakeNickTablosu::kBoyut);
  auto hata = [&](std::size_t i, const char* neden) {
    if (hatalar) hatalar->push_back("line " + std::to_string(i + 1) + ": " + neden);
  };
  std::size_t bas = 0;
  std::size_t i = 0;
  for (; i < FakeNickTablosu::kBoyut && bas < metin.size(); ++i) {
    std::size_t son = metin.find('\n', bas);
    if (son == std::string_view::npos) son = metin.size();
    std::string_view satir = metin.substr(bas, son - bas);
    bas = son + 1;
    if (!satir.empty() && satir.back() == '\r') satir.remove_suffix(1);
    const std::size_t tab = satir.find('\t');
    // Refuses a line without a tab, with an empty code or with an empty nickname. A second tab
    // would stay in the nickname.
    if (tab == std::string_view::npos || tab == 0 || tab + 1 == satir.size()) {
      hata(i, "expected <code>\\t<nickname>");
      continue;
    }
    t.ulkeler[i] = std::string(satir.substr(0, tab));
    t.nickler[i] = std::string(satir.substr(tab + 1));
  }
  if (i < FakeNickTablosu::kBoyut && hatalar)
    hatalar->push_back("only " + std::to_string(i) + " of " + std::to_string(FakeNickTablosu::kBoyut) + " lines");
  return t;
}

const FakeNickTablosu& FakeNickTablosunuAl() {
  static const FakeNickTablosu tablo = [] {
    std::string neden;
    auto metin = plat::ReadAssetText(FakeNickTablosu::kVeriDosyasi, &neden);
    if (!metin) {
      plat::LogError("nickname table: " + neden);
      // Parsing empty text yields a table of the full size with empty pairs.
      return FakeNickDosyasiniCoz("", nullptr);
    }
    std::vector<std::string> hatalar;
    auto t = FakeNickDosyasiniCoz(*metin, &hatalar);
    for (const auto& h : hatalar) plat::LogWarning(std::string("nickname table: ") + h);
    return t;
  }();
  return tablo;
}

}  // namespace game
