#pragma once
// The creatures' arena (tests/creatures/arena.json) with the real creature templates of
// scenes/Yaratik.json, the real engine (navigation mesh, animator graph, physics) and the
// player's fighter set up as the match sets it up. A creature is made the way the match's pool
// makes it (copy, the match's fields, HavuzStart, hidden, switched off) and spawned the way the
// match spawns it (placed, level and sound flags, switched on; in mode 2 sent at the player).
// The perception routines have no bodies here: tests write what they would.
#include <fstream>
#include <sstream>
#include <string>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "match/MatchFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"

namespace creature_test {

using game::KarakterKontrolcu;
using game::YaratikAI;

class CreatureArena : public match_test::MatchFixture {
 protected:
  // Loads the arena and sets the player's fighter up; no frame has run yet.
  void Yukle(uint64_t seed = 1) {
    plat::Random::Seed(seed);
    std::ifstream in(std::string(ADA_TEST_SOURCE_DIR) + "/tests/creatures/arena.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string metin = ss.str();
    LoadScene("CreatureArena", [metin](plat::Scene& s) {
      std::string hata;
      EXPECT_TRUE(plat::LoadSceneFromJson(metin, s, &hata)) << hata;
    });
    kamera = scene().Find("Main Camera")->GetComponent<game::KameraKontrolcu>();
    oyuncu = scene().Find("OyuncuKarakter")->GetComponent<KarakterKontrolcu>();
    oyuncu->kameraGO = kamera->object();
    oyuncu->kameraKomponent = kamera->GetComponent<plat::Camera>();
    oyuncu->kameraKontrolcu = kamera;
    oyuncu->canvasGO = scene().Find("Canvas");
    oyuncu->oyunModu = 1;
    oyuncu->BaslangicAyarlari();
  }

  // A pooled creature from the named template, as the match's pool leaves it.
  YaratikAI* Havuzla(const char* sablon, int mod = 1) {
    plat::Object* t = scene().FindTemplate(sablon);
    EXPECT_NE(t, nullptr) << sablon;
    if (!t) return nullptr;
    plat::Object* o = plat::Instantiate(t);
    auto* y = o->GetComponent<YaratikAI>();
    y->oyuncularList = {oyuncu->object()};
    y->oyunModu = mod;
    y->seciliDil = 1;
    y->kameraGO = kamera->object();
    y->kameraKomponent = kamera->GetComponent<plat::Camera>();
    y->dikkatEdilecek = oyuncu->object();
    y->dikkatEdilecekKontrolcu = oyuncu;
    y->HavuzStart();
    if (mod == 2) y->menzil *= 1.4f;
    else if (y->tepeBari) y->tepeBari->SetActive(false);
    y->MeshleriGizle();
    y->meshlerGizli = false;
    o->SetActive(false);
    return y;
  }

  // Switches a pooled creature on at a place, as a spawn does.
  void Spawnla(YaratikAI* y, const plat::Vector3& yer) {
    y->transform().SetPosition(yer);
    y->yaratikLevel = 1;
    y->efektAcik = false;
    y->object()->SetActive(true);
    if (y->oyunModu == 2) {
      y->algiMesafesi = 1000.f;
      y->mod = "RakibeYaklas";
    }
  }

  YaratikAI* Yarat(const char* sablon, const plat::Vector3& yer, int mod = 1) {
    YaratikAI* y = Havuzla(sablon, mod);
    if (y) Spawnla(y, yer);
    return y;
  }

  // Runs to the end of the next decision frame (frame counts that are multiples of 5).
  void KararKaresi() {
    do Frames(1);
    while (plat::Time::frameCount % 5 != 0);
  }

  bool Anim(YaratikAI* y, const char* b) { return y->anim->GetBool(b); }

  KarakterKontrolcu* oyuncu = nullptr;
  game::KameraKontrolcu* kamera = nullptr;
};

}  // namespace creature_test
