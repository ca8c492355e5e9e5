#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The phrase table: a phrase row and a language number (0 Turkish, 1 English) select one text.
// It is shared by reference: the menu's holder fills it, and the menu's class-wide field and the
// match's components keep the same table alive after the menu scene is gone.
class IfadeTablosu {
 public:
  static constexpr int kSatirSayisi = 2000;
  static constexpr int kTurkce = 0;
  static constexpr int kIngilizce = 1;

  IfadeTablosu(int satirSayisi, int sutunSayisi);

  int satirSayisi() const { return satirlar_; }
  int sutunSayisi() const { return sutunlar_; }

  // The text of phrase `satir` in language `dil`. A cell never written, or a row or language
  // outside the table, reads as the empty text.
  const std::string& Metin(int satir, int dil) const;
  // Whether the cell holds a text: blank rows of the table hold the empty text, rows never filled
  // hold none. Both read as "" through Metin.
  bool Dolu(int satir, int dil) const;
  // Outside the table the write is dropped.
  void Yaz(int satir, int dil, std::string metin);

 private:
  std::size_t Hucre(int satir, int dil) const;

  int satirlar_;
  int sutunlar_;
  std::vector<std::string> metinler_;
  std::vector<bool> dolu_;
};

using IfadeTablosuRef = std::shared_ptr<IfadeTablosu>;

// A language number as read from the store, made safe to index the table with: anything but 0
// or 1 (a damaged or hand-edited value) falls to the nearest of the two.
int GecerliDilNo(int okunan);

// One row of the phrase data file: `<row>\t<turkish>\t<english>`, with the escapes \n, \t and \\.
struct IfadeSatiri {
  int satir = 0;
  std::string turkce;
  std::string ingilizce;
};

// Reads the phrase data file. Lines that are not well formed (a row number outside the table, a
// missing column, an unknown escape) are skipped and described in `hatalar`; the rest are kept.
std::vector<IfadeSatiri> IfadeDosyasiniCoz(std::string_view metin, std::vector<std::string>* hatalar);

}  // namespace game
