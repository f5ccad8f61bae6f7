#pragma once

#include <algorithm>
#include <cmath>

#include "engine/text/time_span.h"

// The state of a countdown.
struct SimpleTimerObject {
  float maxSeconds = -1.0f;
  float secondsRemaining = 0.0f;

  float minutesRemaining() const { return secondsRemaining / 60.0f; }
  // A fraction from 1 down to 0; above 1 after time was added.
  float percentRemaining() const { return secondsRemaining / maxSeconds; }
  // The remaining time rounded to the millisecond, for the timers' readouts; below zero it is zero.
  engine::TimeSpan remainingSpan() const {
    const double seconds = static_cast<double>(std::max(secondsRemaining, 0.0f));
    return engine::TimeSpan::FromMilliseconds(std::round(seconds * 1000.0));
  }

  // Negative seconds shorten the countdown.
  void AddTime(float seconds) { secondsRemaining += seconds; }
};
