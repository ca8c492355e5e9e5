/*
 * Reads and writes a quest line as text. Coz cuts the text into entries and those into fields with
 * Ayir, turns each field into a number with AlanOku and checks every finished entry with Gecerli.
 * The first failure rejects the whole line, so a caller gets four sound quests or nothing.
 */
#include "game/menu/GorevSatiri.h"

#include <charconv>

namespace game {

namespace {

// A field of digits only that fits an int.
bool AlanOku(std::string_view alan, int& out) {
  if (alan.empty()) return false;
  // from_chars would accept a minus sign, so "-1" has to be stopped here; "9999999999" passes this
  // loop and fails below as too large for an int.
  for (char c : alan)
    if (c < '0' || c > '9') return false;
  auto [son, hata] = std::from_chars(alan.data(), alan.data() + alan.size(), out, 10);
  return hata == std::errc() && son == alan.data() + alan.size();
}

// Splits off the text up to the next `ayrac` (or the end).
std::string_view Ayir(std::string_view& kalan, char ayrac, bool& sonuncu) {
  const std::size_t i = kalan.find(ayrac);
  // sonuncu tells a finished text from one that ends in a separator: "a" gives "a" as the last
  // part, while "a;" gives "a" as not the last and then an empty last part.
  sonuncu = i == std::string_view::npos;
  std::string_view parca = kalan.substr(0, i);
  kalan = sonuncu ? std::string_view() : kalan.substr(i + 1);
  return parca;
}

}  // namespace

bool GorevSatiri::Gecerli(const GorevGirdisi& g) {
  return g.gorevNo >= 0 && g.gorevNo <= kEnBuyukTur && g.hedef >= 1 && g.ilerleme >= 0 && g.ilerleme <= g.hedef &&
         g.odulTuru >= 0 && g.odulTuru <= 3 && g.odulMiktari >= 0 && (g.alindi == 0 || g.alindi == 1) &&
         g.gorevAltNum >= 0 && g.gorevAltNum <= kEnBuyukYaratikNo;
}

std::optional<GorevSatiri> GorevSatiri::Coz(std::string_view metin) {
  GorevSatiri satir;
  std::string_view kalan = metin;
  bool sonGirdi = false;
  for (int i = 0; i < kGirdiSayisi; ++i) {
    if (sonGirdi) return std::nullopt;  // fewer than four entries
    std::string_view girdi = Ayir(kalan, ';', sonGirdi);
    int alanlar[kAlanSayisi];
    bool sonAlan = false;
    for (int k = 0; k < kAlanSayisi; ++k) {
      if (sonAlan) return std::nullopt;
      if (!AlanOku(Ayir(girdi, ':', sonAlan), alanlar[k])) return std::nullopt;
    }
    if (!sonAlan) return std::nullopt;  // an eighth field
    GorevGirdisi& g = satir.girdiler[static_cast<std::size_t>(i)];
    // Text order equals member order, and Yaz relies on the same order: "6:3:17:0:150:0:0" is type
    // 6, target 3, creature 17, reward type 0, 150 gold, no progress, not taken.
    g = {alanlar[0], alanlar[1], alanlar[2], alanlar[3], alanlar[4], alanlar[5], alanlar[6]};
    if (!Gecerli(g)) return std::nullopt;
  }
  if (!sonGirdi) return std::nullopt;  // a fifth entry, or a ';' after the fourth
  return satir;
}

std::string GorevSatiri::Yaz() const {
  std::string metin;
  for (std::size_t i = 0; i < girdiler.size(); ++i) {
    const GorevGirdisi& g = girdiler[i];
    if (i > 0) metin += ';';
    const int alanlar[kAlanSayisi] = {g.gorevNo, g.hedef, g.gorevAltNum, g.odulTuru, g.odulMiktari, g.ilerleme, g.alindi};
    for (int k = 0; k < kAlanSayisi; ++k) {
      if (k > 0) metin += ':';
      metin += std::to_string(alanlar[k]);
    }
  }
  return metin;
}

// Looks at progress alone; whether the rewards were taken plays no part.
bool GorevSatiri::HepsiTamamlandi() const {
  for (const auto& g : girdiler)
    if (!g.Tamamlandi()) return false;
  return true;
}

}  // namespace game
