#include "game/menu/Karsilayici.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Application.h"
#include "platform/render/RenderSettings.h"

namespace game {

void Karsilayici::Start() {
  plat::LogInfo("Shaderler ısıtılıyor.");
  plat::RenderSettings::WarmUpShaders(yuklenecekShaderKoleksiyonu);
  plat::LogInfo("Shaderler ısıtıldı.");
  if (loadingMetni) loadingMetni->SetActive(true);
  plat::Application::backgroundLoadingPriority = plat::Application::LoadingPriority::High;
  plat::LogInfo("Sahne yükleniyor.");
  plat::Engine::Get().LoadSceneAsync("Arayuz");
  // Said at once: the load goes on without anyone waiting for it.
  plat::LogInfo("Sahne yüklendi.");
}

}  // namespace game
