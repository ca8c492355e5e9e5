#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The built-in table of rival nicknames and their country codes, shipped as a data file of
// `<code>\t<nickname>` lines (UTF-8), line i holding pair i.
struct FakeNickTablosu {
  static constexpr std::size_t kBoyut = 1531;
  static constexpr const char* kVeriDosyasi = "data/nicknames.tsv";

  std::vector<std::string> nickler;  // kBoyut entries
  std::vector<std::string> ulkeler;  // kBoyut entries
};

// Parses the data file's text into a table of exactly kBoyut pairs. A missing or malformed line
// leaves its pair empty (and is described in `hatalar`); lines past the last pair are ignored.
FakeNickTablosu FakeNickDosyasiniCoz(std::string_view metin, std::vector<std::string>* hatalar);

// The shipped table, read from the assets once per process. If the file cannot be read every
// pair is empty.
const FakeNickTablosu& FakeNickTablosunuAl();

}  // namespace game
