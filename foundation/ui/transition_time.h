#pragma once

#include "engine/core/routine.h"
#include "engine/core/time.h"

// The clock of the timed UI components: real time runs on while the game's time scale is 0,
// game time stands still then.
namespace KORVEX::TransitionTime {

inline auto Wait(bool realTime, float seconds) {
  return realTime ? engine::RealSeconds(seconds) : engine::Seconds(seconds);
}

// One frame's step of that clock.
inline float FrameStep(bool realTime) {
  return realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

}  // namespace KORVEX::TransitionTime
