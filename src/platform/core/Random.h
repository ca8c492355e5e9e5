#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

// The one random generator of the game. Every draw goes through it so a run is reproducible from its seed.
struct Random {
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  static int Range(int minInclusive, int maxExclusive);          // returns min when max <= min
  static float Range(float minInclusive, float maxInclusive);
  static float Value();                                          // [0, 1]
  static glm::vec2 InsideUnitCircle();
  static glm::quat Rotation();                                   // uniform over all rotations
};

}  // namespace plat
