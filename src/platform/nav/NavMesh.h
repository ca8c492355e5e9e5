#pragma once
#include <cmath>
#include <vector>

#include <glm/vec3.hpp>

namespace plat {

// Area bits. A surface's polygons belong to the areas in its areaMask; a query or an agent uses
// the active surfaces that share at least one area with its mask. -1 means every area.
constexpr int kAllAreas = -1;

struct NavMeshHit {
  glm::vec3 position{0.f};
  float distance = INFINITY;
  int mask = 0;  // the areas of the surface the point lies on
  bool hit = false;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::Invalid;
  }
};

// The nearest point of the active navmeshes of the active scene to `p`, no farther than
// maxDistance (INFINITY: at any distance). `hit` may be null.
bool SamplePosition(const glm::vec3& p, NavMeshHit* hit, float maxDistance, int areaMask = kAllAreas);

// A path from near `source` to the point nearest `target` on the same navmesh. True when a path
// (complete, or partial when the target cannot be reached) was found.
bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask, NavMeshPath* path);

}  // namespace plat
