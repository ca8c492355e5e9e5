/*
 * Checks the scene query functions (rays, segments and sphere overlaps) against expected hits
 * worked out by hand from a fixed map. QueryTest builds that map before each test, and the
 * parameterised fixtures on top of it run one table row per test. Distances and names in the
 * tables depend on the map's positions, sizes and creation order, so changing an object there
 * means recalculating the rows that can reach it. The last tests use their own scenes, for a world
 * without colliders and for malformed mesh data.
 */
#include <limits>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using plat::Object;
using plat::QueryTriggers;
using plat::Scene;

constexpr uint32_t kAll = plat::kAllLayers;
constexpr int kWallLayer = 8;
constexpr float kInf = std::numeric_limits<float>::infinity();

// A small map. Ground top at y = 0 over x, z in [-10, 10]; along +x from the origin at height 1:
// a trigger zone (face at x = 1), a wall on layer 8 (x = 4.5) and a second wall (x = 7.5); along -x
// an inactive box (x = -2), a box with its collider disabled (x = -3) and a vertical mesh quad
// (x = -5); a sphere at z = -5, a capsule at z = 5, a box scaled by 2 at (-10, 1, 10); a
// weightless dynamic body made of a box and a sphere around z = -15..-12.
class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Creation order matters: overlap results are compared in the order the colliders were
    // enabled, so Ground must come before Zone.
    LoadScene("map", [](Scene& s) {
      MakeBox(s, "Ground", {0, -0.5f, 0}, {20, 1, 20});
      MakeBox(s, "Zone", {2, 2, 0}, {2, 4, 10}, true);
      MakeBox(s, "Wall", {5, 2, 0}, {1, 4, 10}, false, kWallLayer);
      MakeBox(s, "Wall2", {8, 2, 0}, {1, 4, 10});
      MakeBox(s, "Inactive", {-2, 1, 0}, {0.5f, 4, 4})->SetActive(false);
      MakeBox(s, "Disabled", {-3, 1, 0}, {0.5f, 4, 4})->GetComponent<plat::Collider>()->SetEnabled(false);
      Object* quad = s.CreateObject("Quad");
      auto* m = quad->AddComponent<plat::MeshCollider>();
      // A 4 x 4 quad in the plane x = -5. The winding gives a face normal along +x, so a ray
      // coming from x = -8 meets its back.
      m->vertices = {{-5, 0, -2}, {-5, 4, -2}, {-5, 4, 2}, {-5, 0, 2}};
      m->indices = {0, 1, 2, 0, 2, 3};
      MakeSphere(s, "Ball", {0, 1, -5}, 1.f);
      Object* cap = s.CreateObject("Pillar");
      cap->transform().SetPosition({0, 1, 5});
      // The height stays at its default. The ray from above expects the top at y = 2, one metre
      // over the centre, which means a total height of 2.
      cap->AddComponent<plat::CapsuleCollider>()->radius = 0.5f;
      Object* big = MakeBox(s, "Scaled", {-10, 1, 10}, {1, 1, 1});
      // The unit box becomes 2 m wide, putting its front face at z = 11; a ray from z = 15
      // therefore travels 4.
      big->transform().SetLocalScale({2, 2, 2});
      Object* body = s.CreateObject("Body");
      body->transform().SetPosition({0, 1, -15});
      auto* rb = body->AddComponent<plat::Rigidbody>();
      // The ground ends at z = -10, so with gravity this body would have nothing under it and
      // would fall away from the expected positions.
      rb->useGravity = false;
      body->AddComponent<plat::BoxCollider>();
      // The offset is local to the body: -15 + 3 puts the sphere's centre at z = -12, and its
      // default radius of 0.5 puts its faces at -12.5 and -11.5.
      body->AddComponent<plat::SphereCollider>()->center = {0, 0, 3};
    });
  }
};

// One ray and its expected result. When object is null, distance and normal are not looked at.
struct RayCase {
  const char* name;
  glm::vec3 origin, direction;
  float maxDistance;
  uint32_t mask;
  QueryTriggers triggers;
  const char* object;  // nullptr: no hit
  float distance;
  glm::vec3 normal;
};

class RayQuery : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayQuery, FindsTheNearestColliderAllowed) {
  const RayCase& rc = GetParam();
  plat::RaycastHit hit;
  bool found = plat::Raycast(rc.origin, rc.direction, rc.maxDistance, rc.mask, &hit, rc.triggers);
  // The miss rows end here, since the remaining checks read fields that a hit has to fill in.
  if (!rc.object) {
    EXPECT_FALSE(found) << "hit " << (hit.object ? hit.object->name() : "?");
    return;
  }
  ASSERT_TRUE(found);
  ASSERT_NE(hit.object, nullptr);
  EXPECT_EQ(hit.object->name(), rc.object);
  EXPECT_EQ(hit.collider->object(), hit.object);
  EXPECT_NEAR(hit.distance, rc.distance, 2e-3f);
  // Distances are in metres along the unit direction, whatever the length of the vector passed in.
  // The row with direction (2, 0, 0) still expects 4.5, not 2.25.
  glm::vec3 dir = glm::normalize(rc.direction);
  EXPECT_NEAR(glm::length(hit.point - (rc.origin + dir * rc.distance)), 0.f, 2e-3f);
  EXPECT_NEAR(glm::dot(hit.normal, rc.normal), 1.f, 1e-3f);
  // The hit output is optional; passing null must give the same answer.
  EXPECT_TRUE(plat::Raycast(rc.origin, rc.direction, rc.maxDistance, rc.mask, nullptr, rc.triggers));
}

// Clears bit 8 and leaves the other layers on, so Wall drops out while Wall2, on layer 0, stays.
const uint32_t kNoWall = ~(1u << kWallLayer);

// Each distance runs from the origin to the first face. A collider that contains the origin is
// skipped: from (5, 1, 0) inside Wall, the hit is Wall2 at 7.5 - 5 = 2.5. For a body this applies
// to the single collider, so a ray starting in its box still hits its sphere, at -12.5 + 15 = 2.5.
// The mesh normal is expected to face the ray, hence -x when the quad is struck from behind.
INSTANTIATE_TEST_SUITE_P(
    Map, RayQuery,
    ::testing::Values(
        RayCase{"DownOntoGround", {0, 5, 0}, {0, -1, 0}, 100, kAll, QueryTriggers::Collide, "Ground", 5, {0, 1, 0}},
        RayCase{"TriggersAreHitByDefault", {0, 1, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Collide, "Zone", 1,
                {-1, 0, 0}},
        RayCase{"TriggersIgnored", {0, 1, 0}, {2, 0, 0}, 100, kAll, QueryTriggers::Ignore, "Wall", 4.5f, {-1, 0, 0}},
        RayCase{"MaskSkipsTheWallLayer", {0, 1, 0}, {1, 0, 0}, 100, kNoWall, QueryTriggers::Ignore, "Wall2", 7.5f,
                {-1, 0, 0}},
        RayCase{"TooShort", {0, 1, 0}, {1, 0, 0}, 4.4f, kAll, QueryTriggers::Ignore, nullptr, 0, {}},
        RayCase{"InactiveAndDisabledAreNeverHit", {0, 1, 0}, {-1, 0, 0}, 100, kAll, QueryTriggers::Collide, "Quad",
                5, {1, 0, 0}},
        RayCase{"MeshFacesWorkFromBehind", {-8, 1, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Collide, "Quad", 3,
                {-1, 0, 0}},
        RayCase{"StartingInsideABoxSkipsIt", {5, 1, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Ignore, "Wall2", 2.5f,
                {-1, 0, 0}},
        RayCase{"StartingInsideATriggerSkipsIt", {2, 1, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::Collide, "Wall",
                2.5f, {-1, 0, 0}},
        RayCase{"StartingInsideASphereSkipsIt", {0, 1, -5}, {0, 0, 1}, 100, kAll, QueryTriggers::Collide, "Pillar",
                9.5f, {0, 0, -1}},
        RayCase{"StartingInsideACapsuleSkipsIt", {0, 1, 5.3f}, {0, 0, -1}, 100, kAll, QueryTriggers::Collide,
                "Ball", 9.3f, {0, 0, 1}},
        RayCase{"StartingInsideABodySkipsThatCollider", {0, 1, -15}, {0, 0, 1}, 100, kAll, QueryTriggers::Collide,
                "Body", 2.5f, {0, 0, -1}},
        RayCase{"Sphere", {0, 1, 0}, {0, 0, -1}, 100, kAll, QueryTriggers::Collide, "Ball", 4, {0, 0, 1}},
        RayCase{"Capsule", {0, 1, 0}, {0, 0, 1}, 100, kAll, QueryTriggers::Collide, "Pillar", 4.5f, {0, 0, -1}},
        RayCase{"CapsuleCapFromAbove", {0, 10, 5}, {0, -1, 0}, 100, kAll, QueryTriggers::Collide, "Pillar", 8,
                {0, 1, 0}},
        RayCase{"ScaledBox", {-10, 1, 15}, {0, 0, -1}, 100, kAll, QueryTriggers::Collide, "Scaled", 4, {0, 0, 1}},
        RayCase{"InfiniteDistance", {0, 100, 0}, {0, -1, 0}, kInf, kAll, QueryTriggers::Collide, "Ground", 100,
                {0, 1, 0}},
        RayCase{"ZeroDirection", {0, 5, 0}, {0, 0, 0}, 100, kAll, QueryTriggers::Collide, nullptr, 0, {}},
        RayCase{"EmptyMask", {0, 5, 0}, {0, -1, 0}, 100, 0u, QueryTriggers::Collide, nullptr, 0, {}},
        RayCase{"BodyFromOutside", {0, 1, -20}, {0, 0, 1}, 100, kAll, QueryTriggers::Collide, "Body", 4.5f,
                {0, 0, -1}}),
    [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

// Two colliders share one body here, so the object's name alone could not tell which shape was
// hit.
TEST_F(QueryTest, HitsOnABodyNameTheColliderThatWasHit) {
  Object* body = scene().Find("Body");
  plat::RaycastHit hit;
  ASSERT_TRUE(plat::Raycast({0, 1, -20}, {0, 0, 1}, 100, kAll, &hit));
  EXPECT_EQ(hit.collider, body->GetComponent<plat::BoxCollider>());
  EXPECT_EQ(hit.rigidbody, body->GetComponent<plat::Rigidbody>());
  // From the other side the sphere comes first: from z = -10 to its face at -11.5 is 1.5.
  ASSERT_TRUE(plat::Raycast({0, 1, -10}, {0, 0, -1}, 100, kAll, &hit));
  EXPECT_EQ(hit.collider, body->GetComponent<plat::SphereCollider>());
  EXPECT_NEAR(hit.distance, 1.5f, 2e-3f);
  std::vector<plat::Collider*> found;
  plat::OverlapSphere({0, 1, -12}, 0.1f, kAll, found);
  EXPECT_EQ(found, std::vector<plat::Collider*>{body->GetComponent<plat::SphereCollider>()});
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
  std::vector<plat::RaycastHit> hits;
  // Reads hits at the time of the call, so it reflects the latest query.
  auto names = [&] {
    std::vector<std::string> n;
    for (auto& h : hits) n.push_back(h.object->name());
    return n;
  };
  EXPECT_EQ(plat::RaycastAll({0, 1, 0}, {1, 0, 0}, 100, kAll, hits), 3);
  EXPECT_EQ(names(), (std::vector<std::string>{"Zone", "Wall", "Wall2"}));
  EXPECT_NEAR(hits[1].distance, 4.5f, 2e-3f);
  // The same vector is passed again: a query must replace the previous hits, not append to them.
  plat::RaycastAll({0, 1, 0}, {1, 0, 0}, 100, kNoWall, hits, QueryTriggers::Ignore);
  EXPECT_EQ(names(), std::vector<std::string>{"Wall2"});
  // A length of 3 reaches Zone at x = 1 but stops short of Wall at 4.5.
  plat::RaycastAll({0, 1, 0}, {1, 0, 0}, 3, kAll, hits);
  EXPECT_EQ(names(), std::vector<std::string>{"Zone"});
}

TEST_F(QueryTest, LinecastTestsTheSegmentOnly) {
  plat::RaycastHit hit;
  // Ends at x = 0.9, a tenth of a metre before the zone's face.
  EXPECT_FALSE(plat::Linecast({0, 1, 0}, {0.9f, 1, 0}, kAll));
  EXPECT_TRUE(plat::Linecast({0, 1, 0}, {1.5f, 1, 0}, kAll, &hit));
  EXPECT_EQ(hit.object->name(), "Zone");
  EXPECT_FALSE(plat::Linecast({0, 1, 0}, {1.5f, 1, 0}, kAll, nullptr, QueryTriggers::Ignore));
  ASSERT_TRUE(plat::Linecast({0, 1, 0}, {6, 1, 0}, kAll, &hit, QueryTriggers::Ignore));
  EXPECT_EQ(hit.object->name(), "Wall");
  EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
  EXPECT_FALSE(plat::Linecast({0, 1, 0}, {6, 1, 0}, kNoWall, nullptr, QueryTriggers::Ignore));
  // A segment of zero length has no direction and hits nothing.
  EXPECT_FALSE(plat::Linecast({0, 1, 0}, {0, 1, 0}, kAll));
}

struct OverlapCase {
  const char* name;
  glm::vec3 centre;
  float radius;
  uint32_t mask;
  QueryTriggers triggers;
  std::vector<std::string> objects;  // in the order the colliders were enabled
};

class OverlapQuery : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

// The returned count must agree with the list, and the names must match in order as well as
// content.
TEST_P(OverlapQuery, FindsCollidersTouchingOrInside) {
  const OverlapCase& oc = GetParam();
  std::vector<plat::Collider*> found;
  int n = plat::OverlapSphere(oc.centre, oc.radius, oc.mask, found, oc.triggers);
  std::vector<std::string> names;
  for (auto* c : found) names.push_back(c->object()->name());
  EXPECT_EQ(n, static_cast<int>(found.size()));
  EXPECT_EQ(names, oc.objects);
}

// From (0, 1, 0) both the ground and the zone's face are 1 m away, so a radius of 1.2 reaches
// both. At height 1.5 with radius 0.9 neither is reached. Spheres wholly inside a box or ball must
// still count, as these shapes are solid for overlaps. The mask ~1u removes layer 0, where both
// Ground and Zone are.
INSTANTIATE_TEST_SUITE_P(
    Map, OverlapQuery,
    ::testing::Values(
        OverlapCase{"GroundAndZone", {0, 1, 0}, 1.2f, kAll, QueryTriggers::Collide, {"Ground", "Zone"}},
        OverlapCase{"JustShort", {0, 1.5f, 0}, 0.9f, kAll, QueryTriggers::Collide, {}},
        OverlapCase{"TriggersIgnored", {0, 1, 0}, 1.2f, kAll, QueryTriggers::Ignore, {"Ground"}},
        OverlapCase{"MaskExcludesDefault", {0, 1, 0}, 1.2f, ~1u, QueryTriggers::Collide, {}},
        OverlapCase{"DeepInsideABox", {5, 2, 0}, 0.1f, kAll, QueryTriggers::Collide, {"Wall"}},
        OverlapCase{"InsideASphere", {0, 1, -5}, 0.01f, kAll, QueryTriggers::Collide, {"Ball"}},
        OverlapCase{"TouchingTheMesh", {-5.2f, 1, 0}, 0.3f, kAll, QueryTriggers::Collide, {"Quad"}},
        OverlapCase{"InactiveAndDisabledAreNeverFound", {-2.5f, 1, 0}, 0.9f, kAll, QueryTriggers::Collide, {}}),
    [](const ::testing::TestParamInfo<OverlapCase>& i) { return std::string(i.param.name); });

TEST_F(QueryTest, QueriesFollowObjectsMovedByCode) {
  Frames(1);
  Object* ball = scene().Find("Ball");
  // With a radius of 1 the near face moves from z = -4 to z = -2, so the ray's distance tells
  // which pose the world holds.
  ball->transform().SetPosition({0, 1, -3});
  // Until handed over, the world keeps the last pose; the frame's update sees the new one.
  plat::RaycastHit hit;
  ASSERT_TRUE(plat::Raycast({0, 1, 0}, {0, 0, -1}, 100, kAll, &hit));
  EXPECT_NEAR(hit.distance, 4.f, 2e-3f);
  plat::SyncTransforms();
  ASSERT_TRUE(plat::Raycast({0, 1, 0}, {0, 0, -1}, 100, kAll, &hit));
  EXPECT_NEAR(hit.distance, 2.f, 2e-3f);
  ball->transform().SetPosition({0, 1, -6});
  Frames(1);
  ASSERT_TRUE(plat::Raycast({0, 1, 0}, {0, 0, -1}, 100, kAll, &hit));
  EXPECT_NEAR(hit.distance, 5.f, 2e-3f);

  // Switching things on and off takes effect at once.
  ball->SetActive(false);
  // The range of 10 matters: behind the ball, the body's sphere begins at z = -11.5, and a longer
  // ray would hit that instead.
  EXPECT_FALSE(plat::Raycast({0, 1, 0}, {0, 0, -1}, 10, kAll));
  ball->SetActive(true);
  EXPECT_TRUE(plat::Raycast({0, 1, 0}, {0, 0, -1}, 10, kAll));
  scene().FindIncludingInactive("Inactive")->SetActive(true);
  ASSERT_TRUE(plat::Raycast({0, 1, 0}, {-1, 0, 0}, 100, kAll, &hit));
  // The box's near face is at x = -1.75, in front of the quad at -5 that this ray met while the
  // box was off.
  EXPECT_EQ(hit.object->name(), "Inactive");
}

TEST_F(PhysicsTest, QueriesWithoutAWorldFindNothing) {
  LoadScene("empty", [](Scene&) {});
  // Both lists start with a stale entry, so the test shows that queries clear their output even
  // when there is no world to search.
  std::vector<plat::Collider*> found{nullptr};
  std::vector<plat::RaycastHit> hits{plat::RaycastHit{}};
  EXPECT_FALSE(plat::Raycast({0, 0, 0}, {0, -1, 0}, 10, kAll));
  EXPECT_EQ(plat::RaycastAll({0, 0, 0}, {0, -1, 0}, 10, kAll, hits), 0);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(plat::OverlapSphere({0, 0, 0}, 10, kAll, found), 0);
  EXPECT_TRUE(found.empty());
}

TEST_F(PhysicsTest, MalformedMeshDataIsDroppedNotTrusted) {
  LoadScene("mesh", [](Scene& s) {
    auto* m = s.CreateObject("Floor")->AddComponent<plat::MeshCollider>();
    m->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The four vertices allow indices 0 to 3. The third triangle uses 9 and the fourth uses -1, so
    // both must go without taking the good ones along; the last index starts a triangle that never
    // completes.
    m->indices = {0, 2, 1, 0, 3, 2, 0, 9, 1, -1, 2, 3, 1};  // two good triangles, two bad, one stray index
    // Indices with no vertices at all: every triangle is out of range and no shape remains.
    s.CreateObject("Nothing")->AddComponent<plat::MeshCollider>()->indices = {0, 1, 2};
  });
  plat::RaycastHit hit;
  // Comes down on the diagonal that the two good triangles share, so their surface must still be
  // in place.
  ASSERT_TRUE(plat::Raycast({0.5f, 3, 0.5f}, {0, -1, 0}, 10, kAll, &hit));
  EXPECT_EQ(hit.object->name(), "Floor");
  EXPECT_NEAR(hit.distance, 3.f, 1e-4f);
  EXPECT_FALSE(plat::Raycast({3, 3, 0}, {0, -1, 0}, 10, kAll));
}

}  // namespace
}  // namespace physics_test
