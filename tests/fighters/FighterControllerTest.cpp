// The fighter controller on the test arena: free heals, the stick's easing and facing, strafing,
// the aim lead, the camera's zoom, the stick's glow, the end of the match, the bars, the balloon,
// hiding and the climbing aid; then the walk itself.
#include <cmath>

#include <glm/geometric.hpp>

#include "fighters/FighterArena.h"
#include "game/fighters/TirmanmaOrtalayici.h"
#include "platform/anim/Animation.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace fighter_test {
namespace {

using Fighter = FighterArena;

// Compares axis by axis, so tol bounds each component and not the distance between the points. The
// checks are non-fatal, so all three axes are reported, but at lines inside this helper; callers
// that loop over a table use SCOPED_TRACE to tell which row failed.
void ExpectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The rival's count is 4 x difficulty + 5 plus its stored level: 4 x 4 + 5 + 10 = 31 for the first
// row, and 5 for the row of zeros. With no stored level the rival counts as 1 and that 1 is
// written back, so the last row gives 4 x 2 + 5 + 1 = 14.
TEST_F(Fighter, FreeHealsFollowDifficultyAndRivalLevel) {
  struct Satir {
    int zorluk;
    int seviye;  // -1: no stored rival level
    int beklenen;
  };
  for (const Satir& s : {Satir{4, 10, 31}, Satir{0, 0, 5}, Satir{2, -1, 14}}) {
    SCOPED_TRACE(std::to_string(s.zorluk) + "/" + std::to_string(s.seviye));
    // Each row needs a store without the level of the row before. If the 0 of the second row were
    // still there, the third would give 13 instead of 14.
    OpenStores();
    if (s.seviye >= 0) plat::prefs::Secure().SetInt("YZZorluk", s.seviye);
    // Static state that outlives the scene, so it has to be in place before Yukle sets the
    // fighters up.
    game::ArayuzYonetim::oyunZorlugu = s.zorluk;
    Yukle();
    Frames(1);
    EXPECT_EQ(rakip->yapayZekaSaglikDestegiSayisi, s.beklenen);
    EXPECT_EQ(plat::prefs::Secure().GetInt("YZZorluk"), s.seviye >= 0 ? s.seviye : 1);
    // The player keeps its own level (0 here): 4 x difficulty + 5.
    EXPECT_EQ(oyuncu->yapayZekaSaglikDestegiSayisi, 4 * s.zorluk + 5);
  }
}

// Everything checked here must come out of Yukle alone, since no frame is run. The names, flag and
// preferences are therefore written before it.
TEST_F(Fighter, SetUpBuildsTablesBarsAndDisplay) {
  // The rival under test takes index 1. The different names on either side of "Kartal" would
  // expose an index that is one off.
  game::ArayuzYonetim::secilenFakeNickler = {"Bir", "Kartal", "Uc"};
  game::ArayuzYonetim::secilenBayraklar[1] = plat::SpriteRegistry::Get().Flag("tr");
  // Eighteen entries, two more than are used: index 2 is unreadable and index 10 holds 30 where
  // its neighbours count up.
  plat::prefs::Secure().SetString("GenelYeteneklerString", "1:2:x:4:5:6:7:8:9:10:30:12:13:14:15:16:17:18");
  plat::prefs::Secure().SetInt("SeciliDil", 7);
  Yukle();
  // A damaged skill text reads its bad entry as 0 and stops at 16; a bad language falls to 1.
  EXPECT_EQ(oyuncu->genYetSev[1], 2);
  EXPECT_EQ(oyuncu->genYetSev[2], 0);
  EXPECT_EQ(oyuncu->genYetSev[15], 16);
  // Matches the 30 at index 10 read as a percentage: 1 + 30 / 100 = 1.3. It also shows that the
  // bad entry at index 2 did not shift the ones after it.
  EXPECT_FLOAT_EQ(oyuncu->menzilKatsayisi, 1.3f);
  EXPECT_EQ(oyuncu->seciliDil, 1);
  EXPECT_EQ(oyuncu->seviyeXPGereksinimleri[2], 25);
  EXPECT_EQ(oyuncu->seviyeXPGereksinimleri[20], 1900);
  EXPECT_EQ(oyuncu->seviyeSecenekTekrarSayisi[6], 1);
  EXPECT_EQ(oyuncu->seviyeSecenekTekrarSayisi[16], 1);  // the player is never barred
  EXPECT_EQ(oyuncu->seciliSilahNo, 20);
  EXPECT_EQ(oyuncu->seciliSilah, "Yumruk");
  EXPECT_EQ(oyuncu->slotSayisi, 2);
  EXPECT_NE(oyuncu->joystick, nullptr);
  EXPECT_EQ(rakip->joystick, nullptr);
  // The display bound by name.
  ASSERT_NE(oyuncu->seviyeXPBariXPMetin, nullptr);
  // A fighter at level 1 shows the requirement of the level it is heading for, which is entry 2 of
  // the table: 25.
  EXPECT_EQ(oyuncu->seviyeXPBariXPMetin->text(), "0/25");
  EXPECT_FALSE(oyuncu->seviyeSecimPaneli->activeSelf());
  EXPECT_NE(oyuncu->yanMermiSayilariGosterge, nullptr);
  EXPECT_EQ(rakip->yanMermiSayilariGosterge, nullptr);
  // Fatal on purpose: a counter that was not bound ends the test here, before the next line reads
  // through the pointer.
  for (int i = 0; i < 4; ++i) ASSERT_NE(oyuncu->arayuzMermiSay[i], nullptr);
  EXPECT_EQ(oyuncu->arayuzMermiSay[3]->text(), "0");
  // The rival's bar shows its nickname and flag; the player's bar has the balloon.
  ASSERT_NE(rakip->tepeBari, nullptr);
  auto* isim = game::KarakterKontrolcu::baskasindaBulIceren(rakip->tepeBari, "IsimText")->GetComponent<plat::Text>();
  EXPECT_EQ(isim->text(), "Kartal");
  auto* bayrak =
      game::KarakterKontrolcu::baskasindaBulIceren(rakip->tepeBari, "IsimlikBayrak")->GetComponent<plat::Image>();
  EXPECT_EQ(bayrak->spriteName(), game::ArayuzYonetim::secilenBayraklar[1].name());
  EXPECT_EQ(rakip->tepeBariKBKapsayiciGO, nullptr);
  ASSERT_NE(oyuncu->tepeBariKBKapsayiciGO, nullptr);
  EXPECT_FALSE(oyuncu->tepeBariKBKapsayiciGO->activeSelf());
  EXPECT_FLOAT_EQ(oyuncu->saglikBariSlider->value(), 1.f);
  EXPECT_EQ(oyuncu->saglikBariSeviyeMetin->text(), "1");
}

// Release and press are handled differently. Each call with the stick at rest multiplies the speed
// by 0.648 at a 0.02 s step, while a push is taken over in the same call.
TEST_F(Fighter, StickEasesOffWhenReleasedAndAppliesAtOnce) {
  Yukle();
  Frames(1);
  // Fixed by hand because YurumeKontrol is called directly, with no frames in between. The
  // expected values below hold for this step only.
  plat::Time::deltaTime = 0.02f;
  oyuncu->joystick->SetExternalInput({1.f, 0.f});
  oyuncu->YurumeKontrol();
  EXPECT_FLOAT_EQ(oyuncu->joystickHizi, 1.f);
  oyuncu->joystick->SetExternalInput({0.f, 0.f});
  // Powers of 0.648: 0.648, 0.648² = 0.4199, and so on to 0.648⁷ = 0.04798. The eighth would be
  // 0.0311 but is cut to exactly 0, so the fighter comes to a real stop instead of creeping on.
  const float beklenen[8] = {0.648f, 0.4199f, 0.2721f, 0.1763f, 0.1143f, 0.07404f, 0.04798f, 0.f};
  for (int i = 0; i < 8; ++i) {
    oyuncu->YurumeKontrol();
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(oyuncu->joystickHizi, beklenen[i], 1e-4f);
    // The animator gets metres per second: the eased stick times the maximumHiz of 6 that Yukle
    // sets.
    EXPECT_NEAR(Anim(oyuncu, "YurumeHizi"), beklenen[i] * 6.f, 1e-3f);
  }
  oyuncu->joystick->SetExternalInput({0.f, 0.8f});
  oyuncu->YurumeKontrol();
  EXPECT_FLOAT_EQ(oyuncu->joystickHizi, 0.8f);
  // 1.2 x 6 x 0.8 / 5.7: the run clip's ground speed is 5.7 m/s.
  EXPECT_NEAR(Anim(oyuncu, "InputMagnitude"), 1.2f * 6.f * 0.8f / 5.7f, 1e-5f);
}

// The stick is read in the camera's frame, which is yawed by 45 degrees. Stick right therefore
// means world (0.7071, 0, -0.7071) and stick up means (0.7071, 0, 0.7071).
TEST_F(Fighter, StickTurnsTheFighterOrStrafesWhileFiring) {
  Yukle();
  Frames(1);
  plat::Time::deltaTime = 0.02f;
  struct Satir {
    glm::vec2 cubuk;
    glm::vec3 yon;
  };
  for (const Satir& s : {Satir{{1.f, 0.f}, {0.7071f, 0.f, -0.7071f}}, Satir{{0.f, 1.f}, {0.7071f, 0.f, 0.7071f}}}) {
    oyuncu->joystick->SetExternalInput(s.cubuk);
    oyuncu->YurumeKontrol();
    ExpectVec(oyuncu->transform().forward(), s.yon);
    // While the body turns to the stick's direction, the animator gets the stick's own components,
    // not the rotated ones.
    EXPECT_FLOAT_EQ(Anim(oyuncu, "InputHorizontal"), s.cubuk.x);
    EXPECT_FLOAT_EQ(Anim(oyuncu, "InputVertical"), s.cubuk.y);
  }
  // Fire held: the body keeps facing its target and the stick is read relative to it.
  oyuncu->atesEtmeModu = true;
  oyuncu->atesEtmeButonuBasili = true;
  oyuncu->transform().SetEulerAngles({0.f, 90.f, 0.f});
  // Given a value other than 0 so that the check below can tell a cleared parameter from one that
  // was never touched.
  oyuncu->animKontrol->SetFloat("RotationMagnitude", 3.f);
  oyuncu->joystick->SetExternalInput({0.f, 1.f});
  oyuncu->YurumeKontrol();
  ExpectVec(oyuncu->transform().forward(), {1.f, 0.f, 0.f});
  // Stick up is world (0.7071, 0, 0.7071). For a body facing +x that is 0.7071 ahead and 0.7071 to
  // the left, hence the minus sign; both come out scaled by 0.85, giving 0.601.
  EXPECT_NEAR(Anim(oyuncu, "InputHorizontal"), -0.601f, 1e-3f);
  EXPECT_NEAR(Anim(oyuncu, "InputVertical"), 0.601f, 1e-3f);
  EXPECT_FLOAT_EQ(Anim(oyuncu, "RotationMagnitude"), 0.f);
  // Frozen or after the end nothing changes.
  oyuncu->donuk = true;
  oyuncu->joystick->SetExternalInput({1.f, 0.f});
  oyuncu->YurumeKontrol();
  EXPECT_NEAR(Anim(oyuncu, "InputVertical"), 0.601f, 1e-3f);
}

// The lead moves the aim point along the target's walk. With 10 to cover at 20 m/s the plain
// flight-time lead would be 10 / 20 x 2 = 1; the expected 0.714 is that divided by 1.4.
TEST_F(Fighter, AimLeadsAMovingTargetOnlyWithALoadedGun) {
  Yukle();
  Frames(1);
  // The rival aims at the player's fighter, 10 away, walking along +x at 2 m/s.
  rakip->transform().SetPosition({0.f, 0.f, 10.f});
  oyuncu->transform().SetPosition({0.f, 0.f, 0.f});
  oyuncu->transform().SetEulerAngles({0.f, 90.f, 0.f});
  // Speed is the stick value times maximumHiz: 2/6 x 6 = 2 m/s. The direction comes from the yaw
  // of 90 degrees set above, which faces +x.
  oyuncu->joystickHizi = 2.f / 6.f;
  rakip->vurulacakRakip = oyuncu->object();
  rakip->vurulacakOlanBirOyuncu = true;
  rakip->vurulacakOyuncuAI = oyuncu;
  rakip->vurulacakRakipVurulacakNokta = oyuncu->kendiAtesEdilecekNoktasi;
  rakip->oyuncuKarakterinGO = oyuncu->object();
  rakip->mermiHizi = 20.f;
  const glm::vec3 nokta = oyuncu->kendiAtesEdilecekNoktasi->transform().position();
  struct Satir {
    const char* ne;
    int silahNo;
    int sarjor;
    float mesafe;
    float ek;
  };
  // Each row after the first changes what the first one relies on: distance, weapon or loaded
  // rounds. In all of them the aim point must be the target's own point with nothing added.
  for (const Satir& s : {Satir{"loaded pistol", 7, 5, 10.f, 0.714f}, Satir{"near", 7, 5, 3.f, 0.f},
                         Satir{"axe", 2, 5, 10.f, 0.f}, Satir{"fist", 20, 5, 10.f, 0.f},
                         Satir{"empty magazine", 7, 0, 10.f, 0.f}, Satir{"grenade", 3, 0, 10.f, 0.f}}) {
    SCOPED_TRACE(s.ne);
    rakip->transform().SetPosition({0.f, 0.f, s.mesafe});
    rakip->seciliSilahNo = s.silahNo;
    rakip->silah[s.silahNo].sarjordekiMermiSayisi = s.sarjor;
    rakip->AtesNoktasiHesapla();
    ExpectVec(rakip->atesEdilecekNokta, nokta + glm::vec3(s.ek, 0.f, 0.f), 2e-3f);
    EXPECT_EQ(rakip->atesEdilenSonRakipNokta, rakip->atesEdilecekNokta);
  }
  // A creature walking along +x at 2 m/s is led by its agent's velocity.
  plat::Object* yaratik = scene().Find("Yaratik");
  auto* ajan = yaratik->GetComponent<plat::NavMeshAgent>();
  // The agent has to be really walking, because its velocity is what the lead is computed from.
  // The assertion after the run stops the test if it has not reached 2 m/s.
  ASSERT_TRUE(ajan->SetDestination({25.f, 0.f, -20.f}));
  RunSeconds(0.5f);
  ASSERT_NEAR(ajan->velocity().x, 2.f, 1e-3f);
  // The target fields are set after the run, not before it, so that the frames just played cannot
  // replace them.
  rakip->vurulacakRakip = yaratik;
  rakip->vurulacakOlanBirOyuncu = false;
  rakip->vurulacakOyuncuAI = nullptr;
  rakip->vurulacakRakipAI = yaratik->GetComponent<game::YaratikAI>();
  rakip->vurulacakRakipVurulacakNokta = scene().Find("YaratikNisan");
  rakip->seciliSilahNo = 7;
  rakip->silah[7].sarjordekiMermiSayisi = 5;
  // Keeps the distance at 10, so the same 0.714 is expected as for the fighter moving at the same
  // speed.
  rakip->transform().SetPosition(yaratik->transform().position() + glm::vec3(0.f, 0.f, 10.f));
  rakip->AtesNoktasiHesapla();
  ExpectVec(rakip->atesEdilecekNokta, scene().Find("YaratikNisan")->transform().position() + glm::vec3(0.714f, 0.f, 0.f),
            2e-3f);
  rakip->vurulacakRakipAI->olu = true;
  rakip->vurulacakRakip = oyuncu->object();
  rakip->vurulacakOlanBirOyuncu = true;
  rakip->vurulacakOyuncuAI = oyuncu;
  // A dead target: the last point stays.
  const glm::vec3 son = rakip->atesEdilenSonRakipNokta;
  // The stored point is still the one computed for the creature. If the dead player were aimed at
  // after all, the point would jump to the player and the comparison would fail.
  oyuncu->olu = true;
  rakip->transform().SetPosition({5.f, 0.f, 5.f});
  rakip->AtesNoktasiHesapla();
  EXPECT_EQ(rakip->atesEdilecekNokta, son);
}

// LateUpdate pitches the spine bone and may also yaw the whole body. It is called directly, so
// each row measures one application from a known pose.
TEST_F(Fighter, UpperBodyBendsTowardACreatureInFrontOnly) {
  Yukle();
  Frames(1);
  plat::Object* yaratik = scene().Find("Yaratik");
  plat::Object* nisan = scene().Find("YaratikNisan");
  rakip->oyuncuYakinda = true;
  rakip->vurulacakRakip = yaratik;
  rakip->vurulacakRakipAI = yaratik->GetComponent<game::YaratikAI>();
  rakip->vurulacakRakipVurulacakNokta = nisan;
  rakip->atesEdilebilir = true;
  rakip->atesEtmeButonuBasili = true;
  plat::Object* omurga = rakip->spine2Transform;
  ASSERT_NE(omurga, nullptr);
  struct Satir {
    const char* ne;
    const char* silah;
    int no;
    int sarjor;
    glm::vec3 hedef;  // from the rival, facing +z
    float egim;       // expected pitch
    float donus;      // expected extra yaw
  };
  const float uzakAsagi = -30.f;
  // 6.009 / 10 is the tangent of 31 degrees, just too far to the side for any bend. In the second
  // row the aim point lies far steeper than 30 degrees below, so the pitch stops at -30 and the
  // body yaws by 0.3 x -30 = -9.
  for (const Satir& t : {Satir{"31 degrees off", "Yumruk", 20, 0, {6.009f, -1.f, 10.f}, 0.f, 0.f},
                         Satir{"fist, far below", "Yumruk", 20, 0, {0.f, -40.f, 10.f}, uzakAsagi, 0.3f * uzakAsagi},
                         Satir{"empty sniper", "Sniper", 0, 0, {0.f, 0.2f, 10.f}, 0.f, 0.f},
                         Satir{"loaded shotgun", "Pompali", 5, 3, {0.f, 0.3f, 10.f}, 0.f, 8.f}}) {
    SCOPED_TRACE(t.ne);
    // Body and spine are put back for every row; otherwise the -9 degrees of yaw from the second
    // row would be carried into the next ones.
    rakip->transform().SetPosition({0.f, 0.f, 0.f});
    rakip->transform().SetEulerAngles({0.f, 0.f, 0.f});
    omurga->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    yaratik->transform().SetPosition(t.hedef);
    nisan->transform().SetLocalPosition({0.f, 1.f, 0.f});
    rakip->seciliSilah = t.silah;
    rakip->seciliSilahNo = t.no;
    rakip->silah[t.no].sarjordekiMermiSayisi = t.sarjor;
    rakip->LateUpdate();
    // The bone's pitch is on its local z axis. Euler angles may come back as 0 to 360, so -30 can
    // read as 330 and is folded into -180 to 180 before comparing.
    float z = omurga->transform().localEulerAngles().z;
    if (z > 180.f) z -= 360.f;
    EXPECT_NEAR(z, t.egim, 0.05f);
    float y = rakip->transform().eulerAngles().y;
    if (y > 180.f) y -= 360.f;
    EXPECT_NEAR(y, t.donus, 0.05f);
  }
}

// A zoom factor multiplies the default size and is then capped: 0.7 x 19 = 13.3, while 3.2 x 19 =
// 60.8 stops at 45.
TEST_F(Fighter, CameraZoomsCapsAndPullsBack) {
  Yukle();
  auto* cam = kamera->GetComponent<plat::Camera>();
  Frames(1);  // the camera's first frame zooms to 0.7
  RunSeconds(0.6f);
  EXPECT_NEAR(cam->fieldOfView, 13.3f, 1e-4f);
  RunSeconds(2.f);  // settled over the player
  ExpectVec(kamera->offset, {-18.66f, 28.f, -18.66f});
  ExpectVec(kamera->transform().position() - oyuncu->transform().position(), {-18.66f, 28.f, -18.66f}, 0.05f);
  ExpectVec(kamera->transform().eulerAngles(), {45.f, 45.f, 0.f}, 0.05f);
  kamera->KameraZoomla(3.2f);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 45.f);
  // Scales both limits by 1.3: the cap from 45 to 58.5 and the default from 19 to 24.7. The same
  // factor of 3.2 now asks for 79.04 and stops at the new cap.
  oyuncu->KameraBossModu();
  EXPECT_NEAR(kamera->maximumSize, 58.5f, 1e-4f);
  EXPECT_NEAR(kamera->varsayilanSize, 24.7f, 1e-4f);
  kamera->KameraZoomla(3.2f);
  RunSeconds(0.6f);
  EXPECT_NEAR(cam->fieldOfView, 58.5f, 1e-4f);
  // Upright inside a house with the adaptive camera; leaving always tilts it back.
  oyuncu->adaptifKamera = true;
  // Upright needs both conditions, being inside and the adaptive setting. The argument ends up in
  // evIkiKatli.
  oyuncu->EveGirdin(true);
  EXPECT_TRUE(kamera->kameraDikDurumda);
  EXPECT_TRUE(oyuncu->evIkiKatli);
  oyuncu->AdaptifKameraDegistir(false);
  EXPECT_FALSE(kamera->kameraDikDurumda);
  oyuncu->AdaptifKameraDegistir(true);
  EXPECT_TRUE(kamera->kameraDikDurumda);
  oyuncu->EvdenCiktin();
  EXPECT_FALSE(kamera->kameraDikDurumda);
  EXPECT_FALSE(oyuncu->evIcinde);
  oyuncu->AdaptifKameraDegistir(true);  // outside a house: stays tilted
  EXPECT_FALSE(kamera->kameraDikDurumda);
}

// Places count from 0: the first two cheer, the third sets neither trigger and the fourth is sad.
TEST_F(Fighter, EndOfMatchCheersByPlaceAndZoomsIn) {
  const char* beklenen[4] = {"Sevinme", "Sevinme", nullptr, "Uzulme"};
  for (int sira = 0; sira < 4; ++sira) {
    SCOPED_TRACE(sira);
    // Reloaded for every place, because the end of the match leaves the display switched off and
    // the camera zoomed in. The pointers to the fighters and the camera are renewed with it.
    Yukle();
    Frames(1);
    // Lets the opening zoom to 0.7 finish, so the closing zoom starts from a settled camera.
    RunSeconds(0.6f);
    oyuncu->sureDolmaIslemleri(sira);
    for (const char* t : {"Sevinme", "Uzulme"})
      EXPECT_EQ(oyuncu->animKontrol->GetBool(t), beklenen[sira] != nullptr && std::string(t) == beklenen[sira]);
    EXPECT_TRUE(oyuncu->sureDoldu);
    EXPECT_FALSE(oyuncu->atesEdilebilir);
    EXPECT_FALSE(oyuncu->tepeBari->activeSelf());
    EXPECT_FALSE(oyuncu->joystick->enabled());
    EXPECT_FALSE(oyuncu->JoystickPaneli->activeSelf());
    EXPECT_FALSE(oyuncu->xpBari->activeSelf());
    // Looked up with inactive objects included, since the object is expected to be switched off by
    // now.
    EXPECT_FALSE(scene().FindIncludingInactive("SureGostergesi")->activeSelf());
    EXPECT_TRUE(kamera->bitisZoomu);
    RunSeconds(0.6f);
    // Half the default size of 19, which is 9.5.
    EXPECT_NEAR(kamera->GetComponent<plat::Camera>()->fieldOfView, 0.5f * 19.f, 1e-4f);
    ExpectVec(kamera->offset, {-19.f, 28.f, -19.f});
  }
}

// The glow is refreshed only when the frame count divides by five, so the count is set by hand. A
// full diagonal lights one corner; straight up is shared by the two upper ones.
TEST_F(Fighter, StickCornersGlowEveryFifthFrame) {
  Yukle();
  Frames(1);
  auto* j = scene().FindIncludingInactive("Variable Joystick")->GetComponent<game::JoystickParlama>();
  ASSERT_NE(j, nullptr);
  auto alfa = [](plat::Image* i) { return std::lround(i->color.a * 255.f); };
  plat::Time::frameCount = 10;
  j->SetExternalInput({-1.f, -1.f});
  EXPECT_EQ(alfa(j->SolAltParlak), 180);
  // Alphas are not negative, so a sum of 0 means that each of these corners is dark.
  EXPECT_EQ(alfa(j->SolUstParlak) + alfa(j->SagUstParlak) + alfa(j->SagAltParlak), 0);
  j->SetExternalInput({0.f, 1.f});
  EXPECT_EQ(alfa(j->SolUstParlak), 127);
  EXPECT_EQ(alfa(j->SagUstParlak), 127);
  EXPECT_EQ(alfa(j->SolAltParlak) + alfa(j->SagAltParlak), 0);
  plat::Time::frameCount = 11;  // not a fifth frame: the glow stays
  j->SetExternalInput({1.f, -0.2f});
  EXPECT_EQ(alfa(j->SagUstParlak), 127);
  EXPECT_EQ(alfa(j->SagAltParlak), 0);
  // The count is still 11 here, so the corners must go dark on release without waiting for a fifth
  // frame.
  j->Release();
  for (plat::Image* k : {j->SolUstParlak, j->SolAltParlak, j->SagUstParlak, j->SagAltParlak}) EXPECT_EQ(alfa(k), 0);
  EXPECT_TRUE(j->background->object()->activeSelf());
  EXPECT_EQ(j->Direction(), glm::vec2(0.f));
}

TEST_F(Fighter, BalloonOnlyOverThePlayerAndNotOverTheReloadSign) {
  Yukle();
  Frames(1);
  // The rival has no balloon container, so this call has to cope with a null pointer and must not
  // create one.
  rakip->KonusmaBalonuCikar("Merhaba", glm::vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(rakip->tepeBariKBKapsayiciGO, nullptr);
  oyuncu->tepeBariSarjorDegistirGO->SetActive(true);
  oyuncu->KonusmaBalonuCikar("Mermi bitti", glm::vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_FALSE(oyuncu->tepeBariKBKapsayiciGO->activeSelf());
  oyuncu->tepeBariSarjorDegistirGO->SetActive(false);
  oyuncu->KonusmaBalonuCikar("Mermi bitti", glm::vec4(1.f, 0.f, 0.f, 1.f));
  ASSERT_TRUE(oyuncu->tepeBariKBKapsayiciGO->activeSelf());
  EXPECT_EQ(oyuncu->tepeBariKonusmaTextMesh->text(), "Mermi bitti");
  EXPECT_EQ(oyuncu->tepeBariKonusmaTextMesh->color, glm::vec4(1.f, 0.f, 0.f, 1.f));
  // The balloon's clip pops it up, then switches it off; the text fades.
  RunSeconds(1.f);
  EXPECT_TRUE(oyuncu->tepeBariKBKapsayiciGO->activeSelf());
  EXPECT_LT(oyuncu->tepeBariKonusmaTextMesh->color.a, 0.6f);
  // 2.2 seconds in all: the clip must switch the balloon off somewhere between this point and the
  // check at one second.
  RunSeconds(1.2f);
  EXPECT_FALSE(oyuncu->tepeBariKBKapsayiciGO->activeSelf());
}

TEST_F(Fighter, BarFollowsTheHeadAndHidingKeepsTheHeldWeapon) {
  Yukle();
  Frames(2);
  const glm::vec3 bar = oyuncu->tepeBari->transform().position();
  ExpectVec(bar, oyuncu->transform().position() + glm::vec3(0.f, 3.f, 0.f));
  ExpectVec(oyuncu->tepeBari->transform().localScale(), {0.0056f, 0.0056f, 0.8f});
  // Sharing the camera's forward direction keeps the bar flat to the screen whichever way the
  // fighter turns.
  ExpectVec(oyuncu->tepeBari->transform().forward(), kamera->transform().forward(), 1e-3f);
  // Hidden: the bodies and the bar go, a held weapon stays.
  plat::Object* silah = scene().CreateObject("SM_Wep_Pistol_01", oyuncu->object());
  // Held weapons are known through this list; being a child of the fighter is not enough to
  // register one.
  oyuncu->kendindekiSilahGOlari.push_back(silah);
  oyuncu->MeshleriGizle();
  EXPECT_TRUE(oyuncu->meshlerGizli);
  EXPECT_FALSE(oyuncu->tepeBari->activeSelf());
  for (plat::Object* m : oyuncu->kendiMeshGOlari) EXPECT_FALSE(m->GetComponent<plat::Renderer>()->enabled());
  EXPECT_TRUE(silah->activeSelf());
  oyuncu->MeshleriGoster();
  EXPECT_TRUE(oyuncu->tepeBari->activeSelf());
  for (plat::Object* m : oyuncu->kendiMeshGOlari) EXPECT_TRUE(m->GetComponent<plat::Renderer>()->enabled());
}

TEST_F(Fighter, TintsTouchOnlyTheWornBodyAndItsOwnMaterial) {
  Yukle();
  // The fighter wears body 3: its texture is the one kept for a thaw.
  for (std::size_t i = 0; i < oyuncu->kendiMeshGOlari.size(); ++i) oyuncu->kendiMeshGOlari[i]->SetActive(i == 3);
  // Must come before the first frame, which is when the worn body's texture is recorded.
  oyuncu->kendiMeshGOlari[3]->GetComponent<plat::Renderer>()->material()->SetMainTexture("govde3");
  Frames(1);
  EXPECT_EQ(oyuncu->orjinalMateryalTexture, "govde3");
  EXPECT_EQ(oyuncu->orjinalMeshlerr.size(), oyuncu->kendiMeshGOlari.size());
  oyuncu->MateryalRenkDegistir(oyuncu->buzMateryalRenk);
  EXPECT_EQ(oyuncu->kendiMeshGOlari[3]->GetComponent<plat::Renderer>()->material()->color(), oyuncu->buzMateryalRenk);
  // A body switched off keeps its colour.
  EXPECT_NE(oyuncu->kendiMeshGOlari[0]->GetComponent<plat::Renderer>()->material()->color(), oyuncu->buzMateryalRenk);
  // Putting the record back restores the colour of the worn body.
  oyuncu->orijinalMeshleriYukle();
  oyuncu->MateryalTextureDegistir("buz");
  EXPECT_EQ(oyuncu->kendiMeshGOlari[3]->GetComponent<plat::Renderer>()->material()->mainTexture(), "buz");
  EXPECT_EQ(oyuncu->orjinalMeshlerr[3]->mainTexture(), "buz");  // the record is the renderer's own material
  // The rival's same body is untouched.
  EXPECT_NE(rakip->kendiMeshGOlari[3]->GetComponent<plat::Renderer>()->material()->color(), oyuncu->buzMateryalRenk);
}

// An empty list has no entry to play or step to, so the running index must stay at 0. The random
// points must lie on the rim and flat on the ground, not somewhere inside the disc.
TEST_F(Fighter, EmptySoundListPlaysNothingAndCirclePointsLieOnTheCircle) {
  Yukle();
  int sira = 0;
  oyuncu->ListedenSesCal({}, sira);
  EXPECT_EQ(sira, 0);
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 p = game::KarakterKontrolcu::CemberdeRastgeleNokta(6.f);
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_NEAR(glm::length(p), 6.f, 1e-4f);
  }
}

TEST_F(Fighter, ClimbingAidPullsUntilCentredOrForOneSecond) {
  Yukle();
  Frames(1);
  auto* aid = scene().Find("Merdiven")->GetComponent<game::TirmanmaOrtalayici>();
  auto* govde = oyuncu->GetComponent<plat::Collider>();
  // Off centre: it pulls for a second at most.
  oyuncu->transform().SetPosition({-10.4f, 0.f, 5.f});
  aid->OnTriggerEnter(*govde);
  EXPECT_TRUE(aid->oyuncuGirdi);
  EXPECT_NE(aid->oyuncuRigidBody, nullptr);
  // The deadline is fixed on entry, one second after the current time.
  const float son = aid->iptalZamani;
  EXPECT_NEAR(son - plat::Time::time, 1.f, 1e-5f);
  // Putting the fighter back off centre before each frame undoes the pull, leaving the deadline as
  // the way out. The extra 0.1 s ends the loop even if the aid never lets go.
  while (aid->oyuncuGirdi && plat::Time::time < son + 0.1f) {
    oyuncu->transform().SetPosition({-10.4f, 0.f, 5.f});
    Frames(1);
  }
  EXPECT_FALSE(aid->oyuncuGirdi);
  // Rules out an early release: the aid must have held on for the full second.
  EXPECT_GE(plat::Time::time, son);
  // On the centre line (and at the aid's height): it stops at once.
  oyuncu->transform().SetPosition(aid->transform().position());
  aid->OnTriggerEnter(*govde);
  Frames(1);
  EXPECT_FALSE(aid->oyuncuGirdi);
  // Anything else is ignored.
  aid->OnTriggerEnter(*rakip->GetComponent<plat::Collider>());
  EXPECT_FALSE(aid->oyuncuGirdi);
}

// Walking speed is 1.2 x 6 = 7.2 m/s, so two seconds give 14.4 m. The tolerance of 0.4 covers the
// short run-out after the release.
TEST_F(Fighter, PlayerWalksAtTheMappedSpeedAlongTheCameraRight) {
  Yukle(1);
  Frames(1);
  rakip->oyuncuYakinda = true;
  const glm::vec3 bas = oyuncu->transform().position();
  // Here the input goes in through the static source and real frames do the walking, unlike the
  // tests that call YurumeKontrol themselves. TearDown removes the source, so it does not reach
  // the next test.
  plat::Joystick::SetExternalInputSource([] { return glm::vec2(1.f, 0.f); });
  RunSeconds(2.f);
  plat::Joystick::SetExternalInputSource([] { return glm::vec2(0.f); });
  // Ample time to stop: at 0.02 s a step the eased speed is cut to 0 on the eighth call, about
  // 0.16 s after the release.
  RunSeconds(1.f);
  const glm::vec3 yol = oyuncu->transform().position() - bas;
  // Height is left out, so a change in ground level does not count as distance walked.
  EXPECT_NEAR(glm::length(glm::vec3(yol.x, 0.f, yol.z)), 14.4f, 0.4f);
  EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(yol.x, 0.f, yol.z)), glm::vec3(0.7071f, 0.f, -0.7071f)), 1.f, 1e-3f);
  EXPECT_FLOAT_EQ(oyuncu->joystickHizi, 0.f);
  // The rival stood still: no locomotion.
  EXPECT_FLOAT_EQ(Anim(rakip, "InputMagnitude"), 0.f);
  EXPECT_FLOAT_EQ(Anim(rakip, "InputVertical"), 0.f);
}

}  // namespace
}  // namespace fighter_test
