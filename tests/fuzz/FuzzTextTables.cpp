// The phrase and nickname tables as read from their data files.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/data/FakeNickTablosu.h"
#include "game/data/IfadeTablosu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = fuzz::Bytes(data, size);
  std::vector<std::string> errors;
  // Each row returned must have an index from 0 to kSatirSayisi - 1, even when the text also
  // produced errors.
  for (const auto& row : game::IfadeDosyasiniCoz(text, &errors))
    if (row.satir < 0 || row.satir >= game::IfadeTablosu::kSatirSayisi) std::abort();
  errors.clear();
  const auto nicks = game::FakeNickDosyasiniCoz(text, &errors);
  // Both lists must have exactly kBoyut entries whatever the text holds, even for empty input.
  if (nicks.nickler.size() != game::FakeNickTablosu::kBoyut || nicks.ulkeler.size() != game::FakeNickTablosu::kBoyut)
    std::abort();
  return 0;
}
