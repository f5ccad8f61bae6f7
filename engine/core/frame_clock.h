#pragma once

#include <cstdint>

#include "engine/core/time.h"

namespace engine::detail {

// The virtual clock of one Runtime: every reading comes from the frames stepped, never the machine.
struct FrameClock {
  double frameStep = 1.0 / 60.0;
  double timeScale = 1.0;
  double fixedDelta = Time::kDefaultFixedDeltaTime;
  double unscaledDelta = 0.0;
  double delta = 0.0;
  double unscaledTime = 0.0;
  double time = 0.0;
  double fixedTime = 0.0;
  double accumulator = 0.0;
  double levelLoadTime = 0.0;
  int frameCount = 0;
  std::uint64_t fixedStepCount = 0;
  bool inFixedStep = false;

  void BeginFrame(double step) {
    ++frameCount;
    unscaledDelta = step;
    delta = step * timeScale;
    unscaledTime += step;
    time += delta;
    accumulator = accumulator + delta < Time::kMaximumCatchUp ? accumulator + delta : Time::kMaximumCatchUp;
  }
  // Takes one fixed step out of the accumulated time when a whole one is there.
  bool TakeFixedStep() {
    constexpr double kTolerance = 1e-9;
    if (fixedDelta <= 0.0) {
      accumulator = 0.0;
      return false;
    }
    if (accumulator + kTolerance < fixedDelta) return false;
    accumulator -= fixedDelta;
    fixedTime += fixedDelta;
    ++fixedStepCount;
    return true;
  }
  double Now(TimeBase base) const { return base == TimeBase::Game ? time : unscaledTime; }
};

}  // namespace engine::detail
