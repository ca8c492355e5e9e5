#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace plat::nav_detail {
namespace {

glm::vec3 V(const float* p) { return {p[0], p[1], p[2]}; }

float DistanceToBox(const glm::vec3& p, const glm::vec3& bmin, const glm::vec3& bmax) {
  glm::vec3 d = glm::max(glm::max(bmin - p, p - bmax), glm::vec3(0.f));
  return glm::length(d);
}

float FarthestInBox(const glm::vec3& p, const glm::vec3& bmin, const glm::vec3& bmax) {
  glm::vec3 d = glm::max(glm::abs(p - bmin), glm::abs(p - bmax));
  return glm::length(d);
}

// Nearest point over every polygon a box query touches, by true 3D distance.
class NearestCollector : public dtPolyQuery {
 public:
  NearestCollector(const dtNavMeshQuery& q, const glm::vec3& c) : q_(q), c_(c) {}
  void process(const dtMeshTile*, dtPoly** polys, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      if (polys[i]->getType() != DT_POLYTYPE_GROUND) continue;
      float pt[3];
      if (dtStatusFailed(q_.closestPointOnPoly(refs[i], &c_.x, pt, nullptr))) continue;
      glm::vec3 d = V(pt) - c_;
      float d2 = glm::dot(d, d);
      if (d2 < bestD2) {
        bestD2 = d2;
        best = refs[i];
        bestPoint = V(pt);
      }
    }
  }
  float bestD2 = INFINITY;
  dtPolyRef best = 0;
  glm::vec3 bestPoint{0.f};

 private:
  const dtNavMeshQuery& q_;
  glm::vec3 c_;
};

void SetVec(float* dst, const glm::vec3& v) {
  dst[0] = v.x;
  dst[1] = v.y;
  dst[2] = v.z;
}

float YawOf(const glm::quat& q, bool* ok) {
  glm::vec3 f = q * glm::vec3(0, 0, 1);
  if (f.x * f.x + f.z * f.z < 1e-10f) {
    *ok = false;
    return 0.f;
  }
  *ok = true;
  return std::atan2(f.x, f.z);
}

}  // namespace

AgentState& Access::State(NavMeshAgent& a) { return *a.state_; }
SurfaceState& Access::State(NavMeshSurface& s) { return *s.state_; }

// ---- SurfaceState ---------------------------------------------------------------------------

SurfaceState::~SurfaceState() { Free(); }

void SurfaceState::Free() {
  // The crowd and query point into the mesh: they go first.
  dtFreeCrowd(crowd);
  crowd = nullptr;
  crowdCapacity = 0;
  dtFreeNavMeshQuery(query);
  query = nullptr;
  dtFreeNavMesh(mesh);
  mesh = nullptr;
  polyCount = 0;
  built = false;
}

// ---- NavWorld -------------------------------------------------------------------------------

NavWorld::NavWorld(Scene& scene)
    : scene_(scene),
      pathBuffer_(kMaxPath),
      cornerBuffer_(kMaxPath * 3),
      cornerFlagBuffer_(kMaxPath),
      cornerPolyBuffer_(kMaxPath) {}

NavWorld::~NavWorld() {
  for (SurfaceState* s : surfaces_) {
    s->world = nullptr;
    s->agents.clear();
  }
  for (NavMeshAgent* a : agents_) {
    State(*a).world = nullptr;
    State(*a).surface = nullptr;
  }
}

void NavWorld::OnSceneActivated() {
  needScan_ = true;
  Refresh();
}

void NavWorld::Track(SurfaceState& s) {
  if (s.world == this) return;
  s.world = this;
  surfaces_.push_back(&s);
  needPlacement_ = true;
}

void NavWorld::Untrack(SurfaceState& s) {
  while (!s.agents.empty()) {
    NavMeshAgent* a = s.agents.back();
    AgentState& st = State(*a);
    st.replanWhenPlaced = st.replanWhenPlaced || st.hasPath;
    st.hasPath = false;
    st.surface = nullptr;
    st.crowdIdx = -1;
    s.agents.pop_back();
  }
  surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), &s), surfaces_.end());
  s.world = nullptr;
  s.active = false;
  needPlacement_ = true;
}

void NavWorld::SurfaceRebuilt(SurfaceState& s) {
  while (!s.agents.empty()) Detach(*s.agents.back());
  BuildSurface(*s.owner, s);
  s.active = false;  // the next refresh sees it come on again
  needPlacement_ = true;
  Refresh();
}

void NavWorld::Refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  if (needScan_) {
    needScan_ = false;
    scene_.ForEachObject([this](Object& o) {
      for (auto& c : o.components())
        if (auto* s = dynamic_cast<NavMeshSurface*>(c.get())) Track(State(*s));
    });
  }
  for (SurfaceState* s : surfaces_) {
    if (!s->built) {
      while (!s->agents.empty()) Detach(*s->agents.back());
      BuildSurface(*s->owner, *s);
      needPlacement_ = true;
    }
    // A surface serves from the moment its tree starts to wake, before its own OnEnable, so
    // queries from the Awake of objects woken before it find it.
    const bool active = s->mesh && s->owner->enabled() && s->owner->object()->activeAfterWake();
    if (active != s->active) {
      s->active = active;
      needPlacement_ = true;
      if (!active)
        while (!s->agents.empty()) Detach(*s->agents.back());
    }
  }
  if (needPlacement_) {
    needPlacement_ = false;
    for (NavMeshAgent* a : agents_)
      if (!State(*a).surface) TryPlace(*a, a->transform().position());
  }
  refreshing_ = false;
}

bool NavWorld::NearestOn(SurfaceState& s, const glm::vec3& p, float maxDistance, NearestResult& out) {
  if (!s.mesh || !s.query || !(maxDistance >= 0.f)) return false;
  // Detour's arithmetic overflows on absurd coordinates; nothing real lies out there.
  constexpr float kFar = 1e6f;
  if (!(std::fabs(p.x) < kFar && std::fabs(p.y) < kFar && std::fabs(p.z) < kFar)) return false;
  const float dBox = DistanceToBox(p, s.bmin, s.bmax);
  if (dBox > maxDistance) return false;
  const float farthest = FarthestInBox(p, s.bmin, s.bmax);
  // Widen the search box until the nearest point found lies inside the searched radius: nothing
  // outside the box can be nearer.
  float r = std::max(1.f, dBox * 1.25f);
  for (;;) {
    const float rq = std::min({r, maxDistance, farthest + 1.f});
    // The search box is clipped to the mesh: Detour's tile lookup cannot take huge extents.
    const glm::vec3 qmin = glm::max(p - rq, s.bmin - 1.f);
    const glm::vec3 qmax = glm::min(p + rq, s.bmax + 1.f);
    NearestCollector c(*s.query, p);
    if (qmin.x <= qmax.x && qmin.y <= qmax.y && qmin.z <= qmax.z) {
      const glm::vec3 centre = 0.5f * (qmin + qmax);
      const glm::vec3 ext = 0.5f * (qmax - qmin);
      s.query->queryPolygons(&centre.x, &ext.x, &s.filter, &c);
    }
    const float best = std::sqrt(c.bestD2);
    const bool last = rq >= maxDistance || rq >= farthest + 1.f;
    if (c.best && (best <= rq || last)) {
      if (best > maxDistance) return false;
      out.surface = &s;
      out.ref = c.best;
      out.point = c.bestPoint;
      out.distance = best;
      return true;
    }
    if (last) return false;
    r = rq * 2.f;
  }
}

bool NavWorld::NearestActive(const glm::vec3& p, float maxDistance, int areaMask, NearestResult& out) {
  bool found = false;
  for (SurfaceState* s : surfaces_) {
    if (!s->active || (s->owner->areaMask & areaMask) == 0) continue;
    NearestResult r;
    if (NearestOn(*s, p, maxDistance, r) && (!found || r.distance < out.distance)) {
      out = r;
      found = true;
    }
  }
  return found;
}

bool NavWorld::CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask,
                             std::vector<glm::vec3>& corners, bool& complete) {
  corners.clear();
  complete = false;
  NearestResult from, to;
  if (!NearestActive(source, kPlacementDistance, areaMask, from)) return false;
  SurfaceState& s = *from.surface;
  if (!NearestOn(s, target, INFINITY, to)) return false;
  int n = 0;
  dtStatus st = s.query->findPath(from.ref, to.ref, &from.point.x, &to.point.x, &s.filter, pathBuffer_.data(), &n,
                                  kMaxPath);
  if (dtStatusFailed(st) || n == 0) return false;
  glm::vec3 end = to.point;
  if (pathBuffer_[n - 1] != to.ref) {
    float e[3];
    if (dtStatusSucceed(s.query->closestPointOnPoly(pathBuffer_[n - 1], &to.point.x, e, nullptr))) end = V(e);
  } else {
    complete = true;
  }
  int nc = 0;
  s.query->findStraightPath(&from.point.x, &end.x, pathBuffer_.data(), n, cornerBuffer_.data(),
                            cornerFlagBuffer_.data(), cornerPolyBuffer_.data(), &nc, kMaxPath);
  for (int i = 0; i < nc; ++i) corners.push_back(V(&cornerBuffer_[i * 3]));
  return nc > 0;
}

// ---- agents: registration and placement ------------------------------------------------------

void NavWorld::AddAgent(NavMeshAgent& a) {
  AgentState& st = State(a);
  if (st.world == this) return;
  st.world = this;
  agents_.push_back(&a);
  st.lastPosition = a.transform().position();
  st.lastPositionValid = true;
  Refresh();
  if (!st.surface) TryPlace(a, st.lastPosition);
}

void NavWorld::RemoveAgent(NavMeshAgent& a) {
  AgentState& st = State(a);
  if (st.world != this) return;
  Detach(a);
  st.hasPath = false;
  st.replanWhenPlaced = false;
  st.lastPositionValid = false;
  st.world = nullptr;
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end());
}

dtCrowdAgent* NavWorld::CrowdAgent(const NavMeshAgent& a) const {
  const AgentState& st = State(a);
  if (!st.surface || !st.surface->crowd || st.crowdIdx < 0) return nullptr;
  return st.surface->crowd->getEditableAgent(st.crowdIdx);
}

void NavWorld::Detach(NavMeshAgent& a) {
  AgentState& st = State(a);
  SurfaceState* s = st.surface;
  if (!s) return;
  if (s->crowd && st.crowdIdx >= 0) s->crowd->removeAgent(st.crowdIdx);
  s->agents.erase(std::remove(s->agents.begin(), s->agents.end(), &a), s->agents.end());
  st.replanWhenPlaced = st.replanWhenPlaced || st.hasPath;
  st.hasPath = false;
  st.surface = nullptr;
  st.crowdIdx = -1;
  st.cornersValid = false;
  st.exactValid = false;
  if (st.corridor) st.corridor->reset(0, &st.lastPosition.x);
}

static dtCrowdAgentParams MakeParams(const NavMeshAgent& a) {
  dtCrowdAgentParams p;
  std::memset(&p, 0, sizeof(p));
  p.radius = std::max(a.radius, 0.01f);
  p.height = std::max(a.height, 0.01f);
  p.maxAcceleration = std::max(a.acceleration, 0.f);
  p.maxSpeed = std::max(a.speed, 0.f);
  p.collisionQueryRange = p.radius * 12.f;
  p.pathOptimizationRange = p.radius * 30.f;
  p.separationWeight = 0.f;
  // Steering along the path is ours; the crowd avoids the other agents and keeps to the mesh.
  p.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

bool NavWorld::EnsureCrowd(SurfaceState& s, int needed) {
  if (s.crowd && needed <= s.crowdCapacity) return true;
  int capacity = std::max(32, s.crowdCapacity);
  while (capacity < needed) capacity *= 2;
  dtCrowd* crowd = dtAllocCrowd();
  if (!crowd || !crowd->init(capacity, 2.f, s.mesh)) {
    dtFreeCrowd(crowd);
    return false;
  }
  dtObstacleAvoidanceParams op;
  std::memcpy(&op, crowd->getObstacleAvoidanceParams(0), sizeof(op));
  op.velBias = 0.5f;
  op.adaptiveDivs = 5;
  op.adaptiveRings = 2;
  op.adaptiveDepth = 2;
  crowd->setObstacleAvoidanceParams(0, &op);
  // Agents already on the old crowd move over with their position and motion.
  for (NavMeshAgent* a : s.agents) {
    AgentState& st = State(*a);
    const dtCrowdAgent* old = s.crowd->getAgent(st.crowdIdx);
    dtCrowdAgentParams p = MakeParams(*a);
    int idx = crowd->addAgent(old->npos, &p);
    dtCrowdAgent* ca = crowd->getEditableAgent(idx);
    ca->corridor.reset(old->corridor.getFirstPoly(), old->npos);
    dtVcopy(ca->vel, old->vel);
    dtVcopy(ca->nvel, old->nvel);
    dtVcopy(ca->dvel, old->dvel);
    ca->state = DT_CROWDAGENT_STATE_WALKING;
    st.crowdIdx = idx;
  }
  dtFreeCrowd(s.crowd);
  s.crowd = crowd;
  s.crowdCapacity = capacity;
  return true;
}

bool NavWorld::Attach(NavMeshAgent& a, const NearestResult& at) {
  SurfaceState& s = *at.surface;
  if (!EnsureCrowd(s, static_cast<int>(s.agents.size()) + 1)) return false;
  dtCrowdAgentParams p = MakeParams(a);
  int idx = s.crowd->addAgent(&at.point.x, &p);
  if (idx < 0) return false;
  dtCrowdAgent* ca = s.crowd->getEditableAgent(idx);
  ca->corridor.reset(at.ref, &at.point.x);
  dtVcopy(ca->npos, &at.point.x);
  ca->boundary.reset();
  ca->state = DT_CROWDAGENT_STATE_WALKING;
  const float zero[3] = {0, 0, 0};
  s.crowd->requestMoveVelocity(idx, zero);
  AgentState& st = State(a);
  st.surface = &s;
  st.crowdIdx = idx;
  st.cornersValid = false;
  st.exactValid = false;
  s.agents.push_back(&a);
  return true;
}

bool NavWorld::TryPlace(NavMeshAgent& a, const glm::vec3& p) {
  AgentState& st = State(a);
  NearestResult at;
  const bool replan = st.replanWhenPlaced;
  st.replanWhenPlaced = false;
  if (!NearestActive(p, kPlacementDistance, a.areaMask, at) || !Attach(a, at)) return false;
  if (replan) PlanPath(a, st.requested);
  return true;
}

bool NavWorld::MoveAgentTo(NavMeshAgent& a, const glm::vec3& p) {
  AgentState& st = State(a);
  NearestResult at;
  if (!NearestActive(p, kPlacementDistance, a.areaMask, at)) {
    // Off every mesh; the walk resumes if code puts it back on one.
    Detach(a);
    return false;
  }
  const bool hadPath = st.hasPath || st.replanWhenPlaced;
  if (at.surface == st.surface) {
    dtCrowdAgent* ca = CrowdAgent(a);
    ca->corridor.reset(at.ref, &at.point.x);
    dtVcopy(ca->npos, &at.point.x);
    ca->boundary.reset();
    ca->state = DT_CROWDAGENT_STATE_WALKING;
  } else {
    glm::vec3 vel = Velocity(a);
    Detach(a);
    st.replanWhenPlaced = false;
    if (!Attach(a, at)) return false;
    dtCrowdAgent* ca = CrowdAgent(a);
    SetVec(ca->vel, vel);
  }
  st.cornersValid = false;
  st.exactValid = false;
  if (hadPath) {
    if (!PlanPath(a, st.requested)) st.hasPath = false;
  }
  return true;
}

// ---- agents: paths -------------------------------------------------------------------------

bool NavWorld::PlanPath(NavMeshAgent& a, const glm::vec3& target) {
  AgentState& st = State(a);
  SurfaceState* s = st.surface;
  dtCrowdAgent* ca = CrowdAgent(a);
  if (!s || !ca) return false;
  NearestResult end;
  if (!NearestOn(*s, target, INFINITY, end)) return false;
  const dtPolyRef startRef = ca->corridor.getFirstPoly();
  int n = 0;
  const dtStatus status = s->query->findPath(startRef, end.ref, ca->npos, &end.point.x, &s->filter,
                                             pathBuffer_.data(), &n, kMaxPath);
  if (dtStatusFailed(status) || n == 0) return false;
  glm::vec3 goal = end.point;
  bool truncated = false;
  if (pathBuffer_[n - 1] != end.ref) {
    float e[3];
    if (dtStatusSucceed(s->query->closestPointOnPoly(pathBuffer_[n - 1], &end.point.x, e, nullptr))) goal = V(e);
    truncated = dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || dtStatusDetail(status, DT_OUT_OF_NODES);
  }
  if (!st.corridor) {
    st.corridor = std::make_unique<dtPathCorridor>();
    st.corridor->init(kMaxPath);
  }
  st.corridor->reset(startRef, ca->npos);
  st.corridor->setCorridor(&goal.x, pathBuffer_.data(), n);
  st.hasPath = true;
  st.truncated = truncated;
  st.arrived = false;
  st.destination = end.point;
  st.requested = target;
  st.cornersValid = false;
  st.exactValid = false;
  return true;
}

void NavWorld::ComputeCorners(NavMeshAgent& a) {
  AgentState& st = State(a);
  SurfaceState* s = st.surface;
  st.cornersValid = true;
  st.ncorners = 0;
  st.pathLeft = 0.f;
  st.pathLeftExact = true;
  if (!s || !st.corridor || !st.hasPath) return;
  st.ncorners = st.corridor->findCorners(st.corners, st.cornerFlags, st.cornerPolys, kSteerCorners, s->query, &s->filter);
  st.cornerFirstPoly = st.corridor->getFirstPoly();
  st.cornerPathCount = st.corridor->getPathCount();
  st.cornersFresh = true;
  const glm::vec3 pos = V(st.corridor->getPos());
  glm::vec3 at = st.ncorners > 0 ? V(st.corners) : pos;
  float tail = 0.f;
  for (int i = 1; i < st.ncorners; ++i) {
    glm::vec3 c = V(&st.corners[i * 3]);
    tail += glm::length(c - at);
    at = c;
  }
  st.pathLeftExact = st.ncorners == 0 || (st.cornerFlags[st.ncorners - 1] & DT_STRAIGHTPATH_END);
  // Beyond the corners looked at: the straight line is a lower bound, good for steering.
  if (!st.pathLeftExact || st.ncorners == 0) tail += glm::length(V(st.corridor->getTarget()) - at);
  st.cornerTail = tail;
  st.pathLeft = (st.ncorners > 0 ? glm::length(V(st.corners) - pos) : 0.f) + tail;
}

void NavWorld::FollowCorners(NavMeshAgent& a) {
  // Corners on demand: found again only when the corridor changed under them or the agent came
  // near the first one; otherwise the path left is the way to the first corner plus the rest.
  AgentState& st = State(a);
  if (!st.cornersValid || st.ncorners == 0 || st.corridor->getFirstPoly() != st.cornerFirstPoly ||
      st.corridor->getPathCount() != st.cornerPathCount) {
    ComputeCorners(a);
    return;
  }
  const float toFirst = glm::length(V(st.corners) - V(st.corridor->getPos()));
  const bool last = (st.cornerFlags[0] & DT_STRAIGHTPATH_END) != 0;
  if (!last && toFirst < std::max(a.radius, 0.25f)) {
    ComputeCorners(a);
    return;
  }
  st.pathLeft = toFirst + st.cornerTail;
}

float NavWorld::RemainingDistance(const NavMeshAgent& ca) {
  NavMeshAgent& a = const_cast<NavMeshAgent&>(ca);
  AgentState& st = State(a);
  if (!st.hasPath || !st.surface) return 0.f;
  if (!st.cornersValid) ComputeCorners(a);
  if (st.pathLeftExact) return st.pathLeft;
  if (st.exactValid) return st.exactRemaining;
  SurfaceState* s = st.surface;
  int n = st.corridor->findCorners(cornerBuffer_.data(), cornerFlagBuffer_.data(), cornerPolyBuffer_.data(), kMaxPath,
                                   s->query, &s->filter);
  glm::vec3 at = V(st.corridor->getPos());
  float d = 0.f;
  for (int i = 0; i < n; ++i) {
    glm::vec3 c = V(&cornerBuffer_[i * 3]);
    d += glm::length(c - at);
    at = c;
  }
  if (n == 0 || !(cornerFlagBuffer_[n - 1] & DT_STRAIGHTPATH_END)) d += glm::length(V(st.corridor->getTarget()) - at);
  st.exactRemaining = d;
  st.exactValid = true;
  return d;
}

bool NavWorld::SetDestination(NavMeshAgent& a, const glm::vec3& target) {
  Refresh();
  if (!State(a).surface) return false;
  return PlanPath(a, target);
}

void NavWorld::ResetPath(NavMeshAgent& a) {
  AgentState& st = State(a);
  st.hasPath = false;
  st.truncated = false;
  st.arrived = false;
  st.replanWhenPlaced = false;
  st.cornersValid = false;
  st.exactValid = false;
}

bool NavWorld::Warp(NavMeshAgent& a, const glm::vec3& position) {
  Refresh();
  AgentState& st = State(a);
  NearestResult at;
  if (!NearestActive(position, kPlacementDistance, a.areaMask, at)) return false;
  ResetPath(a);
  if (at.surface == st.surface) {
    dtCrowdAgent* ca = CrowdAgent(a);
    ca->corridor.reset(at.ref, &at.point.x);
    dtVcopy(ca->npos, &at.point.x);
    ca->boundary.reset();
    ca->state = DT_CROWDAGENT_STATE_WALKING;
    dtVset(ca->vel, 0, 0, 0);
    dtVset(ca->nvel, 0, 0, 0);
    dtVset(ca->dvel, 0, 0, 0);
  } else {
    Detach(a);
    st.replanWhenPlaced = false;
    if (!Attach(a, at)) return false;
  }
  if (a.updatePosition) {
    a.transform().SetPosition(at.point);
    st.lastPosition = a.transform().position();
    st.lastPositionValid = true;
  }
  return true;
}

void NavWorld::SetVelocity(NavMeshAgent& a, const glm::vec3& v) {
  if (dtCrowdAgent* ca = CrowdAgent(a)) {
    SetVec(ca->vel, v);
    SetVec(ca->nvel, v);
    SetVec(ca->dvel, v);
  }
}

glm::vec3 NavWorld::Velocity(const NavMeshAgent& a) const {
  if (const dtCrowdAgent* ca = CrowdAgent(a)) return V(ca->vel);
  return glm::vec3(0.f);
}

glm::vec3 NavWorld::Position(const NavMeshAgent& a) const {
  if (const dtCrowdAgent* ca = CrowdAgent(a)) return V(ca->npos);
  return a.transform().position();
}

// ---- the per-frame update ------------------------------------------------------------------

void NavWorld::Update(float dt) {
  Refresh();
  // Moves made by code since the last frame are taken on first.
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent& a = *agents_[i];
    AgentState& st = State(a);
    if (!a.updatePosition) continue;
    const glm::vec3 p = a.transform().position();
    if (!st.lastPositionValid) {
      st.lastPosition = p;
      st.lastPositionValid = true;
      if (!st.surface) TryPlace(a, p);
      continue;
    }
    const glm::vec3 d = p - st.lastPosition;
    if (glm::dot(d, d) <= 1e-8f) continue;
    st.lastPosition = p;
    if (st.surface)
      MoveAgentTo(a, p);
    else
      TryPlace(a, p);
  }
  if (!(dt > 0.f)) return;
  for (SurfaceState* s : surfaces_) {
    if (!s->active || !s->crowd || s->agents.empty()) continue;
    for (NavMeshAgent* a : s->agents) PreStep(*a, dt);
    s->crowd->update(dt, nullptr);
    for (NavMeshAgent* a : s->agents) PostStep(*a, dt);
  }
}

void NavWorld::PreStep(NavMeshAgent& a, float dt) {
  AgentState& st = State(a);
  SurfaceState& s = *st.surface;
  dtCrowdAgent* ca = s.crowd->getEditableAgent(st.crowdIdx);
  const dtCrowdAgentParams p = MakeParams(a);
  ca->params.radius = p.radius;
  ca->params.height = p.height;
  ca->params.maxAcceleration = p.maxAcceleration;
  ca->params.maxSpeed = p.maxSpeed;
  ca->params.collisionQueryRange = p.collisionQueryRange;
  ca->params.pathOptimizationRange = p.pathOptimizationRange;
  glm::vec3 vel(0.f);
  st.steerSpeed = 0.f;
  if (st.hasPath) {
    if (st.truncated && st.corridor->getPathCount() < 8) PlanPath(a, st.requested);
    if (!st.cornersValid) ComputeCorners(a);
    const float left = st.pathLeft - std::max(a.stoppingDistance, 0.f);
    if (!a.isStopped && left > kArriveEpsilon) {
      // Brake so as to stop at the stopping distance, never overshooting it within a frame.
      float v = std::max(a.speed, 0.f);
      v = std::min(v, std::sqrt(2.f * std::max(a.acceleration, 0.f) * left));
      v = std::min(v, left / dt);
      const glm::vec3 pos = V(ca->npos);
      glm::vec3 toward = st.ncorners > 0 ? V(st.corners) : V(st.corridor->getTarget());
      glm::vec3 dir = toward - pos;
      dir.y = 0.f;
      const float len = glm::length(dir);
      if (len > 1e-5f) {
        vel = dir * (v / len);
        st.steerSpeed = v;
      }
      // Shortcuts are looked for once per new set of corners: a shortcut changes the corridor,
      // and with it the corners.
      if (st.ncorners > 0 && st.cornersFresh) {
        st.cornersFresh = false;
        const float* next = &st.corners[std::min(1, st.ncorners - 1) * 3];
        st.corridor->optimizePathVisibility(next, p.pathOptimizationRange, s.query, &s.filter);
      }
    }
  }
  s.crowd->requestMoveVelocity(st.crowdIdx, &vel.x);
}

void NavWorld::PostStep(NavMeshAgent& a, float dt) {
  AgentState& st = State(a);
  SurfaceState& s = *st.surface;
  dtCrowdAgent* ca = s.crowd->getEditableAgent(st.crowdIdx);
  const glm::vec3 pos = V(ca->npos);
  st.exactValid = false;
  if (st.hasPath) {
    st.corridor->movePosition(ca->npos, s.query, &s.filter);
    // Held back (by others, or by a wall between it and a corner it was pushed away from): the
    // corners are found again from where it stands.
    const glm::vec3 v = V(ca->vel);
    if (st.steerSpeed > 0.f && glm::dot(v, v) < 0.0625f * st.steerSpeed * st.steerSpeed) st.cornersValid = false;
    FollowCorners(a);
    if (st.pathLeft <= std::max(a.stoppingDistance, 0.f) + kArriveEpsilon) {
      if (!st.arrived) {
        st.arrived = true;
        dtVset(ca->vel, 0, 0, 0);
        dtVset(ca->nvel, 0, 0, 0);
        dtVset(ca->dvel, 0, 0, 0);
      }
      if (st.pathLeft <= kArriveEpsilon) ResetPath(a);
    } else {
      st.arrived = false;
    }
  }
  Transform& t = a.transform();
  if (a.updatePosition) {
    t.SetPosition(pos);
    st.lastPosition = t.position();
    st.lastPositionValid = true;
  }
  if (a.updateRotation) {
    bool ok = false;
    float yaw = YawOf(t.rotation(), &ok);
    if (ok) {
      const glm::vec3 v = V(ca->vel);
      if (a.angularSpeed > 0.f && v.x * v.x + v.z * v.z > 1e-4f) {
        float delta = std::atan2(v.x, v.z) - yaw;
        delta = std::remainder(delta, 2.f * glm::pi<float>());
        const float step = glm::radians(a.angularSpeed) * dt;
        yaw += std::clamp(delta, -step, step);
      }
      // Upright: only the heading survives.
      t.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    }
  }
}

}  // namespace plat::nav_detail
