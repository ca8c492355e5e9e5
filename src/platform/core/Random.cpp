/*
 * Keeps one process-wide generator behind the static Random functions. Each draw advances the same
 * state, so the sequence depends on the seed and on the order and number of calls: adding a draw
 * anywhere shifts the results of those after it.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace plat {
namespace {
// xoshiro256** seeded by splitmix64: fast, well distributed and identical on every platform.
struct Xoshiro {
  uint64_t s[4];
  uint64_t seed;
  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  void Seed(uint64_t v) {
    seed = v;
    uint64_t x = v;
    // SplitMix moves x on each time, so even seed 0 fills s with differing words; an all-zero
    // state would produce zeros forever.
    for (auto& w : s) w = SplitMix(x);
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  // Uniform in [0, n) without modulo bias.
  uint64_t Below(uint64_t n) {
    // The largest multiple of n that fits; n must not be 0. Scaled down to a maximum of 255 with n
    // = 10, the limit is 250, and draws from 250 up are repeated.
    uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t r;
    do {
      r = Next();
    } while (r >= limit);
    return r % n;
  }
  float Unit() {  // [0, 1] inclusive, 24 bits
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
  }
};
Xoshiro& Gen() {
  // Seeded with a constant, so a run that never calls Seed repeats as well.
  static Xoshiro g = [] {
    Xoshiro x{};
    x.Seed(0x5EED);
    return x;
  }();
  return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().Seed(seed); }
uint64_t Random::CurrentSeed() { return Gen().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first: from INT_MIN to INT_MAX the span is 4294967295, too large for int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Gen().Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float u = Gen().Unit();
  return minInclusive + (maxInclusive - minInclusive) * u;
}

float Random::Value() { return Gen().Unit(); }

glm::vec2 Random::InsideUnitCircle() {
  // Rejection sampling keeps the distribution uniform over the disc.
  for (;;) {
    float x = Range(-1.f, 1.f), y = Range(-1.f, 1.f);
    if (x * x + y * y <= 1.f) return {x, y};
  }
}

glm::quat Random::Rotation() {
  // Shoemake's method: uniform over SO(3).
  float u1 = Value(), u2 = Value(), u3 = Value();
  constexpr float kTwoPi = 6.28318530718f;
  // The squares of a and b add up to 1, which makes the quaternion unit length.
  float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
  return glm::quat(b * std::cos(kTwoPi * u3), a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2),
                   b * std::sin(kTwoPi * u3));
}

}  // namespace plat
