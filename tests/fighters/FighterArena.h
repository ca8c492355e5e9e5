#pragma once
// The test arena (tests/fighters/arena.json) with the real fighter template, the real engine and
// preference stores: the player's fighter "OyuncuKarakter" and the rival "DusmanKarakter2" are
// handed the camera and the canvas as the match hands them, then set up.
#include <fstream>
#include <sstream>
#include <string>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/JoystickParlama.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "match/MatchFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Joystick.h"

namespace fighter_test {

using game::KameraKontrolcu;
using game::KarakterKontrolcu;

class FighterArena : public match_test::MatchFixture {
 protected:
  void TearDown() override {
    plat::Joystick::SetExternalInputSource(nullptr);
    MatchFixture::TearDown();
  }

  // Loads the arena and sets both fighters up; their first frame has not run yet.
  void Yukle(uint64_t seed = 1) {
    plat::Random::Seed(seed);
    std::ifstream in(std::string(ADA_TEST_SOURCE_DIR) + "/tests/fighters/arena.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string metin = ss.str();
    LoadScene("FighterArena", [metin](plat::Scene& s) {
      std::string hata;
      EXPECT_TRUE(plat::LoadSceneFromJson(metin, s, &hata)) << hata;
    });
    kamera = scene().Find("Main Camera")->GetComponent<KameraKontrolcu>();
    for (const char* isim : {"OyuncuKarakter", "DusmanKarakter2"}) {
      auto* k = scene().Find(isim)->GetComponent<KarakterKontrolcu>();
      k->kameraGO = kamera->object();
      k->kameraKomponent = kamera->GetComponent<plat::Camera>();
      k->kameraKontrolcu = kamera;
      k->canvasGO = scene().Find("Canvas");
      k->oyunModu = 1;
      k->BaslangicAyarlari();
      k->maximumHiz = 6.f;
      k->hareketKarariBeklet = k->yapayZeka;  // the rival stands: its move decisions are held back
    }
    oyuncu = scene().Find("OyuncuKarakter")->GetComponent<KarakterKontrolcu>();
    rakip = scene().Find("DusmanKarakter2")->GetComponent<KarakterKontrolcu>();
  }

  float Anim(KarakterKontrolcu* k, const char* p) { return k->animKontrol->GetFloat(p); }

  KarakterKontrolcu* oyuncu = nullptr;
  KarakterKontrolcu* rakip = nullptr;
  KameraKontrolcu* kamera = nullptr;
};

}  // namespace fighter_test
