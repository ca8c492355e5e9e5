#pragma once
#include <string_view>
#include <vector>

// The stored inventory text: decimal item numbers joined by ":", the six worn slots first, then
// the bag slots, -1 for an empty slot.
namespace game {

// What a new profile holds: nothing worn, item 0 in bag slots 0 and 2, the axe in bag slot 12.
inline constexpr const char* kVarsayilanEnvanterStringi = "-1:-1:-1:-1:-1:-1:0:-1:0:-1:-1:-1:-1:-1:-1:-1:-1:-1:26";
inline constexpr int kEnvanterItemSayisi = 58;

// The entries of a stored text, one per slot in text order: an item number 0 to 57, or -1.
// A text of at most one character stands for the default text. An entry that is not a decimal
// integer from -1 to 57 reads as an empty slot, so a damaged text never names a missing item.
std::vector<int> EnvanterMetniniCoz(std::string_view saklanan);

}  // namespace game
