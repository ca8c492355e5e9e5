/*
 * Shared helpers for the creatures' sounds, labels, walk targets, overhead bars and meshes. They
 * keep no creature state: the caller passes its objects in, and a missing object gives null or no
 * action where a pointer is taken.
 */
#include "game/creatures/KopekOrtak.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace game::kopek_ortak {

plat::AudioSource* Ses(plat::Object* o) { return o ? o->GetComponent<plat::AudioSource>() : nullptr; }
plat::Text* Metin(plat::Object* o) { return o ? o->GetComponent<plat::Text>() : nullptr; }
plat::Image* Resim(plat::Object* o) { return o ? o->GetComponent<plat::Image>() : nullptr; }

void PerdeliCal(plat::AudioSource* ses) {
  if (!ses) return;
  ses->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
  ses->Play();
}

// On failure bulunan is left untouched, so test the result before using it.
bool NavNoktasi(const plat::Vector3& nokta, float yaricap, plat::Vector3& bulunan) {
  plat::NavMeshHit hit;
  if (!plat::SamplePosition(nokta, &hit, yaricap, plat::kAllAreas)) return false;
  bulunan = hit.position;
  return true;
}

void BariYerlestir(plat::Transform& bar, const plat::Transform& sahibi, plat::Object* kameraGO,
                   const plat::Camera* kamera, const plat::Vector3& baslangicOlcegi) {
  const plat::Vector3 yer = sahibi.position() + plat::Vector3(0.f, 2.f * sahibi.localScale().x, 0.f);
  bar.SetPosition(yer);
  if (kameraGO) {
    const plat::Transform& k = kameraGO->transform();
    // Looking along the camera's forward direction keeps the bar parallel to the screen wherever
    // it stands.
    bar.LookAt(yer + k.forward(), k.up());
  }
  // An orthographic size of 10 gives 0.8 of the starting scale; without a camera the scale is 0.
  bar.SetLocalScale(baslangicOlcegi * ((kamera ? kamera->orthographicSize : 0.f) * 0.08f));
}

void MeshRendererlari(plat::Object* kok, bool acik) {
  if (!kok) return;
  // The buffer outlives the call to save allocations, so it must be emptied first.
  thread_local std::vector<plat::Object*> bulunanlar;
  bulunanlar.clear();
  kok->FindDescendants("Mesh", true, bulunanlar);
  for (plat::Object* o : bulunanlar)
    if (auto* r = o->GetComponent<plat::Renderer>()) r->SetEnabled(acik);
}

}  // namespace game::kopek_ortak
