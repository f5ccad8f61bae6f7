#pragma once

namespace engine {

// Which clock a wait or delayed call runs on: game time follows the time scale, real time not.
enum class TimeBase { Game, Real };

// The frame clock of the current Runtime. Inside a fixed step, deltaTime() reads the fixed step
// length and time() the fixed-step time.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float fixedDeltaTime();
  // 0 runs no fixed steps.
  static void SetFixedDeltaTime(float seconds);
  // Game time since the last single scene load finished.
  static float timeSinceLevelLoad();
  // Real seconds since the Runtime started (the test clock: it advances with the frames).
  static float realtimeSinceStartup();
  static float timeScale();
  // Negative scales are treated as 0.
  static void SetTimeScale(float scale);
  // Frames begun so far; the first frame is 1.
  static int frameCount();
  static bool inFixedTimeStep();

  // Accumulated game time that a single frame can turn into fixed steps at most.
  static constexpr float kMaximumCatchUp = 1.0f / 3.0f;
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
};

}  // namespace engine
