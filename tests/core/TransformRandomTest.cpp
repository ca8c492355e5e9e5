/*
 * Checks how a scene's transforms behave when objects are moved, turned and re-parented, how
 * siblings are reordered, and what ranges and repeatability the random generator gives. The scene
 * tests keep raw pointers taken inside the LoadScene callback and use them while that scene is
 * loaded. The random test needs no scene; its generator is shared static state, so every result
 * depends on the seed and on the order of the draws after it.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using Core = test::EngineFixture;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Core, TransformHierarchyAndDirections) {
  plat::Object *p = nullptr, *c = nullptr;
  LoadScene("T", [&](plat::Scene& s) {
    p = s.CreateObject("P");
    c = s.CreateObject("C", p);
  });
  p->transform().SetPosition({10, 0, 0});
  p->transform().SetEulerAngles({0, 90, 0});
  c->transform().SetLocalPosition({0, 0, 1});
  ExpectNear(c->transform().position(), {11, 0, 0});  // +Z of a parent turned 90° about Y is +X
  ExpectNear(p->transform().forward(), {1, 0, 0});
  // Detaching must turn the local position (0, 0, 1) into the world position (11, 0, 0), or the
  // child would jump to the origin's side.
  c->SetParent(nullptr);
  ExpectNear(c->transform().position(), {11, 0, 0});  // world position stays
  p->transform().LookAt({10, 0, -5});
  ExpectNear(p->transform().forward(), {0, 0, -1});
  glm::vec3 e = p->transform().eulerAngles();
  // Facing -Z is a yaw of 180; an equivalent -180 would fail here.
  EXPECT_NEAR(e.y, 180.f, 1e-3f);
  p->transform().LookAt(p->transform().position() + glm::vec3(0, 0, 3), {0, 0, 1});
  ExpectNear(p->transform().forward(), {0, 0, 1});  // looking along the given up still works
  p->transform().SetEulerAngles({0, -90, 0});
  EXPECT_NEAR(p->transform().eulerAngles().y, 270.f, 1e-3f) << "angles read back in [0, 360)";
}

TEST_F(Core, SiblingOrder) {
  plat::Object* p = nullptr;
  LoadScene("T", [&](plat::Scene& s) {
    p = s.CreateObject("P");
    for (const char* n : {"a", "b", "c"}) s.CreateObject(n, p);
  });
  p->child(0)->SetAsLastSibling();
  EXPECT_EQ(p->child(0)->name(), "b");
  EXPECT_EQ(p->child(2)->name(), "a");
  EXPECT_EQ(p->child(2)->siblingIndex(), 2);
}

TEST(Random, RangesAndReproducibility) {
  plat::Random::Seed(99);
  std::map<int, int> seen;
  for (int i = 0; i < 20000; ++i) {
    int v = plat::Random::Range(1000, 9000);
    ASSERT_GE(v, 1000);
    ASSERT_LT(v, 9000) << "the upper bound of an integer range is excluded";
    ++seen[plat::Random::Range(0, 3)];
  }
  EXPECT_EQ(seen.size(), 3u);
  // Each of three values is due 6666 times; 400 is about six standard deviations (67), so only a
  // real bias fails.
  for (auto& [k, n] : seen) EXPECT_NEAR(n, 20000 / 3, 400) << k;
  EXPECT_EQ(plat::Random::Range(5, 5), 5);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    float f = plat::Random::Range(2.f, 4.f);
    ASSERT_GE(f, 2.f);
    ASSERT_LE(f, 4.f);
    sum += f;
  }
  EXPECT_NEAR(sum / 20000, 3.0, 0.03);
  for (int i = 0; i < 1000; ++i) {
    glm::vec2 p = plat::Random::InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
    glm::quat q = plat::Random::Rotation();
    ASSERT_NEAR(glm::length(q), 1.f, 1e-4f);
  }
  plat::Random::Seed(7);
  int a = plat::Random::Range(0, 1000000);
  float b = plat::Random::Range(-5.f, 5.f);
  // The same seed repeats the values only if the integer and float draws come in the same order.
  plat::Random::Seed(7);
  EXPECT_EQ(plat::Random::Range(0, 1000000), a);
  EXPECT_EQ(plat::Random::Range(-5.f, 5.f), b);
}

}  // namespace
