/*
 * Builds the text form of player actions: a fixed name, a separator and the values, with no shared
 * state and no range checks.
 */
#include "game/web/EylemDegerleri.h"

namespace game::eylem {

namespace {

// Adds no separator, so the prefix must bring its own colon: "rate:" and 5 give "rate:5".
std::string Birlestir(std::string_view onEk, int deger) {
  std::string s(onEk);
  s += std::to_string(deger);
  return s;
}

}  // namespace

// Order matters: character 2, outfit 5 and skin tone 1 give "avatar:2:5:1".
std::string Avatar(int karakter, int kiyafet, int tenRengi) {
  return "avatar:" + std::to_string(karakter) + ":" + std::to_string(kiyafet) + ":" + std::to_string(tenRengi);
}

std::string EnvanterItemler(std::string_view envanterMetni) {
  // A percent sign separates the name here, not a colon, and the inventory text follows unchanged.
  std::string s("envanteritemler%");
  s += envanterMetni;
  return s;
}

std::string EnvanterTutorial(int asama) { return Birlestir("envantertutorial:", asama); }
std::string MergeYapildi(int mergeSayisi) { return Birlestir("mergeyapildi:", mergeSayisi); }
std::string SandikAcildi(int sandikAcilmaSayisi) { return Birlestir("sandikacildi:", sandikAcilmaSayisi); }
std::string Rate(int yildiz) { return Birlestir("rate:", yildiz); }
std::string Para(int yeniToplam) { return Birlestir("para:", yeniToplam); }
std::string Seviye(int seviye) { return Birlestir("seviye:", seviye); }

}  // namespace game::eylem
