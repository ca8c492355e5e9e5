/*
 * Clears the view into the ground floor by switching renderers while the player is in the volume.
 * Awake collects the renderers once; entry and exit then switch that fixed list and have the upper
 * floor's script hide or show its contents. Renderers added to the house later are therefore not
 * affected.
 */
#include "game/match/GirisCikisIkiKat.h"

#include "game/match/GirisCikisUstKat.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// Depth first, the object before its children; a switched-off object and all below it are left
// out (whatever the activation state of the tree around the house at this moment).
void AktifRendererlariTopla(plat::Object* o, std::vector<plat::Ref<plat::MeshRenderer>>& liste) {
  if (!o->activeSelf()) return;
  std::vector<plat::MeshRenderer*> kendi;
  o->GetComponents(kendi);
  for (auto* r : kendi) liste.emplace_back(r);
  for (plat::Object* c : o->children()) AktifRendererlariTopla(c, liste);
}

bool Oyuncu(plat::Collider& other) { return other.object() && other.object()->name() == "OyuncuKarakter"; }

}  // namespace

void GirisCikisIkiKat::Awake() {
  auto& liste = GosterilipGizlenecekMeshRendererlar;
  if (evOrta) {
    evOrtaGirisCikisUstKatScript = evOrta->GetComponent<GirisCikisUstKat>();
    AktifRendererlariTopla(evOrta, liste);
  }
  // Only the roof object's own renderer is taken, not those of its children.
  if (auto* r = evUst ? evUst->GetComponent<plat::MeshRenderer>() : nullptr) liste.emplace_back(r);
  // Walking backwards keeps the indices still to be visited valid after an erase.
  for (std::size_t i = liste.size(); i-- > 0;) {
    plat::MeshRenderer* r = liste[i].Get();
    // Renderers disabled at this point must stay out of the list, because leaving the house
    // enables every entry and would make them appear.
    if (!r || r->object()->CompareTag("Loot") || !r->enabled()) liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void GirisCikisIkiKat::OnTriggerEnter(plat::Collider& other) {
  if (Oyuncu(other)) OyuncuKarakterGeldi();
}

void GirisCikisIkiKat::OnTriggerExit(plat::Collider& other) {
  if (Oyuncu(other)) OyuncuKarakterGitti();
}

void GirisCikisIkiKat::OyuncuKarakterGeldi() {
  if (evOrtaGirisCikisUstKatScript) evOrtaGirisCikisUstKatScript->IcindekileriGizle();
  RendererlariAc(false);
}

void GirisCikisIkiKat::OyuncuKarakterGitti() {
  if (evOrtaGirisCikisUstKatScript) evOrtaGirisCikisUstKatScript->IcindekileriGoster();
  RendererlariAc(true);
}

void GirisCikisIkiKat::RendererlariAc(bool acik) {
  // The list holds references rather than plain pointers, and an entry that no longer yields a
  // renderer is skipped.
  for (auto& r : GosterilipGizlenecekMeshRendererlar)
    if (plat::MeshRenderer* m = r.Get()) m->SetEnabled(acik);
}

}  // namespace game
