/*
 * Works on UTF-8 text held as bytes: it counts characters, swaps Turkish letters for plain Latin
 * ones and fills placeholders. Counting and swapping walk the text through one shared decoder,
 * which gives the byte length of the sequence at a position, or 0 for a bad one. On 0 both step
 * over a single byte, so the walk ends on damaged text too. Placeholder filling compares bytes and
 * needs no decoding.
 */
#include "game/data/Metin.h"

#include <array>
#include <cstdint>
#include <utility>

namespace game {
namespace {

// Length of the well-formed UTF-8 sequence that starts at s[i], or 0 when there is none.
std::size_t SiraUzunlugu(std::string_view s, std::size_t i, char32_t* kod) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    *kod = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    // The range starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms.
    n = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    c = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // For the bytes C5 9F, c starts as 5 and becomes 5 x 64 + 0x1F = 0x15F, the letter ş.
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
    return 0;
  *kod = c;
  return n;
}

constexpr std::array<std::pair<char32_t, char>, 12> kTurkceHarfler{{
    {U'\u015E', 'S'}, {U'\u00D6', 'O'}, {U'\u0131', 'i'}, {U'\u00F6', 'o'},
    {U'\u015F', 's'}, {U'\u00E7', 'c'}, {U'\u00C7', 'C'}, {U'\u011F', 'g'},
    {U'\u011E', 'G'}, {U'\u00FC', 'u'}, {U'\u00DC', 'U'}, {U'\u0130', 'I'},
}};

}  // namespace

std::size_t KarakterSayisi(std::string_view metin) {
  std::size_t sayi = 0;
  for (std::size_t i = 0; i < metin.size(); ++sayi) {
    char32_t kod = 0;
    const std::size_t n = SiraUzunlugu(metin, i, &kod);
    i += n ? n : 1;
  }
  return sayi;
}

std::string TurkceHarfleriSadelestir(std::string_view metin) {
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size();) {
    char32_t kod = 0;
    const std::size_t n = SiraUzunlugu(metin, i, &kod);
    if (n == 0) {
      sonuc.push_back(metin[i++]);
      continue;
    }
    char yerine = 0;
    for (const auto& [harf, sade] : kTurkceHarfler)
      if (harf == kod) yerine = sade;
    if (yerine)
      sonuc.push_back(yerine);
    else
      sonuc.append(metin.substr(i, n));
    i += n;
  }
  return sonuc;
}

std::string YerTutucuDoldur(std::string_view metin, std::string_view yerTutucu, std::string_view deger) {
  // An empty placeholder would be found again and again without moving bas, so the loop would not
  // end.
  if (yerTutucu.empty()) return std::string(metin);
  std::string sonuc;
  sonuc.reserve(metin.size());
  std::size_t bas = 0;
  for (std::size_t p = metin.find(yerTutucu); p != std::string_view::npos; p = metin.find(yerTutucu, bas)) {
    sonuc.append(metin.substr(bas, p - bas));
    sonuc.append(deger);
    // The search goes on behind the placeholder in the source text, so a value that contains the
    // placeholder is not expanded again.
    bas = p + yerTutucu.size();
  }
  sonuc.append(metin.substr(bas));
  return sonuc;
}

}  // namespace game
