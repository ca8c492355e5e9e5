/*
 * Checks in which fixed step trigger messages arrive, who hears them, and when a contact ends
 * without an exit. The crossing tests send various shapes through a box and compare the logged
 * steps with a prediction made by FirstStep from the same float additions. The other tests change
 * something between steps or from inside a handler, such as active state, layer, size or
 * existence, and then read the ContactLog entries. Entries keep their order and step number, so a
 * late, doubled or missing message shows up.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using plat::Object;
using plat::Scene;

// The first fixed step k >= 1 whose pose x0 + k*dx satisfies `inside`, replaying the mover's own
// float arithmetic; 0 when none within `steps`.
template <class F>
int64_t FirstStep(float x0, float dx, int steps, F inside) {
  // Adds dx again and again instead of computing x0 + k * dx, because the two round differently
  // and could disagree about a pose that lies right at the edge.
  float x = x0;
  for (int k = 1; k <= steps; ++k) {
    x += dx;
    if (inside(x)) return k;
  }
  return 0;
}

// One shape sent through the zone. halfWidth and offset must describe what the mover callback
// builds, after scale and rotation, since the expected steps are computed from them alone.
struct CrossingCase {
  const char* name;
  // Builds the mover at x = -5.05 on the x axis; returns its object.
  std::function<Object*(Scene&)> mover;
  // At least one of the two shapes has to be a trigger to get trigger messages, so where this is
  // false the mover's own collider is one.
  bool zoneIsTrigger;
  float halfWidth;  // the mover's half extent along x
  bool moveByCode;  // false: a dynamic body with velocity 15 along x (0.3 per step)
  float offset = 0.f;  // where the shape's centre lies ahead of the object's origin, along x
};

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

// For the sphere, reach is 1.5 and the poses are -5.05 + 0.3k. Step 11 is at -1.75, still outside,
// and step 12 at -1.45, so it enters at 12. Step 21 is at 1.25 and step 22 at 1.55, so it exits at
// 22.
TEST_P(TriggerCrossing, EnterAndExitArriveInTheStepsTheShapesStartAndStopOverlapping) {
  const CrossingCase& tc = GetParam();
  const float x0 = -5.05f, dx = 0.3f;
  // Filled in while the scene is built and read after the run, hence declared outside the callback
  // and captured by reference.
  ContactLog *zoneLog = nullptr, *moverLog = nullptr;
  LoadScene("crossing", [&](Scene& s) {
    Object* zone = MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, tc.zoneIsTrigger);
    zoneLog = zone->AddComponent<ContactLog>();
    Object* m = tc.mover(s);
    // Placed here for the whole table, after the callback has run, so a position set by a callback
    // would be overwritten.
    m->transform().SetPosition({x0, 0, 0});
    moverLog = m->AddComponent<ContactLog>();
    if (tc.moveByCode) {
      m->AddComponent<StepMover>()->step = {dx, 0, 0};
    } else {
      auto* rb = m->GetComponent<plat::Rigidbody>();
      rb->useGravity = false;
      // 0.3 per step divided by 0.02 s is 15 m/s, so the dynamic body covers the same distance per
      // step as the movers driven by code.
      rb->SetVelocity({dx / 0.02f, 0, 0});
    }
  });
  // A frame of 1/30 s is not a whole number of 0.02 s steps, so the number of steps per frame
  // varies. The messages must still carry the step in which the overlap changed, not the frame.
  Frames(45, 1.f / 30.f);  // 67 steps: through and out on the far side

  const float reach = 1.f + tc.halfWidth;  // the zone's half width plus the mover's
  // Strict here and >= for the exit below: shapes that merely touch count as apart.
  int64_t enter = FirstStep(x0, dx, 80, [&](float x) { return std::fabs(x + tc.offset) < reach; });
  int64_t exit = FirstStep(x0, dx, 80, [&](float x) { return x + tc.offset >= reach; });
  // FirstStep returns 0 when it finds nothing, so these two checks catch a table entry that would
  // miss the zone before its numbers are compared with the log.
  ASSERT_GT(enter, 0);
  ASSERT_GT(exit, enter);
  for (ContactLog* log : {zoneLog, moverLog}) {
    SCOPED_TRACE(log->object()->name());
    ASSERT_EQ(log->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(log->entries[0].step, enter);
    EXPECT_EQ(log->entries[1].step, exit);
  }
  EXPECT_EQ(zoneLog->entries[0].other, "Mover");
  EXPECT_EQ(moverLog->entries[0].other, "Zone");
}

// Makes a sphere without a body at its default position. The DynamicBody case adds a Rigidbody to
// it; the others move it by code.
Object* SphereMover(Scene& s, bool trigger) {
  Object* o = s.CreateObject("Mover");
  auto* c = o->AddComponent<plat::SphereCollider>();
  c->radius = 0.5f;
  c->isTrigger = trigger;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerCrossing,
    ::testing::Values(
        CrossingCase{"CodeMovedSphere", [](Scene& s) { return SphereMover(s, false); }, true, 0.5f, true},
        CrossingCase{"KinematicCapsuleAlongX",
                     [](Scene& s) {
                       Object* o = s.CreateObject("Mover");
                       o->AddComponent<plat::Rigidbody>()->isKinematic = true;
                       auto* c = o->AddComponent<plat::CapsuleCollider>();
                       c->radius = 0.25f;
                       c->height = 2.f;
                       // Lays the capsule along x. Its half extent there is half the height, 1.0,
                       // and not the radius of 0.25; a capsule left upright would enter later.
                       c->direction = 0;
                       return o;
                     },
                     true, 1.f, true},
        CrossingCase{"RotatedBox",
                     [](Scene& s) {
                       Object* o = s.CreateObject("Mover");
                       // Turned by 45 degrees about y, the unit box leads with an edge, so its
                       // half extent along x is 0.5 * sqrt(2) = 0.7071. Treating it as unrotated,
                       // with 0.5, would predict an exit at step 22 instead of 23.
                       o->transform().SetEulerAngles({0, 45, 0});
                       o->AddComponent<plat::BoxCollider>();
                       return o;
                     },
                     true, 0.70710678f, true},
        CrossingCase{"TriggerMovingThroughSolid", [](Scene& s) { return SphereMover(s, true); }, false, 0.5f, true},
        CrossingCase{"TriggerMovingThroughTrigger", [](Scene& s) { return SphereMover(s, true); }, true, 0.5f,
                     true},
        CrossingCase{"DynamicBody",
                     [](Scene& s) {
                       Object* o = SphereMover(s, false);
                       o->AddComponent<plat::Rigidbody>();
                       return o;
                     },
                     true, 0.5f, false},
        CrossingCase{"ScaledSphereCentreOffset",
                     [](Scene& s) {
                       // Radius 0.25 x scale 2, centre 0.15 x 2 ahead: one step earlier than unscaled.
                       Object* o = s.CreateObject("Mover");
                       // The scale has to act on both the radius and the centre. With the
                       // resulting 0.5 and 0.3 the sphere enters at step 11 and exits at 21,
                       // against 12 and 22 for the centred one.
                       o->transform().SetLocalScale({2, 2, 2});
                       auto* c = o->AddComponent<plat::SphereCollider>();
                       c->radius = 0.25f;
                       c->center = {0.15f, 0, 0};
                       return o;
                     },
                     true, 0.5f, true, 0.3f}),
    [](const ::testing::TestParamInfo<CrossingCase>& i) { return std::string(i.param.name); });

// Deactivating or disabling either side ends the contact silently; meeting again is a new enter.
class SilentEnd : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// The two flags choose which side goes off and how. The zone and the mover must end up with the
// same log in the four combinations.
TEST_P(SilentEnd, SwitchingOffSendsNoExitAndSwitchingBackOnEntersAgain) {
  const bool offSideIsZone = std::get<0>(GetParam());
  const bool byDeactivation = std::get<1>(GetParam());
  LoadScene("silent", [&](Scene& s) {
    MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>();
    MakeSphere(s, "Mover", {0, 0, 0}, 0.5f)->AddComponent<ContactLog>();
  });
  Object* zone = scene().Find("Zone");
  Object* mover = scene().Find("Mover");
  auto* zoneLog = zone->GetComponent<ContactLog>();
  auto* moverLog = mover->GetComponent<ContactLog>();
  Frames(3, 0.02f);
  ASSERT_EQ(zoneLog->Kinds(), std::vector<std::string>{"TriggerEnter"});
  ASSERT_EQ(zoneLog->entries[0].step, 1);

  Object* off = offSideIsZone ? zone : mover;
  // The argument is the new state, despite the lambda's name: false switches the chosen side off,
  // true switches it back on.
  auto switchOff = [&](bool on) {
    if (byDeactivation)
      off->SetActive(on);
    else
      off->GetComponent<plat::Collider>()->SetEnabled(on);
  };
  switchOff(false);
  Frames(5, 0.02f);
  // Moving away while off changes nothing either.
  mover->transform().SetPosition({0.2f, 0, 0});
  // The mover is at x = 0.2, still well inside the zone, so only the switched-off side keeps the
  // pair apart.
  Frames(5, 0.02f);
  EXPECT_EQ(zoneLog->Kinds(), std::vector<std::string>{"TriggerEnter"});
  EXPECT_EQ(moverLog->Kinds(), std::vector<std::string>{"TriggerEnter"});

  switchOff(true);
  // Read after switching on but before the next step runs, so it is the number of the first step
  // in which the pair can meet again.
  const int64_t back = engine().fixedStepCount() + 1;
  Frames(2, 0.02f);
  ASSERT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerEnter"}));
  ASSERT_EQ(moverLog->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerEnter"}));
  EXPECT_EQ(zoneLog->entries[1].step, back);

  // With both sides on, an ordinary departure must still send its exit, which shows that the
  // silence above came from switching off.
  mover->transform().SetPosition({5, 0, 0});
  Frames(1, 0.02f);
  EXPECT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerEnter", "TriggerExit"}));
  EXPECT_EQ(moverLog->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerEnter", "TriggerExit"}));
}

// Combine pairs both values of the two flags, giving four runs, and the name function turns them
// into names such as ZoneDeactivated.
INSTANTIATE_TEST_SUITE_P(Sides, SilentEnd, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& i) {
                           return std::string(std::get<0>(i.param) ? "Zone" : "Mover") +
                                  (std::get<1>(i.param) ? "Deactivated" : "ColliderDisabled");
                         });

TEST_F(PhysicsTest, LayerMatrixDecidesWhichPairsMeet) {
  plat::Layers::SetName(8, "Bullets");
  plat::Layers::SetName(9, "Zones");
  // Set before the scene is loaded, so the pair is blocked from the first step. Layer 10, used by
  // the other mover, keeps its setting with layer 9.
  plat::Layers::SetCollide(8, 9, false);
  LoadScene("matrix", [&](Scene& s) {
    // 20 long in z, so it lies across the paths of both movers, at z = 0 and z = 5. They differ
    // only in layer and are too far apart to touch each other.
    MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 20}, true, 9)->AddComponent<ContactLog>();
    for (int i = 0; i < 2; ++i) {
      Object* m = MakeSphere(s, i == 0 ? "Blocked" : "Allowed", {-3, 0, i * 5.f}, 0.5f, false, i == 0 ? 8 : 10);
      m->AddComponent<StepMover>()->step = {0.25f, 0, 0};
      m->AddComponent<ContactLog>();
    }
  });
  // At 0.25 per step both go from x = -3 to 7, in on one side of the zone and out on the other.
  Frames(40, 0.02f);
  auto* zoneLog = scene().Find("Zone")->GetComponent<ContactLog>();
  EXPECT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
  for (auto& e : zoneLog->entries) EXPECT_EQ(e.other, "Allowed");
  EXPECT_TRUE(scene().Find("Blocked")->GetComponent<ContactLog>()->entries.empty());

  // Moving an object to a layer the matrix blocks ends its contacts at the next step.
  Object* allowed = scene().Find("Allowed");
  allowed->transform().SetPosition({0, 0, 5});
  Frames(1, 0.02f);
  ASSERT_EQ(zoneLog->Count("TriggerEnter"), 2);
  // The mover still advances by 0.25 per step and would be at x = 0.5, inside the zone, so the
  // exit can only come from the layer. Unlike deactivation, a layer change does send one.
  allowed->SetLayer(8);
  Frames(1, 0.02f);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 2);
}

TEST_F(PhysicsTest, EveryEnabledComponentOfBothObjectsHearsAndTheBodysObjectToo) {
  ContactLog *first = nullptr, *disabled = nullptr, *last = nullptr, *carrier = nullptr;
  LoadScene("receivers", [&](Scene& s) {
    Object* zone = MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    first = zone->AddComponent<ContactLog>();
    disabled = zone->AddComponent<ContactLog>();
    // Placed between two enabled logs, so the test also shows that skipping a disabled component
    // does not stop delivery to the one after it.
    disabled->SetEnabled(false);
    last = zone->AddComponent<ContactLog>();
    // A kinematic carrier whose child holds the collider: both objects are told.
    Object* body = s.CreateObject("Carrier");
    // The steps take it to -2.6, -2.1, -1.6 and -1.1, and the sphere overlaps the zone once x is
    // above -1.5. The enter therefore falls in the fourth and last step.
    body->transform().SetPosition({-3.1f, 0, 0});
    body->AddComponent<plat::Rigidbody>()->isKinematic = true;
    body->AddComponent<StepMover>()->step = {0.5f, 0, 0};
    carrier = body->AddComponent<ContactLog>();
    Object* child = s.CreateObject("Hitbox", body);
    child->AddComponent<plat::SphereCollider>()->radius = 0.5f;
    child->AddComponent<ContactLog>();
  });
  Frames(4, 0.02f);
  EXPECT_EQ(first->Kinds(), std::vector<std::string>{"TriggerEnter"});
  EXPECT_EQ(last->Kinds(), std::vector<std::string>{"TriggerEnter"});
  EXPECT_TRUE(disabled->entries.empty());
  // The other side is named after the object that holds the collider, not the one that holds the
  // body, although the carrier hears the contact as well.
  EXPECT_EQ(first->entries[0].other, "Hitbox");
  EXPECT_EQ(carrier->Kinds(), std::vector<std::string>{"TriggerEnter"});
  EXPECT_EQ(scene().Find("Hitbox")->GetComponent<ContactLog>()->Kinds(), std::vector<std::string>{"TriggerEnter"});
  auto* hitbox = scene().Find("Hitbox")->GetComponent<plat::SphereCollider>();
  EXPECT_EQ(hitbox->attachedRigidbody(), scene().Find("Carrier")->GetComponent<plat::Rigidbody>());
}

TEST_F(PhysicsTest, HandlersMaySwitchOffOrDestroyWhatTheyTouch) {
  // Three pickups reached in the same step; the zone's handler takes each one away as it hears
  // about it: the first deactivated, the second destroyed, the third has its collider disabled.
  LoadScene("handlers", [&](Scene& s) {
    Object* zone = MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* log = zone->AddComponent<ContactLog>();
    // Runs while messages are still being handed out, so it changes objects whose own messages for
    // this contact may be pending.
    log->onContact = [](const std::string& kind, plat::Collider& other) {
      if (kind != "TriggerEnter") return;
      Object* o = other.object();
      if (o->name() == "P0") o->SetActive(false);
      if (o->name() == "P1") plat::Destroy(o);
      if (o->name() == "P2") other.SetEnabled(false);
    };
    for (int i = 0; i < 3; ++i) {
      // The pickups share the same x and speed and overlap the zone once x is above -1.3. They go
      // from -2 to -1.5 and then -1.0, so the three enter together in step 2.
      Object* p = MakeSphere(s, "P" + std::to_string(i), {-2.f, 0, -0.5f + 0.5f * i}, 0.3f);
      p->AddComponent<StepMover>()->step = {0.5f, 0, 0};
      p->AddComponent<ContactLog>();
    }
  });
  Frames(10, 0.02f);
  auto* log = scene().Find("Zone")->GetComponent<ContactLog>();
  EXPECT_EQ(log->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerEnter", "TriggerEnter"}));
  EXPECT_EQ(scene().Find("P1"), nullptr);
  // The three ways of taking a pickup away must leave no contact behind in the world, even though
  // no exit was sent for them.
  EXPECT_EQ(world().contactCount(), 0u);

  // The deactivated one comes back inside the zone: a new enter, and still no exit anywhere.
  Object* p0 = scene().FindIncludingInactive("P0");
  // Stops the mover, which would otherwise carry the pickup on from the centre by 0.5 a step.
  p0->GetComponent<StepMover>()->step = {0, 0, 0};
  p0->transform().SetPosition({0, 0, 0});
  // Has to be cleared before activation, or the handler would switch P0 off again as soon as it
  // re-entered.
  log->onContact = nullptr;
  p0->SetActive(true);
  Frames(2, 0.02f);
  // Three enters from the first pass and one from P0 coming back.
  EXPECT_EQ(log->Count("TriggerEnter"), 4);
  EXPECT_EQ(log->Count("TriggerExit"), 0);
  // It heard nothing the first time: it was already off when its turn came.
  EXPECT_EQ(p0->GetComponent<ContactLog>()->Kinds(), std::vector<std::string>{"TriggerEnter"});
  EXPECT_EQ(scene().Find("P2")->GetComponent<ContactLog>()->Count("TriggerExit"), 0);
}

TEST_F(PhysicsTest, TemplatesNeverCollideAndTheirCopiesDo) {
  LoadScene("templates", [&](Scene& s) {
    Object* zone = MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->AddComponent<ContactLog>();
    Object* t = s.CreateTemplate("Bullet");
    t->AddComponent<plat::SphereCollider>()->radius = 0.2f;
    t->AddComponent<ContactLog>();
  });
  Frames(2, 0.02f);
  auto* log = scene().Find("Zone")->GetComponent<ContactLog>();
  EXPECT_TRUE(log->entries.empty());
  // The copy appears at the centre of the zone, so the very next step has to report it.
  Object* copy = plat::Instantiate(scene().FindTemplate("Bullet"), {0, 0, 0}, glm::quat(1, 0, 0, 0));
  Frames(1, 0.02f);
  ASSERT_EQ(log->Kinds(), std::vector<std::string>{"TriggerEnter"});
  EXPECT_EQ(log->entries[0].other, "Bullet(Clone)");
  EXPECT_EQ(copy->GetComponent<ContactLog>()->Count("TriggerEnter"), 1);
  // The copy must have a log of its own; an entry here would mean that the template had been told
  // about its copy's contact.
  EXPECT_TRUE(scene().FindTemplate("Bullet")->GetComponent<ContactLog>()->entries.empty());
}

// The ball's near edge starts at 2 - 0.5 = 1.5, outside the zone's face at 1. Radius 1.2 brings it
// to 0.8, inside, and scale 0.5 then makes the radius 0.6 and the edge 1.4, outside again.
TEST_F(PhysicsTest, ResizingAColliderAtRunTimeIsSeenByTheNextStep) {
  LoadScene("resize", [&](Scene& s) {
    MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>();
    MakeSphere(s, "Ball", {2, 0, 0}, 0.5f);
  });
  auto* log = scene().Find("Zone")->GetComponent<ContactLog>();
  Frames(2, 0.02f);
  EXPECT_TRUE(log->entries.empty());
  scene().Find("Ball")->GetComponent<plat::SphereCollider>()->radius = 1.2f;
  Frames(1, 0.02f);
  EXPECT_EQ(log->Kinds(), std::vector<std::string>{"TriggerEnter"});
  scene().Find("Ball")->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  Frames(1, 0.02f);
  EXPECT_EQ(log->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// The sphere's leading edge waits at -1.2, a gap of 0.2 before the zone's face at -1. The launch
// covers 1.2 in one step, six times that gap, so bounds left over from the resting pose would
// report the enter a step late.
TEST_F(PhysicsTest, ABodyLaunchedFromRestEntersInTheStepItArrives) {
  // From rest the broadphase cannot foresee the move: the bounds must follow the body at once.
  LoadScene("launch", [&](Scene& s) {
    MakeBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>();
    Object* b = MakeSphere(s, "Shot", {-1.7f, 0, 0}, 0.5f);
    b->AddComponent<plat::Rigidbody>()->useGravity = false;
  });
  Frames(5, 0.02f);
  auto* log = scene().Find("Zone")->GetComponent<ContactLog>();
  ASSERT_TRUE(log->entries.empty());
  scene().Find("Shot")->GetComponent<plat::Rigidbody>()->AddForce({60, 0, 0}, plat::ForceMode::VelocityChange);
  Frames(1, 0.02f);  // 1.2 along: centre at -0.5, well inside
  ASSERT_EQ(log->Kinds(), std::vector<std::string>{"TriggerEnter"});
  // Five steps ran at rest, so the launch step is number 6. The exit follows at 8, when the
  // trailing edge at 1.9 - 0.5 = 1.4 has passed the far face at 1.
  EXPECT_EQ(log->entries[0].step, 6);
  Frames(1, 0.02f);  // centre at 0.7: still inside
  Frames(1, 0.02f);  // centre at 1.9: out
  EXPECT_EQ(log->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
  EXPECT_EQ(log->entries[1].step, 8);
}

}  // namespace
}  // namespace physics_test
