/*
 * Advances a colour fade by game or real time.
 */
#include "engine/ui/color_fade.h"

namespace engine {

Color ColorFade::Advance(float deltaTime, float unscaledDeltaTime) {
  elapsed_ += ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
  // Tested before dividing, so a zero duration gives the target at once.
  if (finished()) return to_;
  return Lerp(from_, to_, elapsed_ / duration_);
}

}  // namespace engine
