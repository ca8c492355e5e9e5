// A figure of parts dressed, tinted and hidden through one renderer.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererLink.h"
#include "support/EngineFixture.h"

namespace {

// Builds one figure whose parts each have a renderer and a link, then changes only the body's
// renderer. The links pass the change on when a frame runs, so the tests step a frame between a
// change and its checks.
class RendererLinkTest : public test::EngineFixture {
 protected:
  // A body that draws nothing, a shirt right under it, a hand under an arm pivot following the
  // skin colour, and a badge following another object by reference.
  void Build() {
    LoadScene("Figure", [&](plat::Scene& s) {
      auto& lib = s.Service<plat::MaterialLibrary>();
      // The body names "Red" below and gets this same library object, which lets the tests compare
      // pointers.
      lib.Get("Red")->SetColor({0.8f, 0.1f, 0.1f, 1.f});
      lib.Get("Red")->SetColor("_SkinColor", {0.9f, 0.7f, 0.5f, 1.f});
      lib.Get("Plain")->SetColor({0.2f, 0.3f, 0.9f, 1.f});
      plat::Object* b = s.CreateObject("Body");
      body = b->AddComponent<plat::SkinnedMeshRenderer>();
      body->shape = "none";
      body->materialNames = {"Red"};
      plat::Object* shirt = s.CreateObject("Shirt", b);
      shirt->AddComponent<plat::MeshRenderer>();
      // No source is set, so the link finds the body among its parents. The hand's link does the
      // same past an arm pivot that has no renderer.
      shirt->AddComponent<plat::RendererLink>();
      plat::Object* hand = s.CreateObject("Hand", s.CreateObject("ArmPivot", b));
      hand->AddComponent<plat::MeshRenderer>();
      hand->AddComponent<plat::RendererLink>()->colorProperty = "_SkinColor";
      plat::Object* badge = s.CreateObject("Badge");
      badge->AddComponent<plat::MeshRenderer>();
      // The badge is not under the body, so it needs its source named.
      badge->AddComponent<plat::RendererLink>()->source = b;
    });
  }
  // Gives null when the part is missing or has no renderer. The tests use the result unchecked, so
  // names must match those in Build.
  static plat::Renderer* R(plat::Object* root, const char* name) {
    plat::Object* o = root->FindDescendant(name);
    return o ? o->GetComponent<plat::Renderer>() : nullptr;
  }
  plat::SkinnedMeshRenderer* body = nullptr;
};

TEST_F(RendererLinkTest, PartsWearTheBodysMaterialOrOneColourOfItAndHideWithIt) {
  Build();
  plat::Object* b = body->object();
  plat::Renderer* shirt = R(b, "Shirt");
  plat::Renderer* hand = R(b, "Hand");
  plat::Renderer* badge = scene().Find("Badge")->GetComponent<plat::Renderer>();
  auto& lib = scene().Service<plat::MaterialLibrary>();
  Frames(1);
  EXPECT_EQ(shirt->sharedMaterial(), lib.Get("Red")) << "clothes share the whole material";
  EXPECT_EQ(badge->sharedMaterial(), lib.Get("Red")) << "a source by reference, outside the body";
  // With a colour property set, the hand takes only that colour as its main one, while Red keeps
  // its own main colour.
  EXPECT_EQ(hand->sharedMaterial()->color(), glm::vec4(0.9f, 0.7f, 0.5f, 1.f)) << "skin takes the skin colour";
  EXPECT_EQ(lib.Get("Red")->color(), glm::vec4(0.8f, 0.1f, 0.1f, 1.f)) << "the shared material is left alone";

  // Dressing the body in another material; a material without the skin colour gives its main one.
  body->SetSharedMaterial(lib.Get("Plain"));
  Frames(1);
  EXPECT_EQ(shirt->sharedMaterial(), lib.Get("Plain"));
  EXPECT_EQ(hand->sharedMaterial()->color(), glm::vec4(0.2f, 0.3f, 0.9f, 1.f));
  // A tint on the body's own copy shows on the parts.
  body->material()->SetColor({1.f, 1.f, 1.f, 1.f});
  // The body already has its own copy from the line above, so the skin colour goes there and not
  // into Plain, which has none.
  body->material()->SetColor("_SkinColor", {0.4f, 0.3f, 0.2f, 1.f});
  Frames(1);
  EXPECT_EQ(shirt->sharedMaterial()->color(), glm::vec4(1.f));
  EXPECT_EQ(hand->sharedMaterial()->color(), glm::vec4(0.4f, 0.3f, 0.2f, 1.f));
  EXPECT_EQ(lib.Get("Plain")->color(), glm::vec4(0.2f, 0.3f, 0.9f, 1.f));

  // Hidden and shown with the body's renderer.
  body->SetEnabled(false);
  // The parts' own enabled flags change only once the links have run, so a frame is needed after
  // hiding and again after showing.
  Frames(1);
  EXPECT_FALSE(shirt->enabled());
  EXPECT_FALSE(hand->enabled());
  EXPECT_FALSE(badge->enabled());
  body->SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(shirt->enabled() && hand->enabled() && badge->enabled());
}

TEST_F(RendererLinkTest, ACopysPartsFollowTheCopy) {
  Build();
  plat::Object* b = body->object();
  // The links have already followed the original when the copy is made, so this also shows that a
  // copied link does not hold on to the old body.
  Frames(1);
  plat::Object* copy = scene().Instantiate(b);
  auto& lib = scene().Service<plat::MaterialLibrary>();
  // Only the copy's body changes. Its parts must turn to Plain while the original's stay with Red.
  copy->GetComponent<plat::Renderer>()->SetSharedMaterial(lib.Get("Plain"));
  Frames(1);
  EXPECT_EQ(R(copy, "Shirt")->sharedMaterial(), lib.Get("Plain"));
  EXPECT_EQ(R(copy, "Hand")->sharedMaterial()->color(), glm::vec4(0.2f, 0.3f, 0.9f, 1.f));
  EXPECT_EQ(R(b, "Shirt")->sharedMaterial(), lib.Get("Red")) << "the original keeps its own";
  EXPECT_EQ(R(b, "Hand")->sharedMaterial()->color(), glm::vec4(0.9f, 0.7f, 0.5f, 1.f));
}

}  // namespace
