#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_layer_playback.h"
#include "engine/anim/animator_parameters.h"

namespace engine {

// A controller brought to life: its parameters and one playback per layer, stepped as one.
class AnimatorStateMachine {
 public:
  explicit AnimatorStateMachine(AnimatorControllerPtr controller);

  // Steps every layer by `seconds`; the events passed stay readable until the next step.
  void Advance(float seconds);
  std::span<const FiredAnimationEvent> firedEvents() const { return firedEvents_; }
  // Appends every layer's playing motions, their weights times `weight`.
  void CollectClips(float weight, std::vector<WeightedClip>& clips) const;
  // The first layer's root velocity; none without layers.
  Vector3 rootVelocity() const;

  AnimatorParameters& parameters() { return parameters_; }
  const AnimatorParameters& parameters() const { return parameters_; }
  std::span<AnimatorLayerPlayback> layers() { return layers_; }
  std::span<const AnimatorLayerPlayback> layers() const { return layers_; }
  // Lines describing what of the controller could not be used (unknown states).
  const std::vector<std::string>& problems() const { return problems_; }
  const AnimatorControllerPtr& controller() const { return controller_; }

 private:
  AnimatorControllerPtr controller_;
  std::vector<std::string> problems_;
  AnimatorParameters parameters_;
  std::vector<AnimatorLayerPlayback> layers_;
  std::vector<FiredAnimationEvent> firedEvents_;
};

}  // namespace engine
