#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

// Marks static scenery as navmesh input. Read once, when the navmesh is built (scene
// activation), with the object's world transform at that moment; the object's activity does not
// matter, the component's enabled flag does.
//   kind  "walkable": surfaces facing up no steeper than the surface's maxSlope can be walked on.
//         "obstacle": nothing on or inside it is walkable, and agents keep their radius from it.
//   shape "box": `size` (before the object's scale) around `center` (local).
//         "mesh": `vertices` (local) and `indices`, three per triangle. A triangle faces the
//         side from which its corners run clockwise (looking down on an up-facing floor, the
//         corners go clockwise); a floor wound the other way faces down and is not walkable.
class NavMeshSource : public Component {
  PLAT_COMPONENT(NavMeshSource)
 public:
  std::string kind = "walkable";
  std::string shape = "box";
  glm::vec3 size{1.f};
  glm::vec3 center{0.f};
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;

  void Fields(FieldVisitor& f) override {
    f("kind", kind);
    f("shape", shape);
    f("size", size);
    f("center", center);
    f("vertices", vertices);
    f("indices", indices);
  }
};

}  // namespace plat
