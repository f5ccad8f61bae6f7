#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/gradient.h"
#include "engine/ui/graphic.h"
#include "foundation/utils/callback_trigger.h"

namespace KORVEX {

// The first scene's splash: its graphics fade in and out along gradients, and three callback
// lists, run when it is enabled and when a fade in or a fade out ends, compose the sequence. The
// fades run on game time, so they stand still while the time scale is 0; each is its own routine,
// and two that overlap both set the colours. The operations are named messages for the lists.
class SplashScreen : public engine::Behaviour {
  ENGINE_COMPONENT(SplashScreen)

 public:
  std::vector<engine::Ref<engine::Graphic>> fadeObjects;
  std::vector<CallbackTrigger> startupCalls;
  float fadeInTime = 0.5f;
  engine::Gradient fadeInGradient;
  std::vector<CallbackTrigger> fadeInCompleteCalls;
  float fadeOutTime = 0.5f;
  engine::Gradient fadeOutGradient;
  std::vector<CallbackTrigger> fadeOutCompleteCalls;

  void FadeIn() { FadeInDelay(0.0f); }
  void FadeInDelay(float delay);
  void FadeOut() { FadeOutDelay(0.0f); }
  void FadeOutDelay(float delay);
  void SelfDestruct();

  void OnEnable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  // The gradient is read at 1 - t, t being the seconds left: a short fade shows only the end of it.
  engine::Routine Fade(float time, const engine::Gradient& gradient, const std::vector<CallbackTrigger>& calls,
                       float delay);
};

}  // namespace KORVEX
