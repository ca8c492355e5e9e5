/*
 * Drives bodies through falls, bounces, forces, constraints, pushes and teleports, then compares
 * their pose and velocity with hand-computed physics. A test builds its objects in the LoadScene
 * callback, looks them up again by name, and advances time with Frames. Frames are 0.02 s long
 * here, the same as the fixed step, so a frame count can be read as a step count. ContactLog
 * components record the contact messages an object hears, in order and with their step, so a test
 * can check what was reported as well as where things ended up.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using plat::ForceMode;
using plat::Object;
using plat::Rigidbody;
using plat::Scene;

class RigidbodyTest : public PhysicsTest {
 protected:
  // Ground top at y = 0.
  static void Ground(Scene& s) { MakeBox(s, "Ground", {0, -0.5f, 0}, {40, 1, 40})->AddComponent<ContactLog>(); }
  // The ball has radius 0.5, so on the ground its centre rests at y = 0.5, a height many tests
  // below start from or check. The collider comes from MakeSphere and must exist before its
  // material is set.
  static Object* Ball(Scene& s, glm::vec3 pos, float bounciness = 0.f) {
    Object* o = MakeSphere(s, "Ball", pos, 0.5f);
    o->GetComponent<plat::Collider>()->material.bounciness = bounciness;
    o->AddComponent<Rigidbody>();
    o->AddComponent<ContactLog>();
    return o;
  }
};

// One shape to drop. The numbers must agree with what build adds: restY depends on the collider's
// size and centre, and colliders sets how many CollisionEnter entries both logs must hold.
struct FallCase {
  const char* name;
  std::function<void(Object&)> build;  // colliders and constraints on an object with a Rigidbody
  float restY;                          // the object's height at rest on the ground
  int colliders = 1;                    // each of its colliders touching the ground is one contact
};

class Falling : public RigidbodyTest, public ::testing::WithParamInterface<FallCase> {};

// Checks the final rest first, then the single landing as both sides heard it. The ground's log
// must mirror the faller's, with the normal and the relative velocity reversed.
TEST_P(Falling, LandsOnTheGroundAndRestsThere) {
  const FallCase& fc = GetParam();
  const float drop = 3.f;
  LoadScene("fall", [&](Scene& s) {
    Ground(s);
    Object* o = s.CreateObject("Faller");
    // Starting from restY rather than a fixed height gives the shapes the same 3 m fall wherever
    // their origin lies. The capsule with its origin at its centre starts at y = 4, the one with
    // its origin at its feet at y = 3.
    o->transform().SetPosition({0, fc.restY + drop, 0});
    // The body has to be there before build runs, because two of the cases fetch it to set its
    // constraints.
    o->AddComponent<Rigidbody>();
    fc.build(*o);
    o->AddComponent<ContactLog>();
  });
  Object* o = scene().Find("Faller");
  // 150 steps are 3 s. The landing comes after about 0.78 s, which leaves over 2 s to settle
  // before the speed is checked.
  Frames(150, 0.02f);
  EXPECT_NEAR(o->transform().position().y, fc.restY, 0.02f);
  EXPECT_NEAR(o->transform().position().x, 0.f, 1e-3f);
  EXPECT_LT(glm::length(o->GetComponent<Rigidbody>()->velocity()), 0.05f);

  auto* log = o->GetComponent<ContactLog>();
  auto* groundLog = scene().Find("Ground")->GetComponent<ContactLog>();
  // The whole log is compared, so an extra CollisionExit from a bounce, or a second enter from
  // jitter at rest, fails the test too. For the two spheres the list is two enters long.
  const std::vector<std::string> landed(static_cast<std::size_t>(fc.colliders), "CollisionEnter");
  // Must be an ASSERT: the checks below read entries[0], which would be out of range on an empty
  // log.
  ASSERT_EQ(log->Kinds(), landed);
  ASSERT_EQ(groundLog->Kinds(), landed);
  // Free fall of 3 m takes sqrt(2 * 3 / 9.81) = 0.78 s: step 39.
  EXPECT_NEAR(static_cast<double>(log->entries[0].step), 39.0, 2.0);
  const plat::Collision& c = log->entries[0].collision;
  EXPECT_EQ(c.object, scene().Find("Ground"));
  // The ground is a bare collider without a body, so the faller sees a null rigidbody, while the
  // ground's entry below names the faller's body.
  EXPECT_EQ(c.rigidbody, nullptr);
  // The normal points towards the object that receives the message: up for the faller, down for
  // the ground.
  EXPECT_GT(c.normal.y, 0.99f);
  EXPECT_NEAR(c.point.y, 0.f, 0.05f);
  // The value is positive although the body falls, so it is the other side's velocity minus the
  // receiver's own: 0 - (-7.67). Here sqrt(2 * 9.81 * 3) = 7.67, and the 0.5 margin covers landing
  // a step or two off, at 0.196 m/s of gravity per step.
  EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2.f * 9.81f * drop), 0.5f);
  const plat::Collision& g = groundLog->entries[0].collision;
  EXPECT_EQ(g.object, o);
  EXPECT_EQ(g.rigidbody, o->GetComponent<Rigidbody>());
  EXPECT_LT(g.normal.y, -0.99f);
  EXPECT_NEAR(g.relativeVelocity.y, -c.relativeVelocity.y, 1e-4f);
}

// Apart from the centres, the builders leave the colliders at their default sizes, so the rest
// heights rely on those defaults. A change of default radius, height or box size has to be matched
// here.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Falling,
    ::testing::Values(FallCase{"Sphere", [](Object& o) { o.AddComponent<plat::SphereCollider>(); }, 0.5f},
                      FallCase{"Box", [](Object& o) { o.AddComponent<plat::BoxCollider>(); }, 0.5f},
                      FallCase{"UprightCapsule",
                               [](Object& o) {
                                 o.AddComponent<plat::CapsuleCollider>();
                                 // Without this the capsule could topple and come to rest lying on
                                 // its side, with its centre lower than 1.
                                 o.GetComponent<Rigidbody>()->constraints = plat::kFreezeRotation;
                               },
                               1.f},
                      FallCase{"CapsuleWithOriginAtItsFeet",
                               [](Object& o) {
                                 // Raising the centre by 1, half the capsule's height, puts its
                                 // lowest point at the object's origin, hence a rest height of 0.
                                 o.AddComponent<plat::CapsuleCollider>()->center = {0, 1, 0};
                                 o.GetComponent<Rigidbody>()->constraints = plat::kFreezeRotation;
                               },
                               0.f},
                      FallCase{"TwoSpheresSideBySide",
                               [](Object& o) {
                                 // Both spheres have their lowest point at y = 0 and lie evenly to
                                 // either side of the origin, so they land together and the body
                                 // has no reason to tilt or drift along x.
                                 o.AddComponent<plat::SphereCollider>()->center = {-0.5f, 0.5f, 0};
                                 o.AddComponent<plat::SphereCollider>()->center = {0.5f, 0.5f, 0};
                               },
                               0.f, 2}),
    [](const ::testing::TestParamInfo<FallCase>& i) { return std::string(i.param.name); });

// Runs the same 3 m drop, from 3.5 to a rest height of 0.5, once without bounce and once with 0.8.
// The pointers are looked up again in each pass because the scene is loaded anew.
TEST_F(RigidbodyTest, BouncinessDecidesHowHighABallComesBack) {
  for (float bounciness : {0.f, 0.8f}) {
    SCOPED_TRACE(bounciness);
    LoadScene("bounce", [&](Scene& s) {
      Ground(s);
      Ball(s, {0, 3.5f, 0}, bounciness);
    });
    Object* ball = scene().Find("Ball");
    auto* log = ball->GetComponent<ContactLog>();
    float peak = 0.f;
    for (int i = 0; i < 120; ++i) {
      Frames(1, 0.02f);
      // Heights count only from the first contact on; otherwise the starting height of 3.5 would
      // be the peak. The frame that reports the landing is included.
      if (log->Count("CollisionEnter") > 0) peak = std::max(peak, ball->transform().position().y);
    }
    // Rebound speed scales with bounciness and height with its square: 0.64 * 3 = 1.92, an ideal
    // peak at y = 2.42. The check asks for 2.0, leaving room for losses from stepping. That peak
    // comes about 1.4 s in, well within the 2.4 s simulated.
    if (bounciness > 0) {
      // Elastic loses nothing: 0.8 keeps 0.64 of the 3 m drop.
      EXPECT_GT(peak, 0.5f + 0.5f * 3.f);
      EXPECT_GE(log->Count("CollisionExit"), 1);
    } else {
      EXPECT_LT(peak, 0.55f);
      EXPECT_EQ(log->Count("CollisionExit"), 0);
    }
  }
}

struct ForceCase {
  ForceMode mode;
  glm::vec3 amount;
  float expectedDv;  // along x after one step, mass 2, dt 0.02
};

class Forces : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

// AddForce only stores the push. The velocity must stay zero until the next step, change once in
// that step, and hold afterwards because the stored push is used up.
TEST_P(Forces, ActInTheNextStepOnly) {
  const ForceCase& fc = GetParam();
  LoadScene("forces", [&](Scene& s) {
    Object* b = Ball(s, {0, 10, 0});
    // With gravity off, the velocity is exactly zero before the push, and what is measured
    // afterwards comes from the force alone.
    b->GetComponent<Rigidbody>()->useGravity = false;
    b->GetComponent<Rigidbody>()->mass = 2.f;
  });
  Object* ball = scene().Find("Ball");
  auto* rb = ball->GetComponent<Rigidbody>();
  Frames(1, 0.02f);
  rb->AddForce(fc.amount, fc.mode);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.f));
  Frames(1, 0.02f);
  EXPECT_NEAR(rb->velocity().x, fc.expectedDv, 1e-5f);
  // The position already moves with the new velocity in the step that applies the force. With the
  // old velocity it would still be at x = 0 here. For ForceMode::Force it is 0.1 * 0.02 = 0.002.
  EXPECT_NEAR(ball->transform().position().x, fc.expectedDv * 0.02f, 1e-5f);
  EXPECT_NEAR(ball->transform().position().y, 10.f, 1e-5f);
  Frames(3, 0.02f);
  EXPECT_NEAR(rb->velocity().x, fc.expectedDv, 1e-5f);
  // Four steps have run since the push, the one above and these three, so Force ends at 0.1 * 0.02
  // * 4 = 0.008. A push applied again in later steps would overshoot this.
  EXPECT_NEAR(ball->transform().position().x, fc.expectedDv * 0.02f * 4.f, 1e-4f);
}

// With mass 2 and dt 0.02: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves out the mass, 10 *
// 0.02 = 0.2, Impulse leaves out the time, 2 / 2 = 1, and VelocityChange leaves out both.
INSTANTIATE_TEST_SUITE_P(Modes, Forces,
                         ::testing::Values(ForceCase{ForceMode::Force, {10, 0, 0}, 0.1f},
                                           ForceCase{ForceMode::Acceleration, {10, 0, 0}, 0.2f},
                                           ForceCase{ForceMode::Impulse, {2, 0, 0}, 1.f},
                                           ForceCase{ForceMode::VelocityChange, {3, 0, 0}, 3.f}));

TEST_F(RigidbodyTest, GravityAndDragShapeTheVelocity) {
  LoadScene("drag", [&](Scene& s) { Ball(s, {0, 50, 0}); });
  auto* rb = scene().Find("Ball")->GetComponent<Rigidbody>();
  Frames(1, 0.02f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-5f);
  rb->useGravity = false;
  // Replaces the whole vector, so the downward speed gained in the first step is gone and y must
  // stay at zero with gravity off.
  rb->SetVelocity({10, 0, 0});
  rb->drag = 1.f;
  Frames(1, 0.02f);
  // Drag divides by 1 + drag * dt, giving 9.8039. Multiplying by 1 - drag * dt would give 9.8,
  // which the tolerance of 1e-4 tells apart.
  EXPECT_NEAR(rb->velocity().x, 10.f / 1.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 0.f, 1e-6f);
}

TEST_F(RigidbodyTest, FrozenRotationHoldsThroughALandingOnAnEdge) {
  const glm::quat tilt = plat::EulerToQuat({0, 0, 30});
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    LoadScene("edge", [&](Scene& s) {
      Ground(s);
      Object* box = s.CreateObject("Box");
      box->transform().SetPosition({0, 2, 0});
      box->transform().SetRotation(tilt);
      box->AddComponent<plat::BoxCollider>();
      box->AddComponent<Rigidbody>()->constraints = frozen ? plat::kFreezeRotation : plat::kFreezeNone;
    });
    Frames(100, 0.02f);
    Object* box = scene().Find("Box");
    // For unit quaternions this is the cosine of half the angle between the two rotations. The
    // absolute value is needed because q and -q are the same rotation. Above 0.99999 means within
    // about half a degree; tipping back by 30 degrees gives cos(15) = 0.966.
    float same = std::fabs(glm::dot(box->transform().rotation(), tilt));
    if (frozen) {
      EXPECT_GT(same, 0.99999f);
      EXPECT_EQ(box->GetComponent<Rigidbody>()->angularVelocity(), glm::vec3(0.f));
    } else {
      EXPECT_LT(same, 0.999f);  // it tipped over onto a face
    }
  }
}

TEST_F(RigidbodyTest, PartialConstraintsFreezeOnlyTheirAxes) {
  LoadScene("axes", [&](Scene& s) {
    Object* b = s.CreateObject("Spinner");
    b->transform().SetPosition({1, 5, 0});
    b->AddComponent<plat::BoxCollider>();
    auto* rb = b->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // Leaves free movement along y and z and rotation about y. The push and the spin below act on
    // frozen and free axes at once, so both halves are checked in one run.
    rb->constraints = plat::kFreezePositionX | plat::kFreezeRotationX | plat::kFreezeRotationZ;
  });
  Object* b = scene().Find("Spinner");
  auto* rb = b->GetComponent<Rigidbody>();
  rb->AddForce({5, 0, 5}, ForceMode::VelocityChange);
  rb->SetAngularVelocity({3, 3, 3});
  Frames(25, 0.02f);
  // Compared exactly: a frozen axis must not change at all, not even by rounding.
  EXPECT_EQ(b->transform().position().x, 1.f);
  EXPECT_NEAR(b->transform().position().z, 5.f * 0.5f, 1e-3f);
  EXPECT_EQ(rb->velocity().x, 0.f);
  EXPECT_GT(glm::dot(b->transform().up(), glm::vec3(0, 1, 0)), 0.9999f);
  // 3 rad/s for 0.5 s is 1.5 rad, which without damping gives cos(1.5) = 0.07. The limit of 0.9
  // only asks for a clear turn.
  EXPECT_LT(glm::dot(b->transform().forward(), glm::vec3(0, 0, 1)), 0.9f);  // it turned about y
}

TEST_F(RigidbodyTest, LeavingAndLandingAgainAreReportedOnBothSides) {
  LoadScene("hop", [&](Scene& s) {
    Ground(s);
    Ball(s, {0, 0.5f, 0});
  });
  Object* ball = scene().Find("Ball");
  auto* log = ball->GetComponent<ContactLog>();
  auto* groundLog = scene().Find("Ground")->GetComponent<ContactLog>();
  Frames(25, 0.02f);
  ASSERT_EQ(log->Kinds(), std::vector<std::string>{"CollisionEnter"});
  // The number of the next fixed step, the one in which the push below takes effect. The exit may
  // come in that step or the one after.
  const int64_t kick = engine().fixedStepCount() + 1;
  ball->GetComponent<Rigidbody>()->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  Frames(3, 0.02f);
  ASSERT_EQ(log->Kinds(), (std::vector<std::string>{"CollisionEnter", "CollisionExit"}));
  EXPECT_LE(log->entries[1].step, kick + 1);
  EXPECT_EQ(log->entries[1].other, "Ground");
  // A hop at 5 m/s lasts 2 * 5 / 9.81 = 1.02 s, about 51 steps, so 75 more are enough to land and
  // settle.
  Frames(75, 0.02f);
  EXPECT_EQ(log->Kinds(), (std::vector<std::string>{"CollisionEnter", "CollisionExit", "CollisionEnter"}));
  EXPECT_EQ(groundLog->Kinds(), log->Kinds());
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodiesPushDynamicOnesAndAreNotPushed) {
  LoadScene("push", [&](Scene& s) {
    Ground(s);
    Ball(s, {0, 0.5f, 0});
    // The box is 1 high with its centre at 0.6, so it hovers 0.1 above the ground and touches only
    // the ball.
    Object* p = MakeBox(s, "Pusher", {-3, 0.6f, 0}, {1, 1, 1});
    p->AddComponent<Rigidbody>()->isKinematic = true;
    p->AddComponent<ContactLog>();
  });
  Object* pusher = scene().Find("Pusher");
  auto* rb = pusher->GetComponent<Rigidbody>();
  for (int i = 0; i < 40; ++i) {
    // The target is worked out from the current position, so it has to be set again before each
    // step. Forty moves of 0.1 take the pusher from -3 to 1.
    rb->MovePosition(pusher->transform().position() + glm::vec3(0.1f, 0, 0));
    Frames(1, 0.02f);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.f, 1e-4f);
  EXPECT_NEAR(pusher->transform().position().y, 0.6f, 1e-6f);
  Object* ball = scene().Find("Ball");
  EXPECT_GT(ball->transform().position().x, 1.4f);  // ahead of the pusher's face
  // The ball starts on the ground while the pusher's face is still 2 away from it, so the ground
  // must be the first contact it hears.
  EXPECT_EQ(ball->GetComponent<ContactLog>()->First("CollisionEnter")->other, "Ground");
  auto* pushed = pusher->GetComponent<ContactLog>()->First("CollisionEnter");
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(pushed->other, "Ball");
  EXPECT_GT(rb->velocity().x, 0.f);  // a kinematic body reports the velocity of its moves
}

TEST_F(RigidbodyTest, SceneryMovedByCodePushesABodyThatHasRestedForLong) {
  // A creature's capsule (no rigid body, placed by code) walks into a fighter at rest.
  LoadScene("nudge", [&](Scene& s) {
    Ground(s);
    Object* fighter = Ball(s, {0, 0.5f, 0});
    fighter->GetComponent<Rigidbody>()->constraints = plat::kFreezeRotation;
    Object* creature = s.CreateObject("Creature");
    creature->transform().SetPosition({-3, 0, 0});
    creature->AddComponent<plat::CapsuleCollider>()->center = {0, 1, 0};
  });
  Frames(250, 0.02f);  // five seconds at rest
  Object* creature = scene().Find("Creature");
  // One step runs between moves of 0.05, so the capsule sinks only a little way into the body
  // before it can be pushed out. Moving the whole 3 at once would not test this.
  for (int i = 0; i < 60; ++i) {  // to x = 0, where the fighter stood
    creature->transform().Translate({0.05f, 0, 0}, true);
    Frames(1, 0.02f);
  }
  Object* ball = scene().Find("Ball");
  EXPECT_GT(ball->transform().position().x, 0.5f);
  // Scenery has no velocity: the body is pushed out of it over a few steps, not struck.
  Frames(25, 0.02f);
  // The centres are 1.0 apart when ball and capsule just touch; 0.99 allows a remaining overlap of
  // 0.01.
  EXPECT_GT(ball->transform().position().x, creature->transform().position().x + 0.99f);
  EXPECT_EQ(ball->GetComponent<ContactLog>()->Count("CollisionEnter"), 2);  // the ground, the creature
}

TEST_F(RigidbodyTest, SolidPairsWithoutADynamicBodyAndTriggerPairsGiveNoCollisions) {
  LoadScene("silent", [&](Scene& s) {
    MakeBox(s, "Post", {0, 0, 0}, {1, 1, 1})->AddComponent<ContactLog>();
    // This box goes from x = -2 to 2 in 40 steps while CodeMoved comes the other way, so both pass
    // through the post and through each other. None of the three is dynamic, so the post must hear
    // nothing.
    Object* k = MakeBox(s, "Kinematic", {-2, 0, 0}, {1, 1, 1});
    k->AddComponent<Rigidbody>()->isKinematic = true;
    k->AddComponent<StepMover>()->step = {0.1f, 0, 0};
    Object* c = MakeBox(s, "CodeMoved", {2, 0, 0}, {1, 1, 1});
    c->AddComponent<StepMover>()->step = {-0.1f, 0, 0};
    MakeBox(s, "Zone", {0, 0, 5}, {1, 1, 1}, true)->AddComponent<ContactLog>();
    // Flies along z, starting clear of the boxes near the origin. At 0.1 per step it overlaps the
    // zone between z = 4 and z = 6 and ends at 7, beyond it.
    Object* b = MakeSphere(s, "Dynamic", {0, 0, 3}, 0.5f);
    b->AddComponent<Rigidbody>()->useGravity = false;
    b->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  });
  Frames(40, 0.02f);
  EXPECT_TRUE(scene().Find("Post")->GetComponent<ContactLog>()->entries.empty());
  EXPECT_EQ(scene().Find("Zone")->GetComponent<ContactLog>()->Kinds(),
            (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
  // A trigger does not stop a body.
  EXPECT_NEAR(scene().Find("Dynamic")->transform().position().z, 3.f + 5.f * 0.8f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsIt) {
  LoadScene("teleport", [&](Scene& s) {
    Ground(s);
    Ball(s, {0, 0.5f, 0});
  });
  Frames(10, 0.02f);
  Object* ball = scene().Find("Ball");
  ball->transform().SetPosition({5, 3, 0});
  Frames(1, 0.02f);
  EXPECT_EQ(ball->transform().position().x, 5.f);
  // One step of gravity from rest moves it by 9.81 * 0.02 * 0.02 = 0.004, so it is just below 3
  // and has taken no part of the jump as speed.
  EXPECT_NEAR(ball->transform().position().y, 3.f, 0.01f);
  EXPECT_LT(ball->transform().position().y, 3.f);  // and falls from there
  // A teleport ends the contact with a normal exit, found in the first step after the move.
  EXPECT_EQ(ball->GetComponent<ContactLog>()->Kinds(), (std::vector<std::string>{"CollisionEnter", "CollisionExit"}));
}

TEST_F(RigidbodyTest, BodiesAndCollidersComeAndGoInAnyOrder) {
  LoadScene("order", [&](Scene& s) {
    Ground(s);
    Object* o = s.CreateObject("Late");
    o->transform().SetPosition({0, 2, 0});
    o->AddComponent<plat::SphereCollider>();  // collider before its body
    o->AddComponent<Rigidbody>();
  });
  Object* o = scene().Find("Late");
  EXPECT_EQ(world().bodyCount(), 1u);
  Frames(75, 0.02f);
  EXPECT_NEAR(o->transform().position().y, 0.5f, 0.02f);
  // Without its body the collider stays put as scenery; with a new one it falls again.
  o->RemoveComponent(o->GetComponent<Rigidbody>());
  // A step runs without the body before the object is moved, so the world has to handle the
  // collider as scenery rather than just see one body swapped for another.
  Frames(1, 0.02f);
  o->transform().SetPosition({3, 2, 0});
  Frames(25, 0.02f);
  EXPECT_EQ(o->transform().position().y, 2.f);
  EXPECT_EQ(o->GetComponent<plat::Collider>()->attachedRigidbody(), nullptr);
  auto* rb = o->AddComponent<Rigidbody>();
  // A new body must pick up a collider that was there before it, at once and without waiting for a
  // step.
  EXPECT_EQ(o->GetComponent<plat::Collider>()->attachedRigidbody(), rb);
  Frames(75, 0.02f);
  EXPECT_NEAR(o->transform().position().y, 0.5f, 0.02f);
  o->SetActive(false);
  // Deactivating takes both the body and its collider out of the world, and activating again
  // restores them at the same pose without a new AddComponent.
  EXPECT_EQ(world().bodyCount(), 0u);
  EXPECT_EQ(world().colliderCount(), 1u);  // the ground
  o->SetActive(true);
  EXPECT_EQ(world().bodyCount(), 1u);
  Frames(5, 0.02f);
  EXPECT_NEAR(o->transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace physics_test
