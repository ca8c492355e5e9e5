// The least of the match's scene load until the end screens bring theirs: the load itself and
// the loading bar following its progress.
#include <cmath>
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Engine.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

void BarGoster(plat::Object* bar, plat::Object* metin, float deger, int yuzde) {
  if (auto* s = bar ? bar->GetComponent<plat::Slider>() : nullptr) s->SetValue(deger);
  MetinYaz(metin, std::to_string(yuzde) + "%");
}

}  // namespace

plat::Routine OyunYonetimi::SahneYukle(std::string sahneAdi) {
  auto yukleme = plat::Engine::Get().LoadSceneAsync(sahneAdi);
  BarGoster(yuklemeBari, yuklemeBariMetin, 0.02f, 2);
  while (!yukleme->isDone && !yukleme->failed) {
    co_await plat::NextFrame();
    const float p = yukleme->progress;
    BarGoster(yuklemeBari, yuklemeBariMetin, p, static_cast<int>(std::nearbyint(p * 100.f)));
  }
}

}  // namespace game
