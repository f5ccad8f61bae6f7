#pragma once

#include <chrono>

// Holds frames to the wall clock. In real time every frame lasts at least one frame step. With
// --fast frames run as fast as they can, except while a network request is in flight: then
// each frame lasts at least one frame step too, so the game's real-time clock never runs
// ahead of the wall clock that the request's own time-out and the server's reply follow.
class FramePacer {
 public:
  FramePacer(double frameStep, bool realTime);

  // After each frame.
  void Wait(bool requestInFlight);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration step_;
  bool realTime_;
  // Real time: when the next frame is due. Otherwise: when the frame just played began.
  Clock::time_point mark_;
};
