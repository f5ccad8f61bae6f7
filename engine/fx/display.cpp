#include "engine/fx/display.h"

#include <algorithm>

namespace engine {

Resettable<std::vector<Display>> Display::displays_{Display::Connected(1)};

std::vector<Display> Display::Connected(int count) {
  std::vector<Display> displays{Display(true)};
  displays.resize(static_cast<std::size_t>(std::max(count, 1)), Display(false));
  return displays;
}

void Display::SetConnectedCount(int count) { displays_ = Connected(count); }

}  // namespace engine
