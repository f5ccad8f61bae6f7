#include "engine/anim/animator_state_machine.h"

namespace engine {

AnimatorStateMachine::AnimatorStateMachine(AnimatorControllerPtr controller)
    : controller_(std::move(controller)), parameters_(controller_->parameters) {
  for (const AnimatorControllerLayer& layer : controller_->layers) layers_.emplace_back(layer, problems_);
}

void AnimatorStateMachine::Advance(float seconds) {
  firedEvents_.clear();
  for (AnimatorLayerPlayback& layer : layers_) layer.Advance(seconds, parameters_, firedEvents_);
}

}  // namespace engine
