/*
 * Tests the state that drawing reads, without looking at pixels: which camera is the main one,
 * which material a renderer holds, and how particles, trails and lightning change over time. Each
 * test builds a scene, changes components directly and steps frames where time matters. Objects
 * are also switched off or copied, to show what stops and what a copy shares with its original.
 * Pointers filled in by the scene builders belong to the scene, not to the test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/LightningEffect.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Stop = plat::ParticleSystemStopBehavior;

class RenderStateTest : public test::EngineFixture {};

// ---- cameras ------------------------------------------------------------------------------

TEST_F(RenderStateTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  plat::Camera *overlay = nullptr, *first = nullptr, *second = nullptr;
  LoadScene("Cams", [&](plat::Scene& s) {
    // Made first and enabled but without the tag, so main() has to pass over it instead of taking
    // the first camera it meets.
    overlay = s.CreateObject("Overlay")->AddComponent<plat::Camera>();
    auto* a = s.CreateObject("CamA");
    a->SetTag("MainCamera");
    first = a->AddComponent<plat::Camera>();
    auto* b = s.CreateObject("CamB");
    b->SetTag("MainCamera");
    second = b->AddComponent<plat::Camera>();
  });
  EXPECT_EQ(plat::Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(plat::Camera::main(), second);
  // This time the object is switched off and not the component; either one takes a camera out of
  // main() and allCameras().
  second->object()->SetActive(false);
  EXPECT_EQ(plat::Camera::main(), nullptr);
  std::vector<plat::Camera*> all;
  plat::Camera::allCameras(all);
  EXPECT_EQ(all, (std::vector<plat::Camera*>{overlay}));

  // A quarter turn about X swings forward from +Z to -Y and up from +Y to +Z.
  overlay->transform().SetEulerAngles({90.f, 0.f, 0.f});  // looking straight down
  EXPECT_NEAR(overlay->forward().y, -1.f, 1e-5f);
  EXPECT_NEAR(overlay->up().z, 1.f, 1e-5f);
}

// ---- materials and renderers --------------------------------------------------------------

TEST_F(RenderStateTest, MaterialPropertiesAndTheNoneTexture) {
  plat::Material m("Body");
  EXPECT_EQ(m.GetColor("_BaseColor"), glm::vec4(1.f)) << "unset colours are white";
  EXPECT_EQ(m.GetTexture("_BaseMap"), "") << "unset textures are none";
  m.SetColor("_BaseColor", {0.2f, 0.4f, 1.f, 1.f});
  m.SetTexture("_BaseMap", "skin_03");
  EXPECT_EQ(m.color(), glm::vec4(0.2f, 0.4f, 1.f, 1.f));
  EXPECT_EQ(m.mainTexture(), "skin_03");
  m.SetTexture("_BaseMap", "");
  EXPECT_EQ(m.GetTexture("_BaseMap"), "");
  EXPECT_TRUE(m.HasProperty("_BaseMap"));
  m.SetMainTexture("skin_03");
  EXPECT_EQ(m.GetTexture("_BaseMap"), "skin_03") << "the texture comes back";
}

TEST_F(RenderStateTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
  plat::MeshRenderer *r1 = nullptr, *r2 = nullptr;
  LoadScene("Mats", [&](plat::Scene& s) {
    r1 = s.CreateObject("A")->AddComponent<plat::MeshRenderer>();
    r2 = s.CreateObject("B")->AddComponent<plat::MeshRenderer>();
    r1->materialNames = {"Skin", "Cloth"};
    r2->materialNames = {"Skin"};
  });
  auto shared = r1->sharedMaterial();
  ASSERT_EQ(r1->sharedMaterials().size(), 2u);
  EXPECT_EQ(shared, r2->sharedMaterial()) << "named materials are the scene's, shared";

  // Both renderers hold the same material object, so a write through one is seen through the
  // other.
  shared->SetColor("_BaseColor", {1, 0, 0, 1});
  EXPECT_EQ(r2->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));

  // The first call to material() makes the renderer's own copy and later calls return that same
  // one. Code that only reads should use sharedMaterial(), which does not split the renderer from
  // the others.
  auto own = r1->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->color(), glm::vec4(1, 0, 0, 1)) << "the copy starts as the shared one was";
  own->SetColor("_BaseColor", {0, 0, 1, 1});
  EXPECT_EQ(r2->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(r1->material(), own) << "asked again, the same copy";

  // Put back what was taken, as a record of originals does.
  r1->SetMaterial(shared);
  // After SetMaterial, material() returns the given object itself and makes no new copy. A write
  // through it would now reach r2 as well.
  EXPECT_EQ(r1->material(), shared);
}

TEST_F(RenderStateTest, RendererDataColourAndCopiesByInstantiate) {
  plat::SkinnedMeshRenderer* body = nullptr;
  LoadScene("Skin", [&](plat::Scene& s) {
    body = s.CreateObject("Body")->AddComponent<plat::SkinnedMeshRenderer>();
    body->color = {0.5f, 0.5f, 0.5f, 1.f};
    body->texture = "camo";
  });
  // With no material names given, the renderer's colour and texture fields end up in its material.
  EXPECT_EQ(body->material()->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
  EXPECT_EQ(body->material()->mainTexture(), "camo");
  auto* copy = scene().Instantiate(body->object())->GetComponent<plat::SkinnedMeshRenderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sharedMaterial(), body->material()) << "a copy shares until it asks for its own";
  // The copy gets its own material at this call, before the texture is set, so the body keeps its
  // "camo".
  copy->material()->SetTexture("_BaseMap", "");
  EXPECT_EQ(body->material()->mainTexture(), "camo");
  EXPECT_EQ(copy->material()->mainTexture(), "");

  copy->SetEnabled(false);
  EXPECT_FALSE(copy->enabled());
  EXPECT_FALSE(copy->isActiveAndEnabled());
}

// ---- particles ----------------------------------------------------------------------------

class ParticleTest : public test::EngineFixture {
 protected:
  // Root "Fx" with children "Sparks" and "Smoke", the smoke's child "Embers" switched off.
  void Build() {
    LoadScene("Fx", [&](plat::Scene& s) {
      auto* root = s.CreateObject("Fx");
      fx = root->AddComponent<plat::ParticleSystem>();
      sparks = s.CreateObject("Sparks", root)->AddComponent<plat::ParticleSystem>();
      auto* smokeObj = s.CreateObject("Smoke", root);
      smoke = smokeObj->AddComponent<plat::ParticleSystem>();
      auto* embersObj = s.CreateObject("Embers", smokeObj);
      embers = embersObj->AddComponent<plat::ParticleSystem>();
      embersObj->SetActive(false);
      // Nothing starts by itself, so each test decides what plays. The lifetime of 1 s is what the
      // frame counts in the tests are worked out from.
      for (auto* p : {fx, sparks, smoke, embers}) {
        p->playOnAwake = false;
        p->startLifetime = 1.f;
      }
    });
  }
  // Null until Build has run, so each test calls it first. The scene owns the systems.
  plat::ParticleSystem *fx = nullptr, *sparks = nullptr, *smoke = nullptr, *embers = nullptr;
};

TEST_F(ParticleTest, PlayAndStopReachTheChildrenWhenAsked) {
  Build();
  fx->Play();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FALSE(embers->isPlaying()) << "a switched-off object plays nothing";

  // Without children only the root stops; the sparks started by the same Play go on.
  fx->Stop(/*withChildren=*/false, Stop::StopEmittingAndClear);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());

  fx->Stop(true, Stop::StopEmittingAndClear);
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_FALSE(smoke->isPlaying());

  smoke->Play(false);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(ParticleTest, StopEmittingLetsTheParticlesOutLiveOnClearEndsThem) {
  Build();
  fx->Play();
  Frames(3, 0.1f);
  fx->Stop();  // children included, particles live on
  EXPECT_FALSE(fx->isEmitting());
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());
  // Half a second after emission stopped, the last particles have used 0.5 s of their 1 s, so the
  // system still counts as playing.
  Frames(5, 0.1f);
  EXPECT_TRUE(fx->IsAlive());
  Frames(5, 0.1f);  // their 1 s lifetime is over
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_FALSE(fx->IsAlive());

  fx->Play();
  Frames(2, 0.1f);
  fx->Stop();
  // Only the sparks lose their particles here. The root was stopped in the same way but keeps its
  // own, so it still plays.
  sparks->Clear(false);
  EXPECT_FALSE(sparks->isPlaying()) << "stopped and cleared: nothing left";
  EXPECT_TRUE(fx->isPlaying());

  fx->Play();
  fx->Clear();  // emission goes on
  EXPECT_TRUE(fx->isEmitting());
  EXPECT_TRUE(fx->isPlaying());
}

TEST_F(ParticleTest, OneShotSystemEndsAfterItsDurationAndLifetime) {
  Build();
  sparks->loop = false;
  sparks->duration = 0.5f;
  sparks->Play(false);
  Frames(4, 0.1f);
  EXPECT_TRUE(sparks->isEmitting());
  // The fifth frame reaches the duration of 0.5 s and ends emission, while particles already out
  // keep the system playing.
  Frames(1, 0.1f);
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(sparks->isPlaying());
  // The clocks the window draws by: emission stopped at its duration, play time runs on while
  // the last particles fade.
  Frames(3, 0.1f);
  EXPECT_NEAR(sparks->time(), 0.5f, 1e-3f);
  EXPECT_NEAR(sparks->playTime(), 0.8f, 1e-3f);
  // 15 frames make 1.5 s in all: 0.5 s of emission and 1 s for the last particle to die.
  Frames(7, 0.1f);
  EXPECT_FALSE(sparks->isPlaying());
  sparks->Play(false);
  EXPECT_EQ(sparks->playTime(), 0.f) << "a new play starts both clocks again";
  EXPECT_EQ(sparks->time(), 0.f);
}

TEST_F(ParticleTest, AOneShotThatDestroysItselfGoesOnlyWhenItEndsByItself) {
  Build();
  // A Ref can be asked whether its object still exists. The raw smoke pointer cannot, and must not
  // be used once the object is gone.
  plat::Ref<plat::Object> obj = smoke->object();
  smoke->destroyWhenFinished = true;
  smoke->loop = false;
  smoke->duration = 0.3f;
  smoke->Play(false);
  smoke->Stop(false, Stop::StopEmittingAndClear);  // stopped from outside: it stays
  Frames(2, 0.1f);
  EXPECT_TRUE(obj.Get());
  smoke->Play(false);
  // 16 frames are 1.6 s, past the 0.3 + 1 = 1.3 s the system needs to finish by itself.
  Frames(16, 0.1f);  // 0.3 s of emission, 1 s of lifetime, then the end of the frame
  EXPECT_FALSE(obj.Get());
  EXPECT_TRUE(fx->object()) << "the parent stays";
  // A copy keeps the setting.
  sparks->destroyWhenFinished = true;
  plat::Object* kopya = scene().Instantiate(sparks->object());
  EXPECT_TRUE(kopya->GetComponent<plat::ParticleSystem>()->destroyWhenFinished);
}

TEST_F(ParticleTest, PlayOnAwakeAndSwitchingOff) {
  Build();
  embers->playOnAwake = true;
  embers->object()->SetActive(true);
  EXPECT_TRUE(embers->isPlaying());
  smoke->Play();
  // Switching off the smoke's object also stops the embers, which are its child.
  smoke->object()->SetActive(false);
  EXPECT_FALSE(smoke->isPlaying());
  EXPECT_FALSE(embers->isPlaying());
  smoke->object()->SetActive(true);
  EXPECT_FALSE(smoke->isPlaying()) << "without playOnAwake it stays stopped";
  // Embers has playOnAwake set, so it starts again when its parent comes back, though its own
  // switch was never touched.
  EXPECT_TRUE(embers->isPlaying());
}

// ---- trails and lightning -----------------------------------------------------------------

TEST_F(RenderStateTest, TrailFollowsItsObjectAndClears) {
  plat::TrailRenderer* trail = nullptr;
  LoadScene("Trail", [&](plat::Scene& s) {
    trail = s.CreateObject("Bullet")->AddComponent<plat::TrailRenderer>();
    trail->time = 0.5f;
  });
  // The object moves before each frame, so every frame finds it in a new place and adds one point,
  // the newest at the highest index.
  for (int i = 0; i < 4; ++i) {
    trail->transform().SetPosition({static_cast<float>(i), 0.f, 0.f});
    Frames(1, 0.1f);
  }
  ASSERT_EQ(trail->positionCount(), 4);
  EXPECT_EQ(trail->GetPosition(3), glm::vec3(3.f, 0.f, 0.f));
  Frames(2, 0.1f);  // standing still adds nothing
  // The first point is now five frames old, 0.5 s, which is the trail's time, so it goes and three
  // of the four remain.
  EXPECT_EQ(trail->positionCount(), 3) << "points older than the trail's time fade";
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = false;
  trail->transform().SetPosition({9.f, 0.f, 0.f});
  Frames(1, 0.1f);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderStateTest, LightningSpansItsPointsAndACopyUsesItsOwn) {
  plat::Object* arc = nullptr;
  LoadScene("Arc", [&](plat::Scene& s) {
    arc = s.CreateTemplate("ElektrikArki");
    auto* fx = arc->AddComponent<plat::LightningEffect>();
    fx->startPoint = s.CreateTemplate("Baslangic", arc);
    fx->endPoint = s.CreateTemplate("Bitis", arc);
    fx->endPoint->transform().SetLocalPosition({0.f, 0.f, 4.f});
    fx->segments = 12;
  });
  auto* copy = scene().Instantiate(arc);
  auto* fx = copy->GetComponent<plat::LightningEffect>();
  ASSERT_NE(fx, nullptr);
  // The copied effect must point at the copy's own children, not at those of the template it was
  // made from.
  EXPECT_EQ(fx->startPoint, copy->Find("Baslangic"));
  EXPECT_EQ(fx->endPoint, copy->Find("Bitis"));
  EXPECT_EQ(fx->segments, 12);
  auto* fighter = scene().CreateObject("Fighter");
  fighter->transform().SetPosition({10.f, 0.f, 0.f});
  // The start point keeps its local position instead of its world one, and the next line sets
  // that: 1.3 above a fighter at x = 10 gives (10, 1.3, 0).
  fx->startPoint->SetParent(fighter, /*worldPositionStays=*/false);
  fx->startPoint->transform().SetLocalPosition({0.f, 1.3f, 0.f});
  EXPECT_EQ(fx->StartPosition(), glm::vec3(10.f, 1.3f, 0.f));
  // The end point stayed under the copy, so moving the start to the fighter leaves it where it
  // was.
  EXPECT_EQ(fx->EndPosition(), glm::vec3(0.f, 0.f, 4.f));
  EXPECT_TRUE(fx->isShowing());
  // The start point now hangs under the fighter, which is still on; switching off the effect's own
  // object is enough to hide it.
  copy->SetActive(false);
  EXPECT_FALSE(fx->isShowing());
}

}  // namespace
