/*
 * Waits, then repaints the graphic each frame from the gradient until the clock reaches the fade
 * time.
 */
#include "foundation/ui/fade_graphic_color.h"

#include "foundation/ui/transition_time.h"

void FadeGraphicColor::Awake() {
  if (!targetImage) targetImage = GetComponent<engine::Graphic>();
}

engine::Color FadeGraphicColor::Evaluate(float time, float duration) const {
  const engine::Color faded = colorOverTime.Evaluate(time / duration);
  if (!alphaOnly) return faded;
  // Starts from the graphic's present colour, so only alpha is replaced.
  engine::Color kept = targetImage ? targetImage->color : engine::Color::White();
  kept.a = faded.a;
  return kept;
}

engine::Routine FadeGraphicColor::Fade() {
  co_await KORVEX::TransitionTime::Wait(useUnscaledTime, startDelay);
  float clock = 0.0f;
  // A `fadeTime` of 0 skips the loop: nothing divides by it and the event still fires.
  while (clock < fadeTime) {
    if (targetImage) targetImage->color = Evaluate(clock, fadeTime);
    co_await engine::NextFrame();
    clock += KORVEX::TransitionTime::FrameStep(useUnscaledTime);
  }
  onFadeComplete.Invoke();
}
