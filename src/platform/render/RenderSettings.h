#pragma once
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

  static void Reset();
};

}  // namespace plat
