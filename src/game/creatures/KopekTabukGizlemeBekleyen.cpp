// The least of the dog's and the chicken's hide pair until the companions bring their own: the
// renderers of the object and everything below it go off and on.
#include <vector>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

void RendererlariAc(plat::Object* o, bool acik) {
  std::vector<plat::Renderer*> r;
  if (o) o->GetComponentsInChildren(r, true);
  for (auto* x : r) x->SetEnabled(acik);
}

}  // namespace

void KopekOyun::MeshleriGizle() {
  meshlerGizli = true;
  RendererlariAc(object(), false);
}

void KopekOyun::MeshleriGoster() {
  meshlerGizli = false;
  RendererlariAc(object(), true);
}

void Tabuk::MeshleriGizle() {
  meshlerGizli = true;
  RendererlariAc(object(), false);
}

void Tabuk::MeshleriGoster() {
  meshlerGizli = false;
  RendererlariAc(object(), true);
}

}  // namespace game
