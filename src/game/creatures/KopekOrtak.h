#pragma once
// What the dog, the wolf and the chicken do alike: their sounds, their walk targets on the
// navigation mesh, the overhead bar's place and the renderers named "Mesh".
#include "platform/core/Math.h"

namespace plat {
class AudioSource;
class Camera;
class Image;
class Object;
class Text;
class Transform;
}  // namespace plat

namespace game::kopek_ortak {

plat::AudioSource* Ses(plat::Object* o);
plat::Text* Metin(plat::Object* o);
plat::Image* Resim(plat::Object* o);
// Plays with a pitch of 1 plus a random real from -0.05 to 0.05 (the caller tests the effects).
void PerdeliCal(plat::AudioSource* ses);
// The nearest navigation mesh point within `yaricap` (all areas); false when there is none.
bool NavNoktasi(const plat::Vector3& nokta, float yaricap, plat::Vector3& bulunan);
// The bar 2 x the horizontal scale above its owner, facing the camera, sized by its zoom.
void BariYerlestir(plat::Transform& bar, const plat::Transform& sahibi, plat::Object* kameraGO,
                   const plat::Camera* kamera, const plat::Vector3& baslangicOlcegi);
// Every renderer under `kok` (itself included, inactive ones too) whose object's name contains "Mesh".
void MeshRendererlari(plat::Object* kok, bool acik);

}  // namespace game::kopek_ortak
