/*
 * Samples an object's position into a list of points. RenderScene calls Advance once a frame while
 * the component is enabled; each call drops expired points, then adds at most one.
 */
#include "platform/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderScene.h"

namespace plat {

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Component(o),
      time(o.time),
      emitting(o.emitting),
      minVertexDistance(o.minVertexDistance),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      color(o.color) {
  points_.reserve(kMaxPoints);
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::Advance(float deltaTime) {
  clock_ += deltaTime;
  // Points older than the trail's time fade out.
  std::size_t old = 0;
  while (old < points_.size() && clock_ - points_[old].bornAt >= time) ++old;
  // Points are stored oldest first, so the expired ones form a prefix. With time 5 and the clock
  // at 12, a point born at 7 goes and one born at 8 stays.
  if (old) points_.erase(points_.begin(), points_.begin() + static_cast<long>(old));
  if (!emitting) return;
  const glm::vec3 p = transform().position();
  // Measured from the last stored point, so slow movement adds up until it is far enough.
  if (!points_.empty() && glm::distance(points_.back().position, p) < minVertexDistance) return;
  if (points_.size() >= static_cast<std::size_t>(kMaxPoints)) points_.erase(points_.begin());
  points_.push_back(Point{p, clock_});
}

void TrailRenderer::OnEnable() {
  if (Scene* s = scene()) s->Service<RenderScene>().Add(this);
}

void TrailRenderer::OnDisable() {
  if (Scene* s = scene())
    if (auto* r = s->FindService<RenderScene>()) r->Remove(this);
}

}  // namespace plat
