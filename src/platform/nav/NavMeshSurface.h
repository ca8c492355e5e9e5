#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

namespace nav_detail {
struct SurfaceState;
struct Access;
}

// One navmesh, built when its scene activates from the NavMeshSource components under this
// object (inactive ones included), under the objects in `sources`, or, with collect "all", in the
// whole scene. Only a surface whose object is active (and component enabled) serves queries and
// agents; switching surface objects on and off switches meshes, and agents move onto the mesh
// that is active where they stand.
class NavMeshSurface : public Component {
  PLAT_COMPONENT(NavMeshSurface)
 public:
  NavMeshSurface();
  NavMeshSurface(const NavMeshSurface& o);
  ~NavMeshSurface() override;

  // Build settings (metres, degrees).
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float maxClimb = 0.4f;
  float maxSlope = 45.f;
  float cellSize = 0.5f;
  float cellHeight = 0.2f;
  // World-aligned build volume around the object's position; a zero size takes the sources' bounds.
  glm::vec3 boundsCenter{0.f};
  glm::vec3 boundsSize{0.f};
  int areaMask = 1;
  std::string collect = "children";  // "children" or "all"
  std::vector<Object*> sources;

  void Fields(FieldVisitor& f) override {
    f("agentRadius", agentRadius);
    f("agentHeight", agentHeight);
    f("maxClimb", maxClimb);
    f("maxSlope", maxSlope);
    f("cellSize", cellSize);
    f("cellHeight", cellHeight);
    f("boundsCenter", boundsCenter);
    f("boundsSize", boundsSize);
    f("areaMask", areaMask);
    f("collect", collect);
    f("sources", sources);
  }

  // Rebuilds now from the sources' current transforms. False when nothing walkable came out.
  bool BuildNavMesh();
  bool hasNavMesh() const;
  int polygonCount() const;

  void OnEnable() override;

 private:
  friend struct nav_detail::Access;
  std::unique_ptr<nav_detail::SurfaceState> state_;
};

}  // namespace plat
