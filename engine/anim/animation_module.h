#pragma once

#include <vector>

#include "engine/core/runtime_module.h"

namespace engine {

class SceneObject;

// What the animation phase steps: animators and legacy animations.
class Animated {
 public:
  // `gameSeconds` follows the time scale, `realSeconds` does not.
  virtual void Animate(float gameSeconds, float realSeconds) = 0;

 protected:
  ~Animated() = default;
};

// Steps every enabled animated component once a frame, after the routines and before
// LateUpdate, so late steps read this frame's pose.
class AnimationModule final : public RuntimeModule {
 public:
  static AnimationModule& Current();

  void OnAnimation() override;

  void Add(Animated& animated);
  void Remove(Animated& animated);

  // Whether a camera saw a renderer under the object (the object included) at the last render
  // point. Drawing sits above animation, so the module that draws answers it once it exists;
  // until then no renderer has been enabled and nothing is seen.
  using VisibilityQuery = bool (*)(const SceneObject& object);
  void SetVisibilityQuery(VisibilityQuery query) { visibility_ = query; }
  bool IsSeen(const SceneObject& object) const { return visibility_ && visibility_(object); }

 private:
  VisibilityQuery visibility_ = nullptr;
  std::vector<Animated*> animated_;
  // What this frame steps: events may enable or disable components while it runs.
  std::vector<Animated*> stepping_;
};

}  // namespace engine
