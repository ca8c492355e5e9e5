#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"

namespace plat {

class Animator;
class Animation;

// The scene's enabled animators and clip players, in the order they were enabled.
class AnimScene : public SceneService {
 public:
  explicit AnimScene(Scene&) {
    animators_.reserve(64);
    players_.reserve(32);
  }

  void Add(Animator* a) { animators_.push_back(a); }
  void Remove(Animator* a) { Drop(animators_, a); }
  void Add(Animation* a) { players_.push_back(a); }
  void Remove(Animation* a) { Drop(players_, a); }

  // One frame of animation: every animator, then every clip player.
  void Update(float deltaTime);

 private:
  template <class T>
  void Drop(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it == v.end()) return;
    if (iterating_) {
      *it = nullptr;  // compacted once the pass is over
      holes_ = true;
    } else {
      v.erase(it);
    }
  }

  std::vector<Animator*> animators_;
  std::vector<Animation*> players_;
  bool iterating_ = false;
  bool holes_ = false;
};

}  // namespace plat
