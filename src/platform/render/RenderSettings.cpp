/*
 * Holds the scene-wide look as static values that are read and written directly.
 */
#include "platform/render/RenderSettings.h"

namespace plat {

float RenderSettings::shadowDistance = 50.f;
glm::vec4 RenderSettings::ambientLight{0.21f, 0.23f, 0.26f, 1.f};
bool RenderSettings::fog = false;
glm::vec4 RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.f};
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.f;
float RenderSettings::fogEndDistance = 300.f;
int RenderSettings::shaderWarmUps = 0;

// Repeats the initial values above, so a new default has to be entered in both places.
void RenderSettings::Reset() {
  shadowDistance = 50.f;
  ambientLight = {0.21f, 0.23f, 0.26f, 1.f};
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.f};
  fogDensity = 0.01f;
  fogStartDistance = 0.f;
  fogEndDistance = 300.f;
  shaderWarmUps = 0;
}

// Only counts the call; the collection name is ignored.
void RenderSettings::WarmUpShaders(std::string_view) { ++shaderWarmUps; }

}  // namespace plat
