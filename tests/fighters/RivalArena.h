#pragma once
// The rivals' arena (tests/fighters/rakip_arena.json): the damage arena's set-up of the four
// fighters on a 200 x 200 m ground, with the judged rival "DusmanKarakter1" standing at kBas,
// far from everyone, and the creatures, pickups and ground equipment parked in the corners until
// a case moves them into place.
#include <string>

#include "fighters/DamageArena.h"
#include "game/match/OyunYonetimi.h"
#include "platform/nav/NavMeshAgent.h"

namespace fighter_test {

class RivalArena : public DamageArena {
 protected:
  static constexpr plat::Vector3 kBas{-50.f, 0.f, -50.f};

  // Loads the arena in `mod`; `rakibeOnce` writes the judged rival's hand-over fields before its
  // set-up (roles, traits).
  void Kur(int mod = 1, uint64_t seed = 3, const std::function<void(KarakterKontrolcu&)>& rakibeOnce = {}) {
    rivallerKararVerir = true;
    Yukle(seed, mod, "rakip_arena.json", [&](KarakterKontrolcu& k) {
      if (k.name() == "DusmanKarakter1" && rakibeOnce) rakibeOnce(k);
    });
    rakip = savascilar[1];
    mac = scene().FindIncludingInactive("Mac")->GetComponent<game::OyunYonetimi>();
    rakip->oyunYonetimiScript = mac;
    rakip->saglik = 100.f;
  }

  plat::Object* O(const char* isim) { return scene().FindIncludingInactive(isim); }
  game::YaratikAI* AI(const char* isim) { return O(isim)->GetComponent<game::YaratikAI>(); }
  static void Koy(plat::Object* o, const plat::Vector3& p) { o->transform().SetPosition(p); }
  // Puts `o` at the judged rival's place plus `fark`.
  void Yanina(plat::Object* o, const plat::Vector3& fark) { Koy(o, rakip->transform().position() + fark); }

  // One decision now, outside the driver's timing.
  void KararVer() {
    rakip->hareketKarariBeklet = false;
    rakip->YapayZekaHareketKarari();
  }

  int KararSayisi() const {
    int n = 0;
    for (int k : rakip->kararlar) n += k;
    return n;
  }

  // The horizontal distance between two points.
  static float Yatay(const plat::Vector3& a, const plat::Vector3& b) {
    return plat::Magnitude(plat::Vector3(a.x - b.x, 0.f, a.z - b.z));
  }

  KarakterKontrolcu* rakip = nullptr;
  game::OyunYonetimi* mac = nullptr;
};

}  // namespace fighter_test
