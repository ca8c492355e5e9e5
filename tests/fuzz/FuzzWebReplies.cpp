// The web service's replies as the game reads them: the message board, the clock, the rankings.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/web/WebServis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto reply = fuzz::Bytes(data, size);
  if (auto board = game::web::KaraTahtaMetniCoz(reply); board && board->size() > reply.size()) std::abort();
  if (auto clock = game::web::SunucuSaatiCoz(reply); clock && *clock < 0) std::abort();
  if (auto rankings = game::web::SiralamaYanitiCoz(reply); rankings && *rankings != reply) std::abort();
  return 0;
}
