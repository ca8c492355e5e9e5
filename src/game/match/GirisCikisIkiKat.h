#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace plat {
class Collider;
class MeshRenderer;
class Object;
}

namespace game {

class GirisCikisUstKat;

// The ground-floor volume of a two-storey house. While the player's fighter is in it, the roof
// and the upper floor's renderers are off and the upper floor hides what stands on it.
class GirisCikisIkiKat : public plat::Component {
  PLAT_COMPONENT(GirisCikisIkiKat)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("evUst", evUst);
    f("evOrta", evOrta);
  }
  // The renderer list, built once: the active mesh renderers of the upper floor in hierarchy
  // order and the roof's, without the ground equipment's and without disabled ones.
  void Awake() override;
  void OnTriggerEnter(plat::Collider& other) override;
  void OnTriggerExit(plat::Collider& other) override;

  void OyuncuKarakterGeldi();
  void OyuncuKarakterGitti();

  plat::Object* evUst = nullptr;
  plat::Object* evOrta = nullptr;
  GirisCikisUstKat* evOrtaGirisCikisUstKatScript = nullptr;
  std::vector<plat::Ref<plat::MeshRenderer>> GosterilipGizlenecekMeshRendererlar;

 private:
  void RendererlariAc(bool acik);
};

}  // namespace game
