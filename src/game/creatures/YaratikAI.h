#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

// The behaviour of every creature, chest and boss. This holds what the match controller already
// talks to; the creature's own behaviour grows here with the creature issues.
class YaratikAI : public plat::Component {
  PLAT_COMPONENT(YaratikAI)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("efektAcik", efektAcik);
    f("yaricap", yaricap);
    f("kendiAtesEdilecekNoktasi", kendiAtesEdilecekNoktasi);
  }

  // The creature plays its sounds only while this is set.
  bool efektAcik = false;
  // Fighters aiming at the creature read these.
  bool olu = false;
  float yaricap = 0.5f;
  // ---- What the fighters' shots aim at (filled with the creature's own set-up) ----
  plat::Object* kendiAtesEdilecekNoktasi = nullptr;

  // ---- Hits and deaths the fighters report (bodies in YaratikAIBekleyen.cpp until the creature's
  // damage and perception land) ----
  // The one damage entry of a creature: the fighters' bullets, grenades, blows and arc.
  void mermiYe(float hasarMiktari, plat::Object* mermiyiAtan, const plat::Vector3& mermiYonu, float itmeGucu,
               float kritikSansi, float yavaslatmaOrani, float dondurmaSansi, float zehirMiktari,
               const std::string& silahTuru);
  // A fighter died: a creature hunting it lets go.
  void BiriOldu(plat::Object* olen);
  float saglik = 100.f;
};

}  // namespace game
