#pragma once
#include "platform/ui/Sprites.h"

namespace game {

// A picture of the menu's scene data. Flag pictures are named by their lower-case two-letter
// country code; an invalid handle is "no picture".
using Resim = plat::Sprite;

}  // namespace game
