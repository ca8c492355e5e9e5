/*
 * Fills one ranking row, switching rich text off before the name and score are written; the place
 * label keeps its own setting.
 */
#include "game/menu/TopListElemani.h"

#include "game/NesneYardimcilari.h"
#include "platform/ui/Graphic.h"

namespace game {

void TopListElemani::VerileriDegistir(const std::string& siralama, const std::string& isim, const std::string& puan) {
  Yaz(siralamaMetin, siralama);
  if (isimMetin) isimMetin->supportRichText = false;
  Yaz(isimMetin, isim);
  if (puanMetin) puanMetin->supportRichText = false;
  Yaz(puanMetin, puan);
}

}  // namespace game
