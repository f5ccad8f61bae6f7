/*
 * Answers time queries from the clock of the current World, converting to float on return. Reads
 * go through a const reference, while the two setters reach the World's clock directly.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {
namespace {

const detail::FrameClock& Clock() { return detail::CurrentWorld().clock; }

}  // namespace

float Time::deltaTime() {
  const auto& clock = Clock();
  // The same call thus serves both kinds of step: with a fixed step of 0.02 it gives 0.02 inside
  // one, whatever the frame took.
  return static_cast<float>(clock.inFixedStep ? clock.fixedDelta : clock.delta);
}
float Time::unscaledDeltaTime() { return static_cast<float>(Clock().unscaledDelta); }
float Time::time() {
  const auto& clock = Clock();
  return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Clock().fixedDelta); }
// With 0 as the first argument, max also turns NaN into 0.
void Time::SetFixedDeltaTime(float seconds) { detail::CurrentWorld().clock.fixedDelta = std::max(0.0f, seconds); }
float Time::timeSinceLevelLoad() {
  const auto& clock = Clock();
  // Subtracted before the conversion to float, so rounding applies to the difference.
  return static_cast<float>(clock.time - clock.levelLoadTime);
}
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().unscaledTime); }
float Time::timeScale() { return static_cast<float>(Clock().timeScale); }
void Time::SetTimeScale(float scale) { detail::CurrentWorld().clock.timeScale = std::max(0.0f, scale); }
int Time::frameCount() { return Clock().frameCount; }
bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

}  // namespace engine
