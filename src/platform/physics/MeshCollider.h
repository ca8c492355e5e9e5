#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace plat {

// Static scenery given as triangles: `indices` holds three vertex numbers per triangle (local
// space). Triangles with an index out of range are dropped with a warning. Faces are two-sided for
// rays. A mesh never becomes part of a moving body: on a Rigidbody's object it stays where the
// transform puts it, like scenery moved by code. Replace the vectors (not their contents in
// place) to change the mesh at run time.
class MeshCollider : public Collider {
  PLAT_COMPONENT(MeshCollider)
 public:
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;

  Shape shape() const override { return Shape::Mesh; }
  void Fields(FieldVisitor& f) override {
    Collider::Fields(f);
    f("vertices", vertices);
    f("indices", indices);
  }
};

}  // namespace plat
