/*
 * Gathers the clips a controller's states play and finds the longest by walking that same gathered
 * list.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace engine {

std::vector<AnimationClipPtr> AnimatorController::animationClips() const {
  std::vector<AnimationClipPtr> clips;
  for (const AnimatorControllerLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      // Clips match by pointer, so two separate clips with equal content are both listed.
      if (state.motion && std::ranges::find(clips, state.motion) == clips.end()) clips.push_back(state.motion);
    }
  }
  return clips;
}

float AnimatorController::longestClipLength() const {
  float longest = 0.0f;
  for (const AnimationClipPtr& clip : animationClips()) longest = std::max(longest, clip->length);
  return longest;
}

}  // namespace engine
