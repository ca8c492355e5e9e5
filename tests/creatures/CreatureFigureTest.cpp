// The kinds' figures of several parts on the real templates: hiding, burrowing and tints take the
// whole figure, and a tint's end gives each part back its own colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/CreatureArena.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace creature_test {
namespace {

// How far apart two colours are in red, green and blue.
float Fark(const plat::Vector4& a, const plat::Vector4& b) { return plat::Distance(plat::Vector3(a), plat::Vector3(b)); }

class CreatureFigure : public CreatureArena {
 protected:
  static plat::Vector4 Renk(plat::Object* parca) {
    return parca->GetComponent<plat::Renderer>()->sharedMaterial()->GetColor(plat::Material::kBaseColor);
  }
  static std::vector<plat::Vector4> Renkler(YaratikAI* y) {
    std::vector<plat::Vector4> out;
    for (plat::Object* m : y->meshlerList) out.push_back(Renk(m));
    return out;
  }
  static int Acik(YaratikAI* y) {
    int n = 0;
    for (plat::Object* m : y->meshlerList) n += m->GetComponent<plat::Renderer>()->enabled() ? 1 : 0;
    return n;
  }
  static void ColoursNear(const std::vector<plat::Vector4>& a, const std::vector<plat::Vector4>& b, const char* ne) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_NEAR(Fark(a[i], b[i]), 0.f, 0.5f / 255.f * 2.f) << ne << ", part " << i;
  }
};

TEST_F(CreatureFigure, EachPartComesBackToItsOwnColourAfterPoisonAndFreeze) {
  Yukle();
  // The dragon: a green body, an orange jaw and wings, light horns.
  YaratikAI* y = Yarat("RakipDragon", {-8.f, 0.f, 0.f});
  y->maxSaglik = y->saglik = 1000.f;
  Frames(3);
  ASSERT_GE(y->meshlerList.size(), 8u);
  const std::vector<plat::Vector4> ilk = Renkler(y);
  EXPECT_GT(Fark(ilk[0], ilk[2]), 0.3f) << "body and jaw differ";
  // Poisoned and then frozen: the whole figure takes each tint.
  y->mermiYe(0.f, nullptr, {1.f, 0.f, 0.f}, 0.f, 0.f, 0.f, 0.f, 1.f, "Tabanca");
  for (const plat::Vector4& c : Renkler(y)) EXPECT_NEAR(Fark(c * 255.f, y->zehirMateryalRenk), 0.f, 0.01f);
  y->mermiYe(0.f, nullptr, {1.f, 0.f, 0.f}, 0.f, 0.f, 0.f, 1.f, 0.f, "Tabanca");
  for (const plat::Vector4& c : Renkler(y)) EXPECT_NEAR(Fark(c * 255.f, y->buzMateryalRenk), 0.f, 0.01f);
  // The freeze ends while the poison runs, then the poison ends: every part its own colour.
  RunSeconds(4.1f);
  for (const plat::Vector4& c : Renkler(y)) EXPECT_NEAR(Fark(c * 255.f, y->zehirMateryalRenk), 0.f, 0.01f);
  RunSeconds(1.6f);
  ColoursNear(Renkler(y), ilk, "after the poison");
  // Died, pooled and taken again as a fresh spawn: its colours as made.
  y->mermiYe(0.f, nullptr, {1.f, 0.f, 0.f}, 0.f, 0.f, 0.f, 0.f, 1.f, "Tabanca");
  y->object()->SetActive(false);
  y->spawned = true;
  Spawnla(y, {-8.f, 0.f, 0.f});
  ColoursNear(Renkler(y), ilk, "taken again");
}

TEST_F(CreatureFigure, HidingAndBurrowingTakeTheWholeFigure) {
  Yukle();
  YaratikAI* y = Yarat("RakipWormMonster", {0.f, 0.f, -10.f});
  Frames(3);
  const int parca = static_cast<int>(y->meshlerList.size());
  ASSERT_GE(parca, 5);
  EXPECT_EQ(Acik(y), parca);
  y->MeshleriGizle();
  EXPECT_EQ(Acik(y), 0);
  y->MeshleriGoster();
  EXPECT_EQ(Acik(y), parca);
  y->mod = "Gezinme";
  y->YerAltinaIndi();
  EXPECT_EQ(Acik(y), 0) << "nothing of it shows above ground";
  // Its rival dies while it is under ground: it comes up, all of it.
  y->RakipOldu();
  EXPECT_EQ(Acik(y), parca);
}

}  // namespace
}  // namespace creature_test
