/*
 * Exposes an overhead bar's parts by name and applies its death look: the background image is
 * disabled, four part objects are deactivated, unset parts are skipped and the status icons are
 * not touched directly.
 */
#include "game/creatures/TepeBariGenel.h"

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace game {

void TepeBariGenel::Fields(plat::FieldVisitor& f) {
  f("DonmaIkon", DonmaIkon);
  f("ZehirlenmeIkon", ZehirlenmeIkon);
  f("YavaslamaIkon", YavaslamaIkon);
  f("saglikArkaPlan", saglikArkaPlan);
  f("seviyeGostergesi", seviyeGostergesi);
  f("ustIkonlar", ustIkonlar);
  f("saglikMetin", saglikMetin);
  f("fill", fill);
}

void TepeBariGenel::OlumModu() {
  if (saglikArkaPlan) saglikArkaPlan->SetEnabled(false);
  for (plat::Object* o : {seviyeGostergesi, ustIkonlar, saglikMetin, fill})
    if (o) o->SetActive(false);
}

}  // namespace game
