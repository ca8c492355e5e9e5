// Agents walking real Detour meshes, frame by frame.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "nav/NavTestScenes.h"

using namespace navtest;

namespace {

// Frame counts below turn into seconds through this step: Frames(30, kDt) is one second and
// Frames(15, kDt) half a second.
constexpr float kDt = 1.f / 30.f;

// The tests drive the agent through its public calls and then read both its state and the object's
// transform. LoadWallMap sets `normal` and `agent` afresh at every call, so a test that loops over
// settings begins each round with a new agent. `boss` stays null except in the test that switches
// surfaces.
class NavAgentTest : public test::EngineFixture {
 protected:
  plat::NavMeshSurface* normal = nullptr;
  plat::NavMeshSurface* boss = nullptr;
  plat::NavMeshAgent* agent = nullptr;

  // A failed ASSERT in this helper ends the helper only; the calling test goes on.
  void LoadWallMap(const glm::vec3& start) {
    LoadScene("NavAgentMap", [&](plat::Scene& s) {
      normal = AddSurface(s, "navMeshNormal", true);
      agent = AddAgent(s, "Walker", start);
    });
    ASSERT_TRUE(agent->isOnNavMesh());
  }
  glm::vec3 pos() const { return agent->transform().position(); }
  // Runs until the agent stands still (or the time is up); fails if it ever enters the wall.
  void WalkUntilStill(float maxSeconds) {
    // Counts quiet frames in a row. Any move of 1e-5 or more sets it back to 0, so a single slow
    // frame is not taken for an arrival; ten in a row, a third of a second, are. Running out of
    // time is no failure here, so callers must check the position themselves.
    int still = 0;
    for (int i = 0; i < static_cast<int>(maxSeconds / kDt) && still < 10; ++i) {
      glm::vec3 before = pos();
      Frames(1, kDt);
      ASSERT_FALSE(InsideWall(pos())) << "in the wall at " << pos().x << "," << pos().z;
      still = glm::length(pos() - before) < 1e-5f ? still + 1 : 0;
    }
  }
};

TEST_F(NavAgentTest, ReachesADestinationRoundAnObstacleAndStopsWithinItsStoppingDistance) {
  for (float stopping : {0.f, 1.5f}) {
    SCOPED_TRACE(stopping);
    LoadWallMap({-6.f, 0.f, 0.f});
    agent->stoppingDistance = stopping;
    const glm::vec3 goal{6.f, 0.f, 0.f};
    ASSERT_TRUE(agent->SetDestination(goal));
    // The path exists at once, and it goes round the wall.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    // Start and goal are 12 apart in a straight line, so more than 18 can only be a path round the
    // wall.
    EXPECT_GT(agent->remainingDistance(), 18.f);
    EXPECT_NEAR(agent->destination().x, 6.f, 0.05f);

    // The agent must be seen moving first; otherwise standing still below could mean that it never
    // set off.
    Frames(30, kDt);
    EXPECT_GT(glm::length(agent->velocity()), 1.f);
    WalkUntilStill(15.f);

    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    const float left = Flat(pos(), goal);
    // With stopping distance 0 the path is used up and dropped on arrival. With 1.5 the agent
    // halts early and keeps its path, with between 1.0 and 1.511 of it left.
    if (stopping == 0.f) {
      EXPECT_LT(left, 0.05f);
      EXPECT_FALSE(agent->hasPath());
      EXPECT_EQ(agent->remainingDistance(), 0.f);
    } else {
      EXPECT_TRUE(agent->hasPath());
      EXPECT_LE(agent->remainingDistance(), stopping + 0.011f);
      EXPECT_GT(agent->remainingDistance(), stopping - 0.5f);
      EXPECT_LE(left, stopping + 0.05f);
    }
    EXPECT_NEAR(pos().y, 0.f, 0.25f);
  }
}

TEST_F(NavAgentTest, NeverGoesFasterThanItsSpeed) {
  for (float speed : {1.f, 2.5f, 6.f}) {
    SCOPED_TRACE(speed);
    LoadWallMap({-15.f, 0.f, -12.f});
    agent->speed = speed;
    // High enough to reach full speed within the first frame: 1000 / 30 is about 33, above the
    // fastest speed of 6. The lower bound on the distance covered in one second relies on this.
    agent->acceleration = 1000.f;
    ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
    const glm::vec3 start = pos();
    float fastest = 0.f;
    // In this second even the fastest agent covers about 6 of its 30 units, so it is still at full
    // speed when its velocity is read after the loop.
    for (int i = 0; i < 30; ++i) {
      glm::vec3 before = pos();
      Frames(1, kDt);
      // Measured from the positions and not from velocity(), so it catches a transform that moves
      // faster than the agent reports.
      fastest = std::max(fastest, Flat(pos(), before) / kDt);
    }
    EXPECT_LE(fastest, speed * 1.01f);
    EXPECT_GT(glm::length(pos() - start), speed * 0.95f);
    EXPECT_NEAR(glm::length(agent->velocity()), speed, speed * 0.01f);
  }
}

TEST_F(NavAgentTest, AngularSpeedLimitsTurningAndZeroNeverTurns) {
  LoadWallMap({-15.f, 0.f, -12.f});
  agent->angularSpeed = 0.f;
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
  Frames(30, kDt);
  // The agent has walked over 2 units along +x while its forward stays on +z: movement does not
  // wait for the turn.
  EXPECT_GT(pos().x, -13.f);
  glm::vec3 f = agent->transform().forward();
  EXPECT_NEAR(f.z, 1.f, 1e-4f);

  agent->angularSpeed = 90.f;
  Frames(15, kDt);  // half a second: at most 45 degrees
  f = agent->transform().forward();
  // The angle from +z towards +x: 0 is the starting heading and 90 the direction of the walk.
  float turned = glm::degrees(std::atan2(f.x, f.z));
  EXPECT_GT(turned, 35.f);
  EXPECT_LE(turned, 45.5f);
  // Another 1.5 s allows 135 degrees where about 45 are left, so the turn must end on +x without
  // going past it.
  Frames(45, kDt);
  f = agent->transform().forward();
  EXPECT_NEAR(f.x, 1.f, 1e-3f);
  EXPECT_NEAR(f.y, 0.f, 1e-5f);
}

TEST_F(NavAgentTest, ResetPathEndsTheWalk) {
  LoadWallMap({-15.f, 0.f, -12.f});
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
  Frames(30, kDt);
  const glm::vec3 at = pos();
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.f);
  Frames(60, kDt);
  EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
  // It brakes at its acceleration: 3.5^2 / (2 x 8) is under 0.8.
  EXPECT_LT(glm::length(pos() - at), 0.9f);
  const glm::vec3 rest = pos();
  Frames(10, kDt);
  EXPECT_LT(glm::length(pos() - rest), 1e-5f);

  // Speed and velocity 0 stop the agent on the spot, path or not.
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
  Frames(30, kDt);
  // Both calls are needed: zero velocity takes away the present motion, and zero speed keeps the
  // agent from picking up again along the path it still has.
  agent->speed = 0.f;
  agent->SetVelocity(glm::vec3(0.f));
  EXPECT_EQ(agent->velocity(), glm::vec3(0.f));
  const glm::vec3 halted = pos();
  Frames(10, kDt);
  EXPECT_LT(glm::length(pos() - halted), 1e-5f);
  EXPECT_TRUE(agent->hasPath());
  // At 3.5 a second the two walks of one second and the braking use under 8 of the 30 units.
  EXPECT_GT(agent->remainingDistance(), 20.f);
}

TEST_F(NavAgentTest, ManyAgentsShareOneMeshWithoutPilingUp) {
  std::vector<plat::NavMeshAgent*> crowd;
  LoadScene("NavCrowd", [&](plat::Scene& s) {
    normal = AddSurface(s, "navMeshNormal", true);
    // Five rows of eight, 2 apart: x from -17 to -3, z from -18 to -10. Agent 9, for example,
    // stands at x = -15, z = -16.
    for (int i = 0; i < 40; ++i)  // more than one crowd block holds
      crowd.push_back(AddAgent(s, "Walker", {-17.f + 2.f * static_cast<float>(i % 8), 0.f,
                                            -18.f + 2.f * static_cast<float>(i / 8)}));
  });
  for (plat::NavMeshAgent* a : crowd) {
    ASSERT_TRUE(a->isOnNavMesh());
    // Every goal is the agent's own start moved by 20 in x, so the goals keep the same spacing and
    // all agents can arrive.
    ASSERT_TRUE(a->SetDestination(a->transform().position() + glm::vec3(20.f, 0.f, 0.f)));
  }
  float closest = INFINITY;
  // All pairs are compared after every frame, since a squeeze on the way would not show in the
  // final positions.
  for (int f = 0; f < 300; ++f) {
    Frames(1, kDt);
    for (std::size_t i = 0; i < crowd.size(); ++i)
      for (std::size_t j = i + 1; j < crowd.size(); ++j)
        closest = std::min(closest, Flat(crowd[i]->transform().position(), crowd[j]->transform().position()));
  }
  EXPECT_GT(closest, 0.7f);  // two radii of 0.5, less a little give
  for (plat::NavMeshAgent* a : crowd) {
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(Flat(a->transform().position(), a->destination()), 0.05f);
  }
}

TEST_F(NavAgentTest, WarpMovesOntoTheMeshAndClearsThePath) {
  LoadWallMap({-15.f, 0.f, -12.f});
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
  Frames(10, kDt);

  // The target is 0.3 above the floor; Warp still finds the mesh and sets the agent down on it.
  ASSERT_TRUE(agent->Warp({5.f, 0.3f, 12.f}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_LT(glm::length(agent->velocity()), 1e-5f);
  EXPECT_LT(Flat(pos(), {5.f, 0.f, 12.f}), 1e-3f);
  EXPECT_NEAR(pos().y, 0.f, 0.25f);
  // Further frames show that no leftover path or velocity carries the agent off again.
  Frames(10, kDt);
  EXPECT_LT(Flat(pos(), {5.f, 0.f, 12.f}), 1e-3f);

  // Into the wall: out to its nearest side.
  ASSERT_TRUE(agent->Warp({0.6f, 0.f, 0.f}));
  EXPECT_FALSE(InsideWall(pos()));
  // 0.6 lies on the positive side of the wall's middle, so the nearest way out is towards +x.
  EXPECT_GT(pos().x, kWallHalfX);

  // Nowhere near a mesh: nothing happens.
  const glm::vec3 before = pos();
  EXPECT_FALSE(agent->Warp({100.f, 0.f, 0.f}));
  EXPECT_EQ(pos(), before);
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavAgentTest, SwitchingSurfacesMovesAgentsOntoTheActiveMesh) {
  LoadScene("NavSwitch", [&](plat::Scene& s) {
    normal = AddSurface(s, "navMeshNormal", true);
    boss = AddSurface(s, "navMeshBoss", false);  // the wall is gone in the boss phase
    // Switched off before the agent is added, so the agent starts on the mesh with the wall.
    boss->object()->SetActive(false);
    agent = AddAgent(s, "Walker", {-6.f, 0.f, 0.f});
  });
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
  EXPECT_GT(agent->remainingDistance(), 18.f);
  Frames(3, kDt);

  // No frame runs between the switch and the checks below: the agent must have moved to the other
  // mesh and found its new path by the time SetActive returns.
  normal->object()->SetActive(false);
  boss->object()->SetActive(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  // The walk goes on, now straight through where the wall stood.
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LT(agent->remainingDistance(), 12.5f);
  bool crossedMiddle = false;
  for (int i = 0; i < 150; ++i) {
    Frames(1, kDt);
    // At 3.5 a second a frame moves the agent about 0.12, so it cannot jump over this strip, which
    // is 1 wide.
    if (std::fabs(pos().x) < 0.5f && std::fabs(pos().z) < 1.f) crossedMiddle = true;
  }
  EXPECT_TRUE(crossedMiddle);
  EXPECT_LT(Flat(pos(), {6.f, 0.f, 0.f}), 0.05f);

  // With no mesh on, the agent is off the mesh and cannot be sent anywhere.
  boss->object()->SetActive(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({-6.f, 0.f, 0.f}));
  const glm::vec3 at = pos();
  Frames(5, kDt);
  EXPECT_EQ(pos(), at);

  normal->object()->SetActive(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({-6.f, 0.f, 0.f}));
  EXPECT_GT(agent->remainingDistance(), 18.f);
}

TEST_F(NavAgentTest, MovesOfTheObjectByCodeAreTakenOn) {
  LoadWallMap({-15.f, 0.f, -12.f});
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
  Frames(30, kDt);

  // Knockback while walking: the agent carries on from where it was thrown.
  glm::vec3 thrown = pos() + glm::vec3(0.f, 0.f, 3.f);
  // Unlike Warp, a move through the transform keeps the path. The 0.2 allowed below leaves room
  // for one frame of walking.
  agent->transform().SetPosition(thrown);
  Frames(1, kDt);
  EXPECT_LT(Flat(pos(), thrown), 0.2f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LT(Flat(agent->nextPosition(), pos()), 1e-4f);
  WalkUntilStill(15.f);
  EXPECT_LT(Flat(pos(), {15.f, 0.f, -12.f}), 0.05f);

  // Placed while the agent was off: it starts from the new place.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  agent->transform().SetPosition({-10.f, 0.f, 12.f});
  Frames(3, kDt);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  // Read before any frame has run: enabling alone takes over the position set while the agent was
  // off.
  EXPECT_LT(Flat(agent->nextPosition(), {-10.f, 0.f, 12.f}), 1e-3f);
  ASSERT_TRUE(agent->SetDestination({-10.f, 0.f, 17.f}));
  EXPECT_NEAR(agent->remainingDistance(), 5.f, 0.1f);
  Frames(1, kDt);
  EXPECT_LT(Flat(pos(), {-10.f, 0.f, 12.f}), 0.5f);

  // Pushed into the wall by code: back out at its nearest side.
  agent->ResetPath();
  agent->transform().SetPosition({-0.6f, 0.f, 3.f});
  // The push out of the wall comes with the next frame, here towards -x because -0.6 is on that
  // side.
  Frames(1, kDt);
  EXPECT_FALSE(InsideWall(pos()));
  EXPECT_LT(pos().x, -kWallHalfX);
}

TEST_F(NavAgentTest, AgentsStayUprightAndKeepTheirHeading) {
  LoadWallMap({-15.f, 0.f, -12.f});
  // One frame takes out the pitch of 30 and the roll of 10, leaving only the heading.
  agent->transform().SetEulerAngles({30.f, 90.f, 10.f});
  Frames(1, kDt);
  glm::vec3 up = agent->transform().up();
  glm::vec3 f = agent->transform().forward();
  EXPECT_NEAR(up.y, 1.f, 1e-4f);
  EXPECT_NEAR(f.y, 0.f, 1e-4f);
  // Heading kept: the tilted forward, flattened.
  glm::vec3 tilted = plat::EulerToQuat({30.f, 90.f, 10.f}) * glm::vec3(0, 0, 1);
  tilted.y = 0.f;
  tilted = glm::normalize(tilted);
  EXPECT_NEAR(glm::dot(f, tilted), 1.f, 1e-4f);

  // With updateRotation off the agent leaves the rotation alone.
  agent->updateRotation = false;
  agent->transform().SetEulerAngles({30.f, 0.f, 0.f});
  Frames(2, kDt);
  EXPECT_NEAR(agent->transform().eulerAngles().x, 30.f, 1e-3f);
}

TEST_F(NavAgentTest, CopiesOfAnAgentWalkOnTheirOwn) {
  plat::Object* tmpl = nullptr;
  LoadScene("NavCopies", [&](plat::Scene& s) {
    normal = AddSurface(s, "navMeshNormal", true);
    tmpl = s.CreateTemplate("Creature");
    auto* a = tmpl->AddComponent<plat::NavMeshAgent>();
    // Set on the template only; each copy must come out with this speed but without a path.
    a->speed = 2.f;
  });
  std::vector<plat::NavMeshAgent*> copies;
  for (int i = 0; i < 3; ++i) {
    plat::Object* o = scene().Instantiate(tmpl, {-15.f + 3.f * static_cast<float>(i), 0.f, -12.f}, glm::quat(1, 0, 0, 0));
    copies.push_back(o->GetComponent<plat::NavMeshAgent>());
    ASSERT_TRUE(copies.back()->isOnNavMesh());
    EXPECT_EQ(copies.back()->speed, 2.f);
    EXPECT_FALSE(copies.back()->hasPath());
  }
  // Only the middle copy is sent, 4 units along z. At speed 2 that takes a little over 2 s of the
  // 3 s run below.
  ASSERT_TRUE(copies[1]->SetDestination({-12.f, 0.f, -16.f}));
  EXPECT_FALSE(copies[0]->hasPath());
  Frames(90, kDt);
  EXPECT_LT(Flat(copies[1]->transform().position(), {-12.f, 0.f, -16.f}), 0.1f);
  EXPECT_LT(Flat(copies[0]->transform().position(), {-15.f, 0.f, -12.f}), 0.3f);
}

}  // namespace

namespace {

TEST_F(NavAgentTest, RebuildingOrDestroyingTheMeshUnderAWalkingAgent) {
  LoadWallMap({-15.f, 0.f, -12.f});
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -12.f}));
  Frames(15, kDt);

  // A rebuild puts the agent back on the new mesh, still walking to the same place.
  ASSERT_TRUE(normal->BuildNavMesh());
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->hasPath());
  // Along z = -12 the way is straight, so the distance left is simply the difference in x.
  EXPECT_NEAR(agent->remainingDistance(), 15.f - pos().x, 0.1f);
  const float x = pos().x;
  Frames(15, kDt);
  EXPECT_GT(pos().x, x + 1.f);

  scene().Destroy(normal->object());
  Frames(2, kDt);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  // Even an unlimited search radius finds nothing, so the destroyed surface has left no mesh
  // behind.
  EXPECT_FALSE(plat::SamplePosition(pos(), nullptr, INFINITY));
  const glm::vec3 at = pos();
  Frames(5, kDt);
  EXPECT_EQ(pos(), at);
}

}  // namespace
