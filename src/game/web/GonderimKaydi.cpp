/*
 * Holds the single process-wide posting record, created on first use.
 */
#include "game/web/GonderimKaydi.h"

namespace game::web {

GonderimKaydi& Gonderilenler() {
  static GonderimKaydi kayit;
  return kayit;
}

}  // namespace game::web
