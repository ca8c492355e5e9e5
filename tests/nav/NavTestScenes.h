#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "support/EngineFixture.h"

namespace navtest {

// A 40 x 40 floor (top at y 0) with a wall 2 wide, 2 high and 16 long across the middle: going
// from x -6 to x 6 at z 0 means walking round one of its ends at z +-8.
constexpr float kWallHalfX = 1.f;
constexpr float kWallHalfZ = 8.f;

inline plat::NavMeshSource* AddBox(plat::Scene& s, plat::Object* parent, const char* name, const char* kind,
                                   const glm::vec3& pos, const glm::vec3& size, float yawDegrees = 0.f) {
  plat::Object* o = s.CreateObject(name, parent);
  o->transform().SetPosition(pos);
  o->transform().SetEulerAngles({0.f, yawDegrees, 0.f});
  auto* src = o->AddComponent<plat::NavMeshSource>();
  src->kind = kind;
  src->shape = "box";
  src->size = size;
  return src;
}

inline plat::NavMeshSurface* AddSurface(plat::Scene& s, const char* name, bool withWall) {
  plat::Object* o = s.CreateObject(name);
  auto* surf = o->AddComponent<plat::NavMeshSurface>();
  AddBox(s, o, "Ground", "walkable", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
  if (withWall) AddBox(s, o, "Wall", "obstacle", {0.f, 1.f, 0.f}, {2 * kWallHalfX, 2.f, 2 * kWallHalfZ});
  return surf;
}

inline plat::NavMeshAgent* AddAgent(plat::Scene& s, const char* name, const glm::vec3& pos) {
  plat::Object* o = s.CreateObject(name);
  o->transform().SetPosition(pos);
  return o->AddComponent<plat::NavMeshAgent>();
}

inline bool InsideWall(const glm::vec3& p) {
  return std::fabs(p.x) < kWallHalfX && std::fabs(p.z) < kWallHalfZ;
}

inline float Flat(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 d = a - b;
  d.y = 0.f;
  return glm::length(d);
}

}  // namespace navtest
