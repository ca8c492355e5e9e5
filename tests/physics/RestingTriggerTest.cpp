// Triggers at rest keep their contacts without being tested again; what comes to rest inside
// another collider, or is switched on or put there, still gets exactly one enter.
#include <vector>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using plat::Object;
using plat::Scene;

// A 20 x 20 mesh floor (top at y 0), 2 triangles per square metre.
Object* MakeMeshFloor(Scene& s) {
  Object* o = s.CreateObject("Floor");
  auto* m = o->AddComponent<plat::MeshCollider>();
  constexpr int n = 20;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) m->vertices.push_back({x - n / 2.f, 0.f, z - n / 2.f});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
    }
  return o;
}

struct RestCase {
  const char* name;
  // Sets the scene up; returns the pickup (a trigger sphere) whose log is read.
  std::function<Object*(Scene&)> build;
  // Run once, after a second of game time.
  std::function<void(Scene&, Object& pickup)> act;
  const char* other;  // the collider the pickup must enter exactly once
};

class ExactlyOneEnter : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ExactlyOneEnter, ThenNothingWhileEverythingRests) {
  const RestCase& tc = GetParam();
  Object* pickup = nullptr;
  LoadScene("rest", [&](Scene& s) {
    MakeMeshFloor(s)->AddComponent<ContactLog>();
    Object* zone = s.CreateObject("Zone");
    zone->transform().SetPosition({5, 1.5f, 5});
    auto* box = zone->AddComponent<plat::BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    zone->AddComponent<ContactLog>();
    pickup = tc.build(s);
    pickup->AddComponent<ContactLog>();
  });
  RunSeconds(1.f);
  if (tc.act) tc.act(scene(), *pickup);
  RunSeconds(3.f);
  const ContactLog& log = *pickup->GetComponent<ContactLog>();
  int enters = 0;
  for (const auto& e : log.entries) {
    EXPECT_NE(e.kind, "TriggerExit") << e.other;
    if (e.kind == "TriggerEnter" && e.other == tc.other) ++enters;
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(scene().Find(tc.other)->GetComponent<ContactLog>()->Count("TriggerEnter"), 1);
}

Object* MakePickup(Scene& s, glm::vec3 at) {
  Object* o = s.CreateObject("Pickup");
  o->transform().SetPosition(at);
  auto* c = o->AddComponent<plat::SphereCollider>();
  c->radius = 0.3f;
  c->isTrigger = true;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, ExactlyOneEnter,
    ::testing::Values(
        RestCase{"DroppedOntoTheFloor",
                 [](Scene& s) {
                   Object* p = MakePickup(s, {0, 3, 0});
                   p->AddComponent<plat::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};  // what it rests on
                   p->AddComponent<plat::Rigidbody>();
                   return p;
                 },
                 nullptr, "Floor"},
        RestCase{"LyingOnTheFloorFromTheStart", [](Scene& s) { return MakePickup(s, {0, 0.2f, 0}); }, nullptr, "Floor"},
        RestCase{"SwitchedOnInsideATrigger",
                 [](Scene& s) {
                   Object* p = MakePickup(s, {5, 1.5f, 5});
                   p->SetActive(false);
                   return p;
                 },
                 [](Scene&, Object& p) { p.SetActive(true); }, "Zone"},
        RestCase{"EnabledInsideATrigger",
                 [](Scene& s) {
                   Object* p = MakePickup(s, {5, 1.5f, 5});
                   p->GetComponent<plat::SphereCollider>()->SetEnabled(false);
                   return p;
                 },
                 [](Scene&, Object& p) { p.GetComponent<plat::SphereCollider>()->SetEnabled(true); }, "Zone"},
        RestCase{"MovedIntoATrigger", [](Scene& s) { return MakePickup(s, {-5, 1.5f, -5}); },
                 [](Scene&, Object& p) { p.transform().SetPosition({5, 1.5f, 5}); }, "Zone"},
        RestCase{"PutInsideATriggerThatIsSwitchedOnLater", [](Scene& s) {
                   s.Find("Zone")->SetActive(false);
                   return MakePickup(s, {5, 1.5f, 5});
                 },
                 [](Scene& s, Object&) { s.FindIncludingInactive("Zone")->SetActive(true); }, "Zone"},
        RestCase{"InsideATriggerWhileItsLayerChanges", [](Scene& s) { return MakePickup(s, {5, 1.5f, 5}); },
                 [](Scene&, Object& p) { p.SetLayer(5); }, "Zone"}),
    [](const ::testing::TestParamInfo<RestCase>& i) { return std::string(i.param.name); });

TEST_F(PhysicsTest, RestingTriggersAreNotTestedAgainUntilOneMoves) {
  // A trigger left lying inside another keeps touching it without exact tests; moving one out
  // ends the contact in that step.
  Object* pickup = nullptr;
  LoadScene("quiet", [&](Scene& s) {
    MakeMeshFloor(s);
    pickup = MakePickup(s, {0, 0.2f, 0});
    pickup->AddComponent<ContactLog>();
  });
  RunSeconds(1.f);
  EXPECT_EQ(world().contactCount(), 1u);
  pickup->transform().SetPosition({0, 2.f, 0});
  Frames(1);
  EXPECT_EQ(world().contactCount(), 0u);
  EXPECT_EQ(pickup->GetComponent<ContactLog>()->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
}

}  // namespace
}  // namespace physics_test
