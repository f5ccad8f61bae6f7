/*
 * Steps a controller's layers in order against one shared parameter set and gathers their events
 * and clips.
 */
#include "engine/anim/animator_state_machine.h"

namespace engine {

// parameters_ reads the controller_ member because the argument has been moved from; this needs
// controller_ declared first and a non-null controller.
AnimatorStateMachine::AnimatorStateMachine(AnimatorControllerPtr controller)
    : controller_(std::move(controller)), parameters_(controller_->parameters) {
  for (const AnimatorControllerLayer& layer : controller_->layers) layers_.emplace_back(layer, problems_);
}

void AnimatorStateMachine::Advance(float seconds) {
  // Cleared once, before the loop, because the layers share this list.
  firedEvents_.clear();
  for (AnimatorLayerPlayback& layer : layers_) layer.Advance(seconds, parameters_, firedEvents_);
}

void AnimatorStateMachine::CollectClips(float weight, std::vector<WeightedClip>& clips) const {
  for (const AnimatorLayerPlayback& layer : layers_) layer.CollectClips(weight, clips);
}

Vector3 AnimatorStateMachine::rootVelocity() const {
  return layers_.empty() ? Vector3{0.0f} : layers_.front().rootVelocity();
}

}  // namespace engine
