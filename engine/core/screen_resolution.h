#pragma once

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

// The one size of the main screen, in pixels. The camera's screen (engine/fx Screen), the main
// display and screen-space canvases (engine/ui UiScreen) all read it, so that camera pixels and
// UI units agree. Each Runtime starts with 1920 x 1080 at 60 Hz.
class ScreenResolution {
 public:
  static Resolution current();
  // Values below 1 become 1.
  static void Set(Resolution resolution);
};

}  // namespace engine
