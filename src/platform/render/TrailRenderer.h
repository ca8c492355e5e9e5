#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace plat {

// The trail an object leaves: the points it passed within the last `time` seconds (while
// emitting), sampled once a frame after LateUpdate.
class TrailRenderer : public Component {
  PLAT_COMPONENT(TrailRenderer)
 public:
  static constexpr int kMaxPoints = 128;

  TrailRenderer() { points_.reserve(kMaxPoints); }
  // A copy has the same settings and no points.
  TrailRenderer(const TrailRenderer& o);

  float time = 5.f;
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 1.f;
  float endWidth = 0.f;
  glm::vec4 color{1.f};

  void Fields(FieldVisitor& f) override {
    f("time", time);
    f("emitting", emitting);
    f("minVertexDistance", minVertexDistance);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("color", color);
  }

  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first.
  glm::vec3 GetPosition(int i) const { return points_[static_cast<std::size_t>(i)].position; }

  // One frame of sampling (the engine calls this once a frame).
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    glm::vec3 position;
    double bornAt;
  };
  std::vector<Point> points_;
  double clock_ = 0;
};

}  // namespace plat
