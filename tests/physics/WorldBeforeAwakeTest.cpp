// The world stands before anything wakes: colliders, bodies and navmeshes of a scene (or of an
// object switched on or instantiated later) are there for queries made in the first Awake.
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"

namespace physics_test {
namespace {

using plat::Object;
using plat::Scene;

// Asks the world in its Awake what lies around the origin, and again on demand.
class Prober : public plat::Component {
  PLAT_COMPONENT(Prober)
 public:
  // A snapshot of one probe. It holds object names rather than collider pointers, so two snapshots
  // taken at different times can be compared by value.
  struct Seen {
    std::vector<std::string> overlaps;
    bool sampled = false;
    glm::vec3 point{0.f};
  };
  Seen atAwake, later;
  // Read only in Awake, so a test has to set it in the scene builder, before objects wake.
  bool switchOffCrate = false;  // in Awake, before the crate's own OnEnable

  void Awake() override {
    if (switchOffCrate)
      if (Object* crate = object()->Find("Crate")) crate->GetComponent<plat::BoxCollider>()->SetEnabled(false);
    atAwake = Probe();
  }
  // Static, so a test can also probe with no Prober at hand. The sphere of radius 2 is centred 0.5
  // above the floor's top face at y = 0, so it reaches the floor, the crate at x = 1 and the ball
  // at x = -1.
  static Seen Probe() {
    Seen s;
    std::vector<plat::Collider*> found;
    plat::OverlapSphere({0, 0.5f, 0}, 2.f, plat::kAllLayers, found);
    for (plat::Collider* c : found) s.overlaps.push_back(c->object()->name());
    plat::NavMeshHit hit;
    s.sampled = plat::SamplePosition({1, 0.5f, 1}, &hit, 2.f);
    // Copied whether or not sampling succeeded, so point means something only when sampled is
    // true.
    s.point = hit.position;
    return s;
  }
};

// The tests compare overlap names in order, and Floor, Crate, Ball is also the order of creation
// here. Reordering these calls may therefore break the expected lists.
void AddFloorAndCrate(Scene& s, Object* parent) {
  Object* floor = s.CreateObject("Floor", parent);
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<plat::BoxCollider>()->size = {20, 1, 20};
  auto* surface = floor->AddComponent<plat::NavMeshSurface>();
  Object* ground = s.CreateObject("Ground", floor);
  auto* src = ground->AddComponent<plat::NavMeshSource>();
  src->kind = "walkable";
  src->size = {20, 1, 20};
  // The walkable source sits on Ground, a child of the object holding the surface, so collecting
  // from children has to find it.
  surface->collect = "children";
  Object* crate = s.CreateObject("Crate", parent);
  crate->transform().SetPosition({1, 0.5f, 0});
  crate->AddComponent<plat::BoxCollider>()->size = {1, 1, 1};
  Object* ball = s.CreateObject("Ball", parent);
  ball->transform().SetPosition({-1, 0.5f, 0});
  ball->AddComponent<plat::SphereCollider>()->radius = 0.5f;
  // Kinematic, so gravity does not move the ball while the tests let frames run and then probe
  // again.
  ball->AddComponent<plat::Rigidbody>()->isKinematic = true;
}

using WorldBeforeAwake = PhysicsTest;

TEST_F(WorldBeforeAwake, QueriesInTheFirstAwakeOfASceneFindWhatTheyFindAFrameLater) {
  Prober* prober = nullptr;
  LoadScene("first", [&](Scene& s) {
    prober = s.CreateObject("Prober")->AddComponent<Prober>();  // listed before everything it asks about
    AddFloorAndCrate(s, nullptr);
  });
  Frames(1);
  prober->later = Prober::Probe();
  EXPECT_EQ(prober->later.overlaps, (std::vector<std::string>{"Floor", "Crate", "Ball"}));
  EXPECT_TRUE(prober->later.sampled);
  // The later snapshot was pinned to known results above, so these comparisons cannot pass merely
  // because both probes found nothing.
  EXPECT_EQ(prober->atAwake.overlaps, prober->later.overlaps);
  EXPECT_EQ(prober->atAwake.sampled, prober->later.sampled);
  EXPECT_NEAR(prober->atAwake.point.y, prober->later.point.y, 1e-4f);
}

TEST_F(WorldBeforeAwake, AnObjectSwitchedOnOrInstantiatedLaterJoinsBeforeItsOwnAwake) {
  for (bool instantiate : {false, true}) {
    SCOPED_TRACE(instantiate ? "instantiated" : "switched on");
    Object* holder = nullptr;
    LoadScene("later", [&](Scene& s) {
      holder = instantiate ? s.CreateTemplate("Holder") : s.CreateObject("Holder");
      holder->AddComponent<Prober>();  // first component of the root, before any collider below it
      AddFloorAndCrate(s, holder);
      // Switched off inside the builder, so the Prober does not wake during the load and its Awake
      // waits for SetActive below.
      if (!instantiate) holder->SetActive(false);
    });
    // The scene has been running for two frames when the holder joins, which sets this case apart
    // from a scene's first load.
    Frames(2);
    // Instantiate returns the copy, and holder is pointed at it because the copy's Awake is the
    // one to check.
    if (instantiate)
      holder = plat::Instantiate(holder);
    else
      holder->SetActive(true);
    const Prober::Seen& seen = holder->GetComponent<Prober>()->atAwake;
    EXPECT_EQ(seen.overlaps, (std::vector<std::string>{"Floor", "Crate", "Ball"}));
    EXPECT_TRUE(seen.sampled);
  }
}

TEST_F(WorldBeforeAwake, AColliderSwitchedOffBeforeItsOnEnableLeavesTheWorld) {
  Prober* prober = nullptr;
  LoadScene("off", [&](Scene& s) {
    Object* root = s.CreateObject("Root");
    prober = root->AddComponent<Prober>();
    prober->switchOffCrate = true;
    AddFloorAndCrate(s, root);
  });
  // The Prober is on the root and wakes first, so it disables the crate's collider and then probes
  // within the same Awake.
  EXPECT_EQ(prober->atAwake.overlaps, (std::vector<std::string>{"Floor", "Ball"}));
  Frames(2);
  EXPECT_EQ(Prober::Probe().overlaps, (std::vector<std::string>{"Floor", "Ball"}));
  // The count covers the world's own bookkeeping: a crate collider that queries skip but the world
  // still holds would make it 3.
  EXPECT_EQ(world().colliderCount(), 2u);
}

}  // namespace
}  // namespace physics_test
