#pragma once
#include "game/data/IfadeTablosu.h"
#include "platform/core/Component.h"

namespace game {

// Holds the phrase table of the menu scene. The table exists, empty, from the moment the
// component does, so the menu controller can publish it while the scene wakes; it is filled
// from the phrase data file when the holder starts.
class DilDosyasi : public plat::Component {
  PLAT_COMPONENT(DilDosyasi)

 public:
  static constexpr int kSutunSayisi = 6;  // columns past the two languages stay unused
  static constexpr const char* kVeriDosyasi = "data/phrases.tsv";

  DilDosyasi();
  // A copy gets a table of its own: two holders never fill one table.
  DilDosyasi(const DilDosyasi& o);

  void Start() override;

  IfadeTablosuRef ifadeler;
};

}  // namespace game
