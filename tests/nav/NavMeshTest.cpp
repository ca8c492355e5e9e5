// Navmesh building and queries against real Recast/Detour meshes.
#include <cmath>

#include <gtest/gtest.h>

#include "nav/NavTestScenes.h"
#include "platform/data/Registry.h"

using namespace navtest;

namespace {

class NavMeshTest : public test::EngineFixture {
 protected:
  plat::NavMeshSurface* surface = nullptr;
  void LoadWallMap() {
    LoadScene("NavWallMap", [this](plat::Scene& s) { surface = AddSurface(s, "navMeshNormal", true); });
  }
};

TEST_F(NavMeshTest, ComponentsAreRegisteredForSceneData) {
  auto& reg = plat::ComponentRegistry::Get();
  for (const char* type : {"NavMeshSurface", "NavMeshSource", "NavMeshAgent"}) {
    EXPECT_TRUE(reg.Has(type)) << type;
    EXPECT_NE(reg.Create(type), nullptr) << type;
  }
}

TEST_F(NavMeshTest, SamplingInsideAnObstacleGivesTheNearestPointOutsideIt) {
  LoadWallMap();
  ASSERT_TRUE(surface->hasNavMesh());
  plat::NavMeshHit hit;
  ASSERT_TRUE(plat::SamplePosition({0.3f, 1.f, 2.f}, &hit, 5.f));
  EXPECT_TRUE(hit.hit);
  // Out of the wall by about the agent radius, on the floor, beside the sampled point.
  EXPECT_GT(std::fabs(hit.position.x), kWallHalfX + 0.2f);
  EXPECT_LT(std::fabs(hit.position.x), kWallHalfX + 1.2f);
  EXPECT_GT(hit.position.x, 0.f);
  EXPECT_NEAR(hit.position.y, 0.f, 0.25f);
  EXPECT_NEAR(hit.position.z, 2.f, 0.6f);
  EXPECT_NEAR(hit.distance, glm::length(hit.position - glm::vec3(0.3f, 1.f, 2.f)), 1e-3f);
  EXPECT_EQ(hit.mask, 1);

  // The top of the wall stands on walkable ground but is no floor.
  EXPECT_FALSE(plat::SamplePosition({0.f, 3.f, 0.f}, &hit, 1.5f));
  EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, SamplingHonoursTheMaximumDistance) {
  LoadWallMap();
  struct Case {
    glm::vec3 p;
    float maxDistance;
    bool found;
  };
  const Case cases[] = {
      {{40.f, 0.f, 0.f}, 5.f, false},      // 20 beyond the floor's edge
      {{40.f, 0.f, 0.f}, 19.f, false},
      {{40.f, 0.f, 0.f}, INFINITY, true},  // any distance
      {{-10.f, 0.f, -10.f}, 0.1f, true},   // on the floor
      {{5.f, 10.f, 5.f}, 9.5f, false},     // 10 above the floor
      {{5.f, 10.f, 5.f}, 10.5f, true},
      {{0.f, -500.f, 0.f}, INFINITY, true},
      {{1e5f, 0.f, 0.f}, INFINITY, true},
      {{1e30f, 0.f, 0.f}, INFINITY, false},  // past any real scene
      {{NAN, 0.f, 0.f}, INFINITY, false},
      {{-10.f, 0.f, -10.f}, NAN, false},
  };
  for (const Case& c : cases) {
    plat::NavMeshHit hit;
    EXPECT_EQ(plat::SamplePosition(c.p, &hit, c.maxDistance), c.found)
        << c.p.x << "," << c.p.y << "," << c.p.z << " within " << c.maxDistance;
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
      EXPECT_LE(hit.distance, c.maxDistance);
    }
  }
  plat::NavMeshHit far;
  ASSERT_TRUE(plat::SamplePosition({40.f, 0.f, 0.f}, &far, INFINITY));
  // The floor's edge less the agent radius.
  EXPECT_NEAR(far.position.x, 19.5f, 0.6f);
  EXPECT_NEAR(far.position.z, 0.f, 0.6f);
  EXPECT_NEAR(far.distance, 40.f - far.position.x, 0.6f);
}

TEST_F(NavMeshTest, AreaMaskAndSurfaceActivityDecideWhoAnswers) {
  LoadWallMap();
  const glm::vec3 p{-10.f, 0.f, -10.f};
  EXPECT_TRUE(plat::SamplePosition(p, nullptr, 1.f, plat::kAllAreas));
  EXPECT_TRUE(plat::SamplePosition(p, nullptr, 1.f, 1));
  EXPECT_FALSE(plat::SamplePosition(p, nullptr, 1.f, 2));

  surface->object()->SetActive(false);
  EXPECT_FALSE(plat::SamplePosition(p, nullptr, INFINITY));
  surface->object()->SetActive(true);
  EXPECT_TRUE(plat::SamplePosition(p, nullptr, 1.f));
  surface->SetEnabled(false);
  EXPECT_FALSE(plat::SamplePosition(p, nullptr, 1.f));
}

TEST_F(NavMeshTest, RotatedBoxObstacleOnAMeshFloorIsCutOutWhole) {
  plat::Object* rotated = nullptr;
  LoadScene("NavRotated", [&](plat::Scene& s) {
    plat::Object* o = s.CreateObject("navMesh");
    surface = o->AddComponent<plat::NavMeshSurface>();
    plat::Object* floor = s.CreateObject("Floor", o);
    auto* m = floor->AddComponent<plat::NavMeshSource>();
    m->shape = "mesh";
    m->vertices = {{-15, 0, -15}, {-15, 0, 15}, {15, 0, 15}, {15, 0, -15}};
    m->indices = {0, 1, 2, 0, 2, 3};  // clockwise seen from above: faces up
    rotated = AddBox(s, o, "Beam", "obstacle", {0.f, 1.f, 0.f}, {8.f, 2.f, 1.f}, 45.f)->object();
  });
  ASSERT_TRUE(surface->hasNavMesh());
  // Points along the beam, where an axis-aligned cut-out would not reach on its diagonal ends.
  for (float along : {-3.5f, -2.f, 0.f, 2.f, 3.5f}) {
    glm::vec3 p = rotated->transform().TransformPoint({along, 0.f, 0.f});
    plat::NavMeshHit hit;
    ASSERT_TRUE(plat::SamplePosition(p, &hit, 4.f)) << along;
    glm::vec3 local = rotated->transform().InverseTransformPoint(hit.position);
    EXPECT_TRUE(std::fabs(local.z) > 0.5f + 0.2f || std::fabs(local.x) > 4.f + 0.2f)
        << "inside the beam at " << along << ": " << local.x << "," << local.z;
  }
}

TEST_F(NavMeshTest, MeshWoundTheOtherWayFacesDownAndGivesNoFloor) {
  LoadScene("NavDownFacing", [&](plat::Scene& s) {
    plat::Object* o = s.CreateObject("navMesh");
    surface = o->AddComponent<plat::NavMeshSurface>();
    auto* m = o->AddComponent<plat::NavMeshSource>();
    m->shape = "mesh";
    m->vertices = {{-15, 0, -15}, {-15, 0, 15}, {15, 0, 15}, {15, 0, -15}};
    m->indices = {0, 2, 1, 0, 3, 2};
  });
  EXPECT_FALSE(surface->hasNavMesh());
  EXPECT_FALSE(plat::SamplePosition({0, 0, 0}, nullptr, INFINITY));
}

TEST_F(NavMeshTest, InactiveSurfacesAreBuiltAtActivationAndSourcesCanBeReferenced) {
  plat::NavMeshSurface* boss = nullptr;
  LoadScene("NavTwoMeshes", [&](plat::Scene& s) {
    surface = AddSurface(s, "navMeshNormal", true);
    // The arena's floor lies elsewhere in the scene; the boss surface names it.
    plat::Object* arenaFloor = AddBox(s, nullptr, "ArenaFloor", "walkable", {100.f, -0.5f, 0.f}, {20.f, 1.f, 20.f})->object();
    plat::Object* o = s.CreateObject("navMeshBoss");
    boss = o->AddComponent<plat::NavMeshSurface>();
    boss->sources.push_back(arenaFloor);
    o->SetActive(false);
  });
  EXPECT_TRUE(boss->hasNavMesh());
  EXPECT_GT(boss->polygonCount(), 0);
  EXPECT_FALSE(plat::SamplePosition({100.f, 0.f, 0.f}, nullptr, 2.f));
  EXPECT_TRUE(plat::SamplePosition({0.f, 0.f, -12.f}, nullptr, 2.f));

  surface->object()->SetActive(false);
  boss->object()->SetActive(true);
  plat::NavMeshHit hit;
  EXPECT_TRUE(plat::SamplePosition({100.f, 0.f, 0.f}, &hit, 2.f));
  EXPECT_FALSE(plat::SamplePosition({0.f, 0.f, -12.f}, nullptr, 2.f));
  // With one mesh active, "anywhere" means on that one.
  ASSERT_TRUE(plat::SamplePosition({0.f, 0.f, 0.f}, &hit, INFINITY));
  EXPECT_GT(hit.position.x, 89.f);
}

TEST_F(NavMeshTest, CalculatePathGoesRoundTheWall) {
  LoadWallMap();
  plat::NavMeshPath path;
  ASSERT_TRUE(plat::CalculatePath({-6.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, plat::kAllAreas, &path));
  EXPECT_EQ(path.status, plat::NavMeshPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  float length = 0.f;
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    length += glm::length(path.corners[i] - path.corners[i - 1]);
    for (float t : {0.25f, 0.5f, 0.75f})
      EXPECT_FALSE(InsideWall(path.corners[i - 1] + t * (path.corners[i] - path.corners[i - 1])));
  }
  EXPECT_GT(length, 18.f);
  EXPECT_NEAR(path.corners.back().x, 6.f, 0.05f);

  EXPECT_FALSE(plat::CalculatePath({60.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, plat::kAllAreas, &path));
  EXPECT_EQ(path.status, plat::NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

}  // namespace
