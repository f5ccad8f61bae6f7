#pragma once

#include "engine/core/static_reset.h"

namespace engine {

// Values for Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

// The headless screen: 1920 × 1080 at 60 Hz unless tests or the game executable change it;
// back to that with each runtime.
class Screen {
 public:
  static int width() { return resolution_.get().width; }
  static int height() { return resolution_.get().height; }
  static Resolution currentResolution() { return resolution_; }
  // Sizes below 1 pixel become 1.
  static void SetResolution(int width, int height, int refreshRate = 60);

  static inline Resettable<int> sleepTimeout{SleepTimeout::SystemSetting};
  static inline Resettable<bool> fullScreen{true};
  static inline Resettable<float> dpi{96.0f};

 private:
  static inline Resettable<Resolution> resolution_{Resolution{1920, 1080, 60}};
};

}  // namespace engine
