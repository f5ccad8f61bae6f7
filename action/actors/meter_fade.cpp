/*
 * Runs a timed alpha fade on a canvas group, one step per frame, between showing and hiding its
 * canvas.
 */
#include "action/actors/meter_fade.h"

#include "engine/core/time.h"

namespace KORVEX::Actors {

engine::Routine FadeMeterOut(engine::Ref<engine::Canvas> canvas, engine::Ref<engine::CanvasGroup> group,
                             engine::AnimationCurve curve, float duration) {
  if (canvas) canvas->SetEnabled(true);
  // A duration of 0 or less skips the loop, so the division never sees zero.
  for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    if (group) group->alpha = curve.Evaluate(elapsed / duration);
    co_await engine::NextFrame();
  }
  if (canvas) canvas->SetEnabled(false);
}

}  // namespace KORVEX::Actors
