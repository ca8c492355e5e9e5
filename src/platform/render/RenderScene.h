#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/core/Scene.h"

namespace plat {

class Camera;
class ParticleSystem;
class TrailRenderer;

// The scene's enabled cameras, particle systems and trails, in the order they were enabled.
class RenderScene : public SceneService {
 public:
  explicit RenderScene(Scene&) {
    particles_.reserve(64);
    trails_.reserve(64);
  }

  template <class T>
  void Add(T* c) {
    List<T>().push_back(c);
  }
  template <class T>
  void Remove(T* c) {
    auto& v = List<T>();
    auto it = std::find(v.begin(), v.end(), c);
    if (it == v.end()) return;
    if (iterating_) {
      *it = nullptr;
      holes_ = true;
    } else {
      v.erase(it);
    }
  }
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // Particle lifetimes and trail points, once a frame.
  void Advance(float deltaTime);

 private:
  template <class T>
  std::vector<T*>& List() {
    if constexpr (std::is_same_v<T, Camera>) return cameras_;
    else if constexpr (std::is_same_v<T, ParticleSystem>) return particles_;
    else return trails_;
  }
  std::vector<Camera*> cameras_;
  std::vector<ParticleSystem*> particles_;
  std::vector<TrailRenderer*> trails_;
  bool iterating_ = false;
  bool holes_ = false;
};

}  // namespace plat
