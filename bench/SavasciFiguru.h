/*
 * Builds one fighter as a small object tree under a given parent. SavasciFiguru first makes the
 * body with a material of its own, then hangs the parts from it, either directly or through pivots
 * placed at the shoulders and hips. Body parts carry no colour value, only the name of a material
 * property, so one outfit and skin pair tints the whole figure. The gun stands apart from this and
 * sets its colour on its own renderers.
 */
#pragma once
// A fighter built as the game's figures are (tools/content/savasci_figur.py): a body that draws
// nothing and holds the material, twelve parts following it (clothes, skin, trousers, shoes),
// four limbs that swing while it walks, and a held gun of three parts. Kept to the real figure's
// part count so the benchmark measures what the match draws.
#include <memory>
#include <tuple>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/WalkSwing.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererLink.h"

namespace bench {

// The position is relative to the parent, so a part under a limb moves with that limb. The scale
// goes on the part itself and never on a pivot, so it does not stretch other parts.
inline plat::Object* FigurParcasi(plat::Scene& s, plat::Object* parent, const char* shape, glm::vec3 pos,
                                  glm::vec3 scale, const char* colour) {
  plat::Object* o = s.CreateObject("FigurParca", parent);
  o->transform().SetLocalPosition(pos);
  o->transform().SetLocalScale(scale);
  o->AddComponent<plat::MeshRenderer>()->shape = shape;
  o->AddComponent<plat::RendererLink>()->colorProperty = colour;
  return o;
}

// Returns an unscaled pivot at the joint. Callers hang parts at negative y below it, so the limb
// turns about its top end rather than its middle.
inline plat::Object* Uzuv(plat::Scene& s, plat::Object* parent, glm::vec3 pos, float phase) {
  plat::Object* o = s.CreateObject("FigurUzuv", parent);
  o->transform().SetLocalPosition(pos);
  o->AddComponent<plat::WalkSwing>()->phase = phase;
  return o;
}

// The figure under `fighter`, in `outfit` with `skin`.
inline void SavasciFiguru(plat::Scene& s, plat::Object* fighter, glm::vec4 outfit, glm::vec4 skin) {
  plat::Object* body = s.CreateObject("Govde", fighter);
  auto* r = body->AddComponent<plat::SkinnedMeshRenderer>();
  r->shape = "none";
  auto m = std::make_shared<plat::Material>("Kiyafet");
  m->SetColor(outfit);
  m->SetColor("_SkinColor", skin);
  // Halves only red, green and blue and fixes alpha at 1: an outfit of (0.3, 0.4, 0.9) gives
  // trousers of (0.15, 0.2, 0.45).
  m->SetColor("_LegColor", glm::vec4(glm::vec3(outfit) * 0.5f, 1.f));
  m->SetColor("_ShoeColor", {0.12f, 0.1f, 0.09f, 1.f});
  r->SetSharedMaterial(m);
  FigurParcasi(s, body, "box", {0.f, 0.95f, 0.f}, {0.38f, 0.18f, 0.25f}, "_LegColor");
  FigurParcasi(s, body, "box", {0.f, 1.27f, 0.f}, {0.48f, 0.5f, 0.28f}, "");
  FigurParcasi(s, body, "cylinder", {0.f, 1.56f, 0.f}, {0.1f, 0.05f, 0.1f}, "_SkinColor");
  FigurParcasi(s, body, "sphere", {0.f, 1.75f, 0.f}, {0.24f, 0.27f, 0.25f}, "_SkinColor");
  plat::Object* left = Uzuv(s, body, {-0.3f, 1.48f, 0.f}, 0.f);
  FigurParcasi(s, left, "box", {0.f, -0.14f, 0.f}, {0.11f, 0.32f, 0.11f}, "");
  FigurParcasi(s, left, "box", {0.f, -0.46f, 0.f}, {0.09f, 0.34f, 0.09f}, "_SkinColor");
  // A plain pivot without WalkSwing, so this arm keeps its pose. Its forearm centre lands at (0.3,
  // 1.19, 0.16) in body space, just behind the gun's origin.
  plat::Object* right = s.CreateObject("FigurKol", body);
  right->transform().SetLocalPosition({0.3f, 1.48f, 0.f});
  FigurParcasi(s, right, "box", {0.f, -0.12f, 0.f}, {0.11f, 0.33f, 0.11f}, "");
  FigurParcasi(s, right, "box", {0.f, -0.29f, 0.16f}, {0.09f, 0.09f, 0.34f}, "_SkinColor");
  for (float x : {-0.12f, 0.12f}) {
    // The left leg runs half a cycle from the right one, which shares phase 0 with the left arm.
    plat::Object* leg = Uzuv(s, body, {x, 0.92f, 0.f}, x < 0.f ? 180.f : 0.f);
    FigurParcasi(s, leg, "box", {0.f, -0.43f, 0.f}, {0.14f, 0.84f, 0.15f}, "_LegColor");
    FigurParcasi(s, leg, "box", {0.f, -0.88f, 0.04f}, {0.16f, 0.08f, 0.26f}, "_ShoeColor");
  }
  plat::Object* gun = s.CreateObject("Silah", body);
  gun->transform().SetLocalPosition({0.28f, 1.2f, 0.32f});
  const glm::vec4 metal{0.16f, 0.16f, 0.18f, 1.f};
  // The explicit glm::vec3 values give the three tuples one type, which the braced list needs.
  for (auto [shape, pos, scale] : {std::tuple{"box", glm::vec3(0.f, 0.03f, 0.1f), glm::vec3(0.06f, 0.1f, 0.42f)},
                                   std::tuple{"cylinder", glm::vec3(0.f, 0.04f, 0.55f), glm::vec3(0.035f, 0.25f, 0.035f)},
                                   std::tuple{"box", glm::vec3(0.f, 0.f, -0.2f), glm::vec3(0.05f, 0.11f, 0.22f)}}) {
    plat::Object* p = s.CreateObject("SilahParca", gun);
    p->transform().SetLocalPosition(pos);
    p->transform().SetLocalScale(scale);
    auto* pr = p->AddComponent<plat::MeshRenderer>();
    pr->shape = shape;
    pr->color = metal;
  }
}

}  // namespace bench
