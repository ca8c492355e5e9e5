/*
 * Loads the menu scene in the background with its activation held back, while a routine fills the
 * bar at a pace set by the load's progress and then releases the scene.
 */
#include "game/menu/KarsilamaEkrani.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

void KarsilamaEkrani::Start() { StartRoutine(SahneYukle("Arayuz")); }

void KarsilamaEkrani::BariGoster(float deger, int yuzde) {
  if (barSlider) barSlider->SetValue(deger);
  if (barMetin) barMetin->SetText(std::to_string(yuzde) + "%");
}

plat::Routine KarsilamaEkrani::SahneYukle(std::string sahneAdi) {
  auto yukleme = plat::Engine::Get().LoadSceneAsync(sahneAdi);
  yukleme->allowSceneActivation = false;
  float v = barSlider ? barSlider->value() : 0.f;
  float s = 0.005f;
  // While progress stays under 0.39 a bar starting at 0 needs about 190 ticks of 0.05 s, some 9.5
  // s; from 0.89 on, 24 ticks are enough.
  while (v < 0.95f) {
    co_await plat::WaitForSeconds(0.05f);
    const float p = yukleme->progress;
    if (p >= 0.89f)
      s = 0.04f;
    else if (p >= 0.59f)
      s = 0.015f;
    else if (p >= 0.39f)
      s = 0.01f;
    v += s;
    BariGoster(v, static_cast<int>(std::ceil(v * 100.f)));
  }
  BariGoster(1.f, 100);
  yukleme->allowSceneActivation = true;
}

}  // namespace game
