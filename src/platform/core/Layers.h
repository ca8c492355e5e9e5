#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The project's 32 named layers and which pairs of layers collide. Set from data at start-up.
struct Layers {
  static constexpr int kCount = 32;
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string_view name);
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  static bool Collide(int a, int b);
  static void SetCollide(int a, int b, bool collide);
  static uint32_t CollisionMask(int layer);  // layers that collide with this one
  static void ResetDefaults();                // "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"; all collide
};

}  // namespace plat
