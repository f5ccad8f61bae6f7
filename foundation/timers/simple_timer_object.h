#pragma once

// The state of a countdown.
struct SimpleTimerObject {
  float maxSeconds = -1.0f;
  float secondsRemaining = 0.0f;

  float minutesRemaining() const { return secondsRemaining / 60.0f; }
  // A fraction from 1 down to 0; above 1 after time was added.
  float percentRemaining() const { return secondsRemaining / maxSeconds; }

  // Negative seconds shorten the countdown.
  void AddTime(float seconds) { secondsRemaining += seconds; }
};
