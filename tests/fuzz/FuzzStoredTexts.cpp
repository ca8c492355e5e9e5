// Texts the game keeps in the profile and reads back: the general skill levels and the inventory.
// Whatever the stored text holds, reading it gives sixteen levels, and those write and read back
// unchanged; the inventory reads as slots that each hold an item number or nothing, and those
// write and read back unchanged.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/data/GenelYetenekler.h"
#include "game/menu/EnvanterMetni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game::GenelYetenekSeviyeleri levels{};
  game::GenelYetenekleriCoz(fuzz::Bytes(data, size), levels);
  game::GenelYetenekSeviyeleri again{};
  if (!game::GenelYetenekleriCoz(game::GenelYetenekleriYaz(levels), again) || again != levels) std::abort();

  const std::vector<int> slots = game::EnvanterMetniniCoz(fuzz::Bytes(data, size));
  if (slots.empty()) std::abort();
  std::string text;
  for (int item : slots) {
    if (item < -1 || item >= game::kEnvanterItemSayisi) std::abort();
    text += (text.empty() ? "" : ":") + std::to_string(item);
  }
  // A text of one character stands for the starting inventory, so only longer ones come back.
  if (text.size() > 1 && game::EnvanterMetniniCoz(text) != slots) std::abort();
  return 0;
}
