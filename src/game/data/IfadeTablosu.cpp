/*
 * Stores phrases in a flat grid of rows and languages and parses the text file they come from.
 * Every cell access goes through Hucre, which turns a bad position into an index past the end;
 * reads then give an empty string and writes do nothing. The parser only returns rows, so its
 * caller has to write them into a table.
 */
#include "game/data/IfadeTablosu.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

// Lives as long as the program, so Texts missing from the table can be returned by reference.
const std::string kBos;

// Decodes \n, \t and \\, which let a phrase hold characters that would otherwise split the file.
// An unknown escape or a lone backslash at the end fails, and out may then hold part of the text.
bool KacisCoz(std::string_view ham, std::string& out) {
  out.clear();
  out.reserve(ham.size());
  for (std::size_t i = 0; i < ham.size(); ++i) {
    const char c = ham[i];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (i + 1 >= ham.size()) return false;
    switch (ham[++i]) {
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case '\\': out.push_back('\\'); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

IfadeTablosu::IfadeTablosu(int satirSayisi, int sutunSayisi)
    : satirlar_(std::max(0, satirSayisi)), sutunlar_(std::max(0, sutunSayisi)) {
  const auto n = static_cast<std::size_t>(satirlar_) * static_cast<std::size_t>(sutunlar_);
  metinler_.resize(n);
  dolu_.resize(n, false);
}

std::size_t IfadeTablosu::Hucre(int satir, int dil) const {
  if (satir < 0 || satir >= satirlar_ || dil < 0 || dil >= sutunlar_) return metinler_.size();
  // Row by row: with 6 columns, row 3 and language 1 give cell 3 * 6 + 1 = 19.
  return static_cast<std::size_t>(satir) * static_cast<std::size_t>(sutunlar_) + static_cast<std::size_t>(dil);
}

const std::string& IfadeTablosu::Metin(int satir, int dil) const {
  const std::size_t h = Hucre(satir, dil);
  return h < metinler_.size() ? metinler_[h] : kBos;
}

bool IfadeTablosu::Dolu(int satir, int dil) const {
  const std::size_t h = Hucre(satir, dil);
  return h < dolu_.size() && dolu_[h];
}

void IfadeTablosu::Yaz(int satir, int dil, std::string metin) {
  const std::size_t h = Hucre(satir, dil);
  if (h >= metinler_.size()) return;
  metinler_[h] = std::move(metin);
  // Marked even when the text is empty, so Dolu can tell an empty phrase from one never written.
  dolu_[h] = true;
}

int GecerliDilNo(int okunan) { return std::clamp(okunan, IfadeTablosu::kTurkce, IfadeTablosu::kIngilizce); }

std::vector<IfadeSatiri> IfadeDosyasiniCoz(std::string_view metin, std::vector<std::string>* hatalar) {
  std::vector<IfadeSatiri> satirlar;
  auto hata = [&](int satirNo, const std::string& neden) {
    if (hatalar) hatalar->push_back("line " + std::to_string(satirNo) + ": " + neden);
  };
  int satirNo = 0;
  std::size_t bas = 0;
  while (bas < metin.size()) {
    std::size_t son = metin.find('\n', bas);
    if (son == std::string_view::npos) son = metin.size();
    std::string_view satir = metin.substr(bas, son - bas);
    bas = son + 1;
    // Counted before blank lines are skipped, so messages give the line's real place in the file.
    ++satirNo;
    if (!satir.empty() && satir.back() == '\r') satir.remove_suffix(1);
    if (satir.empty()) continue;

    const std::size_t t1 = satir.find('\t');
    // Without a first tab the npos is passed on, and the test below catches both cases; it also
    // refuses a third tab.
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : satir.find('\t', t1 + 1);
    if (t2 == std::string_view::npos || satir.find('\t', t2 + 1) != std::string_view::npos) {
      hata(satirNo, "expected three tab-separated columns");
      continue;
    }
    IfadeSatiri s;
    const std::string_view no = satir.substr(0, t1);
    const auto r = std::from_chars(no.data(), no.data() + no.size(), s.satir);
    if (r.ec != std::errc() || r.ptr != no.data() + no.size() || s.satir < 0 ||
        s.satir >= IfadeTablosu::kSatirSayisi) {
      hata(satirNo, "bad row number \"" + std::string(no) + "\"");
      continue;
    }
    // One bad escape drops the whole row, so neither language is stored without the other.
    if (!KacisCoz(satir.substr(t1 + 1, t2 - t1 - 1), s.turkce) || !KacisCoz(satir.substr(t2 + 1), s.ingilizce)) {
      hata(satirNo, "bad escape in row " + std::to_string(s.satir));
      continue;
    }
    satirlar.push_back(std::move(s));
  }
  return satirlar;
}

}  // namespace game
