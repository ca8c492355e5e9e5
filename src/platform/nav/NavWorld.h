#pragma once
// Internal to the navigation module: the one header that sees Recast/Detour. Never include it
// from a public header.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#pragma GCC diagnostic pop

#include "platform/core/Scene.h"

namespace plat {

class NavMeshSurface;
class NavMeshAgent;

namespace nav_detail {

class NavWorld;

constexpr int kMaxPath = 256;        // polygons in a path corridor
constexpr int kSteerCorners = 4;     // corners looked at each frame for steering
constexpr float kArriveEpsilon = 0.01f;
// How far an agent may stand from a navmesh and still be put on it (enabling, outside moves,
// mesh switches, Warp).
constexpr float kPlacementDistance = 3.f;

struct SurfaceState {
  NavMeshSurface* owner = nullptr;
  NavWorld* world = nullptr;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  int crowdCapacity = 0;
  dtQueryFilter filter;
  glm::vec3 bmin{0.f}, bmax{0.f};
  int polyCount = 0;
  bool built = false;   // a build ran for the current settings (it may have produced nothing)
  bool active = false;  // as of the world's last refresh
  std::vector<NavMeshAgent*> agents;  // placed on this mesh, in placement order

  ~SurfaceState();
  void Free();
};

struct AgentState {
  NavWorld* world = nullptr;      // set while the agent is enabled
  SurfaceState* surface = nullptr;  // the mesh it stands on, or null
  int crowdIdx = -1;
  std::unique_ptr<dtPathCorridor> corridor;
  bool hasPath = false;
  bool truncated = false;      // the corridor stops short of a reachable target: extend it later
  bool arrived = false;
  bool replanWhenPlaced = false;
  glm::vec3 destination{0.f};  // on the mesh
  glm::vec3 requested{0.f};    // as asked
  glm::vec3 lastPosition{0.f};
  bool lastPositionValid = false;
  // Steering corners of the current corridor and the path length they give.
  float corners[kSteerCorners * 3] = {};
  unsigned char cornerFlags[kSteerCorners] = {};
  dtPolyRef cornerPolys[kSteerCorners] = {};
  int ncorners = 0;
  float pathLeft = 0.f;
  bool pathLeftExact = false;
  bool cornersValid = false;
  // What the corners were found for: the corridor's first polygon and length. While the agent
  // stays on them short of the first corner, the corners stand and only the way to the first
  // one changes.
  float cornerTail = 0.f;  // the path length beyond the first corner
  dtPolyRef cornerFirstPoly = 0;
  int cornerPathCount = 0;
  bool cornersFresh = false;  // found since the corridor's shortcuts were last looked for
  float steerSpeed = 0.f;     // the speed asked of the crowd this frame
  mutable float exactRemaining = 0.f;
  mutable bool exactValid = false;
};

// The world's hold on the components' bookkeeping, which game code never sees.
struct Access {
  static AgentState& State(NavMeshAgent& a);
  static SurfaceState& State(NavMeshSurface& s);
};
inline AgentState& State(NavMeshAgent& a) { return Access::State(a); }
inline const AgentState& State(const NavMeshAgent& a) { return Access::State(const_cast<NavMeshAgent&>(a)); }
inline SurfaceState& State(NavMeshSurface& s) { return Access::State(s); }

struct NearestResult {
  SurfaceState* surface = nullptr;
  dtPolyRef ref = 0;
  glm::vec3 point{0.f};
  float distance = 0.f;
};

// Builds (or rebuilds) one surface's navmesh from its sources. Frees what was there first.
bool BuildSurface(NavMeshSurface& surface, SurfaceState& st);

// The navmeshes and agents of one scene.
class NavWorld : public SceneService {
 public:
  explicit NavWorld(Scene& scene);
  ~NavWorld() override;

  void OnSceneActivated();
  // Builds pending surfaces and follows surface activity: agents whose mesh went away are put on
  // the active mesh where they stand. Cheap when nothing changed; every query calls it.
  void Refresh();
  void Update(float dt);

  void Track(SurfaceState& s);
  void Untrack(SurfaceState& s);
  void SurfaceRebuilt(SurfaceState& s);

  void AddAgent(NavMeshAgent& a);
  void RemoveAgent(NavMeshAgent& a);

  bool NearestOn(SurfaceState& s, const glm::vec3& p, float maxDistance, NearestResult& out);
  bool NearestActive(const glm::vec3& p, float maxDistance, int areaMask, NearestResult& out);
  bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask, std::vector<glm::vec3>& corners,
                     bool& complete);

  bool SetDestination(NavMeshAgent& a, const glm::vec3& target);
  void ResetPath(NavMeshAgent& a);
  bool Warp(NavMeshAgent& a, const glm::vec3& position);
  void SetVelocity(NavMeshAgent& a, const glm::vec3& v);
  glm::vec3 Velocity(const NavMeshAgent& a) const;
  glm::vec3 Position(const NavMeshAgent& a) const;
  float RemainingDistance(const NavMeshAgent& a);

 private:
  void Detach(NavMeshAgent& a);
  bool Attach(NavMeshAgent& a, const NearestResult& at);
  bool TryPlace(NavMeshAgent& a, const glm::vec3& p);
  bool MoveAgentTo(NavMeshAgent& a, const glm::vec3& p);
  bool PlanPath(NavMeshAgent& a, const glm::vec3& target);
  void ComputeCorners(NavMeshAgent& a);
  void FollowCorners(NavMeshAgent& a);
  void PreStep(NavMeshAgent& a, float dt);
  void PostStep(NavMeshAgent& a, float dt);
  bool EnsureCrowd(SurfaceState& s, int needed);
  dtCrowdAgent* CrowdAgent(const NavMeshAgent& a) const;

  Scene& scene_;
  std::vector<SurfaceState*> surfaces_;
  std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were enabled
  bool needScan_ = true;
  bool needPlacement_ = false;
  bool refreshing_ = false;
  std::vector<dtPolyRef> pathBuffer_;
  std::vector<float> cornerBuffer_;
  std::vector<unsigned char> cornerFlagBuffer_;
  std::vector<dtPolyRef> cornerPolyBuffer_;
};

}  // namespace nav_detail
}  // namespace plat
