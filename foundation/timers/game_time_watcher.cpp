/*
 * Polls a countdown once per frame and reduces it to a single fraction that drives the text,
 * gauge, colours and blinkers. Start finds the timer and the blinkers before it launches the
 * polling routine.
 */
#include "foundation/timers/game_time_watcher.h"

#include <algorithm>

#include "engine/core/time.h"

void GameTimeWatcher::Start() {
  if (!targetTimer) targetTimer = GetComponent<SimpleCountdownTimer>();
  // Collected once, so blinkers added to the object later are not driven.
  blinks = GetComponentsInChildren<BlinkComponent>();
  StartRoutine(WatchRoundTimer());
}

engine::Routine GameTimeWatcher::WatchRoundTimer() {
  co_await engine::NextFrame();
  while (watchTimer) {
    if (targetTimer) {
      const SimpleTimerObject& timer = targetTimer->timer;
      // Guards the division. With 15 of 60 seconds left the fraction is 0.25, which is not yet
      // below a threshold of 0.25.
      Show(timer.maxSeconds == 0.0f ? 0.0f : timer.secondsRemaining / timer.maxSeconds);
    }
    co_await engine::NextFrame();
  }
}

void GameTimeWatcher::Show(float fractionLeft) {
  if (gaugeText) {
    if (gaugeTextUsesGradient) gaugeText->color = textGradient.Evaluate(fractionLeft);
    gaugeText->text = targetTimer->RemainingTimeString(timeFormat);
  }
  if (timeGauge && timeGauge->fillAmount() != fractionLeft) {
    // At speed 2 a frame of 0.1 seconds gives a step of 0.2, so a gauge at 1.0 heading for 0.5
    // moves to 0.9. The clamp stops a long frame from overshooting.
    const float step = std::clamp(engine::Time::deltaTime() * responseSpeed, 0.0f, 1.0f);
    timeGauge->SetFillAmount(timeGauge->fillAmount() + (fractionLeft - timeGauge->fillAmount()) * step);
    timeGauge->color = gaugeGradient.Evaluate(fractionLeft);
    if (gaugeText) gaugeText->color = textGradient.Evaluate(fractionLeft);
  }
  const bool warn = fractionLeft < warningFlashThreshold;
  for (const engine::Ref<BlinkComponent>& blinker : blinks) {
    if (!blinker) continue;
    // Enable starts the blinking again when an earlier warning's routine has ended.
    if (warn && !blinker->doBlink) {
      blinker->Enable();
    } else {
      blinker->doBlink = warn;
    }
  }
  for (const engine::Ref<engine::RichTextLabel>& label : otherTexts) {
    if (label) label->color = textGradient.Evaluate(fractionLeft);
  }
}
