// Texts the game keeps in the profile and reads back: the general skill levels. Whatever the
// stored text holds, reading it gives sixteen levels, and those write and read back unchanged.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/data/GenelYetenekler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game::GenelYetenekSeviyeleri levels{};
  game::GenelYetenekleriCoz(fuzz::Bytes(data, size), levels);
  game::GenelYetenekSeviyeleri again{};
  if (!game::GenelYetenekleriCoz(game::GenelYetenekleriYaz(levels), again) || again != levels) std::abort();
  return 0;
}
