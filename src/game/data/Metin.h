#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text helpers for the UTF-8 texts the game shows (phrases, nicknames). Lengths are counted in
// characters (code points), never in bytes.
namespace game {

// Number of characters of a UTF-8 text. A byte that does not belong to a well-formed sequence
// counts as one character, so a damaged text still has a finite, sensible length.
std::size_t KarakterSayisi(std::string_view metin);

// The text with the twelve Turkish letters Ş Ö ı ö ş ç Ç ğ Ğ ü Ü İ replaced by S O i o s c C g G u U I;
// every other character, and any byte that is not valid UTF-8, is kept as it is.
std::string TurkceHarfleriSadelestir(std::string_view metin);

// Every occurrence of `yerTutucu` (such as "%AAA%") replaced by `deger`. A text without it comes
// back unchanged.
std::string YerTutucuDoldur(std::string_view metin, std::string_view yerTutucu, std::string_view deger);

}  // namespace game
