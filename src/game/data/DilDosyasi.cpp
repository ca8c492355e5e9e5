/*
 * Fills the phrase table from its data file once the component starts, logging whatever could not
 * be read.
 */
#include "game/data/DilDosyasi.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"

namespace game {

DilDosyasi::DilDosyasi() : ifadeler(std::make_shared<IfadeTablosu>(IfadeTablosu::kSatirSayisi, kSutunSayisi)) {}

DilDosyasi::DilDosyasi(const DilDosyasi& o)
    : plat::Component(o), ifadeler(std::make_shared<IfadeTablosu>(IfadeTablosu::kSatirSayisi, kSutunSayisi)) {}

void DilDosyasi::Start() {
  std::string neden;
  auto metin = plat::ReadAssetText(kVeriDosyasi, &neden);
  // The table already exists with all its cells empty, so leaving here still gives readers
  // something valid to ask.
  if (!metin) {
    plat::LogError("phrase table: " + neden + "; every phrase reads empty");
    return;
  }
  std::vector<std::string> hatalar;
  auto satirlar = IfadeDosyasiniCoz(*metin, &hatalar);
  for (const auto& h : hatalar) plat::LogWarning(std::string("phrase table: ") + kVeriDosyasi + " " + h);
  // Ascending rows, Turkish before English within a row, whatever order the file lists them in.
  std::stable_sort(satirlar.begin(), satirlar.end(),
                   [](const IfadeSatiri& a, const IfadeSatiri& b) { return a.satir < b.satir; });
  // For a row listed twice the stable sort keeps file order, so the later line overwrites the
  // earlier one.
  for (auto& s : satirlar) {
    ifadeler->Yaz(s.satir, IfadeTablosu::kTurkce, std::move(s.turkce));
    ifadeler->Yaz(s.satir, IfadeTablosu::kIngilizce, std::move(s.ingilizce));
  }
}

}  // namespace game
