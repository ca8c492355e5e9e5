#pragma once
#include <string_view>
#include <glm/vec4.hpp>

namespace plat {

// Scene-wide look. Kept across scene loads; Reset restores the defaults.
struct RenderSettings {
  static float shadowDistance;  // metres from the camera that still get shadows
  static glm::vec4 ambientLight;
  static bool fog;
  static glm::vec4 fogColor;
  static float fogDensity;
  static float fogStartDistance;
  static float fogEndDistance;

  // Prepares the shader variants of a named collection before they are first needed, so the
  // first frames do not stall. The window compiles its few shaders at start; the count is kept.
  static void WarmUpShaders(std::string_view collection);
  static int shaderWarmUps;
  static void Reset();
};

}  // namespace plat
