#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class YaratikAI;

// The dog companion in the match, on objects tagged "Kopek". This holds what the fighters already
// talk to: the damage entry, the bark when it is handed a target, the owner's death and the target
// fields. The dog's own behaviour grows here with the companion issues (the bodies until then are
// in KopekOyunBekleyen.cpp).
class KopekOyun : public plat::Component {
  PLAT_COMPONENT(KopekOyun)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("maxSaglik", maxSaglik);
    f("saglik", saglik);
  }

  // The same arguments as the fighter's damage entry; the dog uses only the amount.
  void HasarAl(float hasarMiktari, plat::Object* hasarVeren, float zehirMikt, float yavaslatma,
               float dondurmaOlasiligi, const plat::Vector3& mermiYonu, float itmeGucu, float kritikSansi);
  // Barks unless dead.
  void Hirla();
  // The owner died.
  void sahipOldu();

  // ---- Hiding on a hidden upper floor (bodies in KopekTabukGizlemeBekleyen.cpp) ----
  void MeshleriGizle();
  void MeshleriGoster();
  bool meshlerGizli = false;

  float maxSaglik = 100.f;
  float saglik = 100.f;
  bool olu = false;
  plat::Object* saldirilacak = nullptr;
  YaratikAI* saldirilacakYaratikAI = nullptr;
  float saldirilacakYaricap = 0.f;
};

}  // namespace game
