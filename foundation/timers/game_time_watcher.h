#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/timers/simple_countdown_timer.h"
#include "foundation/ui/blink_component.h"

// Shows a countdown from its start on: the remaining time as text, a gauge that catches up with
// the fraction left at `responseSpeed` per second of game time, colours by that fraction, and the
// blinkers of its object and active children blinking while the fraction is below
// `warningFlashThreshold` (a blinker whose routine had ended starts again). A timer of no length
// reads as nothing left. Turning `watchTimer` off ends the watch for good.
class GameTimeWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(GameTimeWatcher)

 public:
  // The one on its own object unless set.
  engine::Ref<SimpleCountdownTimer> targetTimer;
  engine::Ref<engine::RichTextLabel> gaugeText;
  std::string timeFormat = "{0:0}:{1:00}.{2:0}";
  float warningFlashThreshold = 0.25f;
  engine::Gradient textGradient;
  bool gaugeTextUsesGradient = false;
  std::vector<engine::Ref<engine::RichTextLabel>> otherTexts;
  engine::Ref<engine::Image> timeGauge;
  engine::Gradient gaugeGradient;
  float responseSpeed = 2.0f;
  bool watchTimer = true;
  std::vector<engine::Ref<BlinkComponent>> blinks;

  void Start() override;

 private:
  engine::Routine WatchRoundTimer();
  void Show(float fractionLeft);
};
