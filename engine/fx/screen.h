#pragma once

#include "engine/core/screen_resolution.h"
#include "engine/core/static_reset.h"

namespace engine {

// Values for Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The headless screen: 1920 × 1080 at 60 Hz unless tests or the game executable change it;
// back to that with each runtime. Its size is the one screen size, so setting it also moves
// the main display and the UI's screen.
class Screen {
 public:
  static int width() { return ScreenResolution::current().width; }
  static int height() { return ScreenResolution::current().height; }
  static Resolution currentResolution() { return ScreenResolution::current(); }
  // Sizes below 1 pixel become 1.
  static void SetResolution(int width, int height, int refreshRate = 60) {
    ScreenResolution::Set({width, height, refreshRate});
  }

  static inline Resettable<int> sleepTimeout{SleepTimeout::SystemSetting};
  static inline Resettable<bool> fullScreen{true};
  static inline Resettable<float> dpi{96.0f};
};

}  // namespace engine
