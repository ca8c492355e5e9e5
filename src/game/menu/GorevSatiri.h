#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One quest of a quest line: seven whole numbers.
struct GorevGirdisi {
  int gorevNo = 0;      // quest type 0 to 18
  int hedef = 1;        // events needed, at least 1
  int gorevAltNum = 0;  // type 6: the creature kind to kill (0 to 46); 0 otherwise
  int odulTuru = 0;     // 0 gold, 1 normal chest, 2 epic chest, 3 titan chest
  int odulMiktari = 0;  // gold for reward type 0
  int ilerleme = 0;     // events counted, 0 to hedef
  int alindi = 0;       // 1 once the reward was taken

  bool Tamamlandi() const { return ilerleme >= hedef; }
  bool operator==(const GorevGirdisi&) const = default;
};

// A daily or weekly quest line: four quests joined by ';', each seven fields joined by ':'
// ("5:52:0:0:150:0:0;9:4:0:0:150:0:0;6:3:17:0:150:0:0;8:2:0:0:150:0:0"). Every reader and writer
// of a line goes through this record, so a line that does not hold four sound quests is never
// read as one and never written.
struct GorevSatiri {
  static constexpr int kGirdiSayisi = 4;
  static constexpr int kAlanSayisi = 7;
  static constexpr int kEnBuyukTur = 18;
  static constexpr int kEnBuyukYaratikNo = 46;

  std::array<GorevGirdisi, kGirdiSayisi> girdiler{};

  // The line, or nothing unless it is exactly four entries of seven plain decimal fields (digits
  // only) that each make a sound quest (see Gecerli).
  static std::optional<GorevSatiri> Coz(std::string_view metin);
  // The quest holds together: a known type, a target of at least 1, progress within it, a
  // known reward type, a claimed flag of 0 or 1, a creature kind that exists.
  static bool Gecerli(const GorevGirdisi& g);
  std::string Yaz() const;

  bool HepsiTamamlandi() const;
  // The first quest of type `gorevNo` that passes `uygun`, or null.
  template <class F>
  GorevGirdisi* Bul(int gorevNo, F&& uygun) {
    for (auto& g : girdiler)
      if (g.gorevNo == gorevNo && uygun(g)) return &g;
    return nullptr;
  }
  bool operator==(const GorevSatiri&) const = default;
};

}  // namespace game
