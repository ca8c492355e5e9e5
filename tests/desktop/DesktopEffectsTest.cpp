// The match's effects as the window draws them: the real island's blood, grenade blast, electric
// arc and bullet trail, placed beside the player where nothing else stands, read back from the
// frame in their own colours, at their place and size.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/creatures/KopekOyun.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "MatchWindowFixture.h"
#include "platform/core/Object.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/LightningEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

struct Rgb {
  int r, g, b;
};
using ColourTest = std::function<bool(Rgb)>;

class DesktopEffects : public desktop_test::MatchWindowFixture {
 protected:
  // The island a second in: the camera has settled behind the player.
  void StartMatch(match_test::MatchLaunch launch = match_test::Mode(1, 0)) {
    Launch(launch, 3);
    desktop_test::RunFrames(*window, 30);
    player = scene().Find("OyuncuKarakter");
    ASSERT_NE(player, nullptr);
  }

  // A point 5 m to the left of the player as the camera sees it, a metre up: left of the goal
  // window, above the joystick.
  glm::vec3 Spot() const {
    const plat::Camera* cam = plat::desktop::ViewCamera();
    const glm::vec3 right = cam->transform().right();
    return player->transform().position() - glm::normalize(glm::vec3(right.x, 0.f, right.z)) * 5.f +
           glm::vec3(0.f, 1.f, 0.f);
  }

  // One more frame, drawn and read back.
  void Draw() {
    window->PumpEvents();
    window->Step(1.f / 30.f);
    ASSERT_TRUE(window->ReadPixels(pixels, width, height));
  }

  // Where a world point lands in the picture, in pixels from its top left.
  glm::vec2 PixelOf(const glm::vec3& world) const {
    const glm::vec3 s = plat::desktop::ProjectToScreen(*plat::desktop::ViewCamera(),
                                                       glm::vec2(static_cast<float>(width), static_cast<float>(height)), world);
    return {s.x, static_cast<float>(height) - 1.f - s.y};
  }

  // Pixels passing `test` in the square of half side `half` around `at` of the last picture.
  int Count(glm::vec2 at, int half, const ColourTest& test) const {
    int hits = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
      for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        if (test({pixels[i], pixels[i + 1], pixels[i + 2]})) ++hits;
      }
    return hits;
  }

  plat::Object* FromTemplate(const char* name, const glm::vec3& at) {
    const plat::Object* t = scene().FindTemplate(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? scene().Instantiate(t, at, glm::quat(1.f, 0.f, 0.f, 0.f)) : nullptr;
  }

  plat::Object* player = nullptr;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

// Against the island's grass (112, 172, 85): a pixel that the colour has taken over at least half.
const ColourTest kBlood = [](Rgb p) { return p.r > p.g + 40 && p.r > p.b + 40; };
const ColourTest kPurpleBlood = [](Rgb p) { return p.b > p.g + 10 && p.r > p.g; };
const ColourTest kFire = [](Rgb p) { return p.r > 190 && p.g > 60 && p.g < 200 && p.b < 110 && p.r > p.g + 40; };
const ColourTest kArc = [](Rgb p) { return p.b > 200 && p.g > 150 && p.r < p.g && p.r < 210; };
const ColourTest kTracer = [](Rgb p) { return p.r > 190 && p.g > 150 && p.b < 140 && p.r >= p.g; };

// A one-shot effect shows nothing until it plays, bursts in its colour where it stands while it
// plays, and is gone once its particles have lived their life.
TEST_F(DesktopEffects, BloodAndTheGrenadeBlastBurstInTheirColoursAndEnd) {
  StartMatch();
  struct Case {
    const char* effect;
    ColourTest colour;
    int half;      // pixels around the spot that the burst covers
    int atLeast;   // pixels of its colour while it plays
  };
  const Case cases[] = {
      {"KanEfekti0", kBlood, 30, 120},
      {"KanEfekti2", kPurpleBlood, 30, 120},  // a creature's own kind of blood
      {"BombaPatlamaEfekti", kFire, 110, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const glm::vec3 spot = Spot();
    plat::Object* fx = FromTemplate(c.effect, spot);
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->GetComponent<plat::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    Draw();
    const glm::vec2 at = PixelOf(spot);
    ASSERT_GT(at.x, 0.08f * static_cast<float>(width));
    ASSERT_LT(at.x, 0.3f * static_cast<float>(width));
    const int before = Count(at, c.half, c.colour);

    ps->Play();
    desktop_test::RunFrames(*window, 5);
    Draw();
    EXPECT_GE(Count(at, c.half, c.colour) - before, c.atLeast) << "the burst shows around its spot";

    desktop_test::RunFrames(*window, 60);
    Draw();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_LE(Count(at, c.half, c.colour), before + 2) << "two seconds later it is over";
    scene().Destroy(fx);
  }
}

// The electric arc of the arc perk spans its two points in its pale blue, jagged but within a
// few pixels of the line, and goes when it is switched off.
TEST_F(DesktopEffects, TheElectricArcSpansItsTwoPoints) {
  StartMatch();
  const glm::vec3 spot = Spot();
  plat::Object* arc = FromTemplate("ElektrikArkiOrnek", spot);
  ASSERT_NE(arc, nullptr);
  auto* fx = arc->GetComponent<plat::LightningEffect>();
  ASSERT_NE(fx, nullptr);
  ASSERT_NE(fx->startPoint, nullptr);
  ASSERT_NE(fx->endPoint, nullptr);
  const glm::vec3 a = spot + glm::vec3(-1.f, 0.f, 1.f), b = spot + glm::vec3(1.f, 0.f, -1.f);
  fx->startPoint->transform().SetPosition(a);
  fx->endPoint->transform().SetPosition(b);
  fx->active = true;
  Draw();
  const glm::vec2 pa = PixelOf(a), pb = PixelOf(b);
  // The arc's joints stray from the straight line by up to 7.5 % of its length: look that far round it.
  const int near = std::max(6, static_cast<int>(glm::length(pb - pa) * 0.1f));
  int along = 0;
  for (int k = 1; k < 8; ++k)
    if (Count(pa + (pb - pa) * (static_cast<float>(k) / 8.f), near, kArc) > 0) ++along;
  EXPECT_GE(along, 6) << "the arc runs from one point to the other";
  EXPECT_EQ(Count((pa + pb) * 0.5f + glm::vec2(0.f, 60.f), 20, kArc), 0) << "well away from the line there is none";

  fx->active = false;
  Draw();
  EXPECT_EQ(Count((pa + pb) * 0.5f, 40, kArc), 0);
}

// A pistol bullet's trail: a thin streak in the bullet's colour behind it as it flies at its
// speed, a few pixels across, not a band.
TEST_F(DesktopEffects, ABulletLeavesAThinTrailInItsColour) {
  StartMatch();
  const plat::Object* bullet = scene().FindTemplate("mermiOrnekTabanca");
  ASSERT_NE(bullet, nullptr);
  const auto* look = bullet->GetComponent<plat::TrailRenderer>();
  ASSERT_NE(look, nullptr);
  plat::Object* o = scene().CreateObject("IzTesti");
  auto* trail = o->AddComponent<plat::TrailRenderer>();
  trail->time = look->time;
  trail->startWidth = look->startWidth;
  trail->endWidth = look->endWidth;
  trail->color = look->color;
  trail->minVertexDistance = look->minVertexDistance;

  const glm::vec3 spot = Spot();
  const plat::Camera* cam = plat::desktop::ViewCamera();
  glm::vec3 right = cam->transform().right();
  right = glm::normalize(glm::vec3(right.x, 0.f, right.z));
  const glm::vec3 from = spot + right * 2.f;
  o->transform().SetPosition(from);
  Draw();
  const glm::vec2 mid = PixelOf(spot + right * 0.5f);
  const int before = Count(mid, 25, kTracer);
  for (int i = 1; i <= 3; ++i) {
    o->transform().SetPosition(from - right * (20.f / 30.f * static_cast<float>(i)));
    Draw();
  }
  const int streak = Count(mid, 25, kTracer) - before;
  EXPECT_GE(streak, 15) << "the trail shows behind the bullet";
  EXPECT_LE(streak, 51 * 14) << "a thin streak, at most a few pixels across";
}

// Every fighter's overhead bar is a world canvas that faces the screen: on the picture it is an
// upright rectangle, wider than high, above its fighter's head, whichever way the fighter turns;
// a rival or dog far from the player has its bar over it from the start, not at the world's origin.
TEST_F(DesktopEffects, OverheadBarsFaceTheScreenAboveTheirFighters) {
  match_test::MatchLaunch withDogs = match_test::Mode(1, 0);
  withDogs.dogs = std::array<int, 4>{0, 1, 2, 3};
  StartMatch(withDogs);
  std::vector<plat::Object*> fighters;
  scene().FindAllWithTag("Player", fighters);
  ASSERT_EQ(fighters.size(), 4u);
  player->transform().SetEulerAngles({0.f, 130.f, 0.f});
  Draw();
  const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
  for (plat::Object* f : fighters) {
    auto* k = f->GetComponent<game::KarakterKontrolcu>();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->tepeBari, nullptr) << f->name();
    auto* rt = k->tepeBari->GetComponent<plat::RectTransform>();
    ASSERT_NE(rt, nullptr);
    glm::vec3 corners[4];
    rt->GetWorldCorners(corners);
    glm::vec2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = PixelOf(corners[i]);
    SCOPED_TRACE(f->name());
    // Corners from the lower left, clockwise: left and right edges upright, top and bottom level.
    EXPECT_NEAR(c[0].x, c[1].x, 1.f);
    EXPECT_NEAR(c[2].x, c[3].x, 1.f);
    EXPECT_NEAR(c[1].y, c[2].y, 1.f);
    EXPECT_NEAR(c[0].y, c[3].y, 1.f);
    const float w = c[3].x - c[0].x, h = c[0].y - c[1].y;
    EXPECT_GT(w, 2.f * h) << "a bar, wider than high, its face toward the screen";
    EXPECT_GT(w, 20.f);
    // In the world: about 3 m over the ground, near its fighter (a rival far from the player
    // leaves its bar where it was last placed; this one has walked for a second since).
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f, at = f->transform().position();
    EXPECT_NEAR(centre.y - at.y, 3.f, 0.5f);
    EXPECT_LT(glm::length(glm::vec2(centre.x - at.x, centre.z - at.z)), 10.f) << "not at the world's origin";
    if (f == player) {
      const glm::vec2 feet = PixelOf(at);
      EXPECT_LT(c[0].y, feet.y - 60.f) << "above the head";
      EXPECT_NEAR((c[0].x + c[3].x) * 0.5f, feet.x, 3.f) << "over its own fighter";
    }
  }
  std::vector<game::KopekOyun*> dogs;
  scene().FindObjectsOfType(dogs, /*includeInactive=*/true);
  ASSERT_EQ(dogs.size(), 4u);
  for (game::KopekOyun* d : dogs) {
    SCOPED_TRACE(d->object()->name());
    ASSERT_NE(d->tepeBariGO, nullptr);
    auto* rt = d->tepeBariGO->GetComponent<plat::RectTransform>();
    ASSERT_NE(rt, nullptr);
    glm::vec3 corners[4];
    rt->GetWorldCorners(corners);
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f, at = d->transform().position();
    EXPECT_LT(glm::length(centre - at), 10.f) << "the dog's bar is by its dog, not at the world's origin";
    EXPECT_LT(glm::length(corners[2] - corners[0]), 5.f) << "at its size";
  }
}

}  // namespace
