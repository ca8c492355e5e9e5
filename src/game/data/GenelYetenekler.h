#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

// The sixteen general skill levels, stored as one text: decimal levels of skills 0 to 15 joined
// by ":" ("0:0:...:0" for a new profile).
inline constexpr int kGenelYetenekSayisi = 16;
using GenelYetenekSeviyeleri = std::array<int, kGenelYetenekSayisi>;
inline constexpr const char* kYeniGenelYeteneklerString = "0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0";

// Reads the stored text into `seviyeler`, part i into entry i. The text is stored by the game
// itself, but a damaged or hand-edited value must not take the profile down with it: parts past
// the sixteenth are ignored, missing parts leave their entry as it was, and a part that is not a
// decimal integer in int range reads as 0. Returns whether the text was well formed.
bool GenelYetenekleriCoz(std::string_view metin, GenelYetenekSeviyeleri& seviyeler);

// The levels in decimal, in order, joined by ":".
std::string GenelYetenekleriYaz(const GenelYetenekSeviyeleri& seviyeler);

}  // namespace game
