/*
 * Builds the list of outputs and answers their sizes, telling the main display from the others by
 * its address in that list, so a copy of it would report the fixed extra size.
 */
#include "engine/fx/display.h"

#include <algorithm>

#include "engine/fx/screen.h"

namespace engine {

Resettable<std::vector<Display>> Display::displays_{Display::Connected(1)};

int Display::systemWidth() const { return isMain() ? Screen::width() : kExtraWidth; }

int Display::systemHeight() const { return isMain() ? Screen::height() : kExtraHeight; }

std::vector<Display> Display::Connected(int count) {
  std::vector<Display> displays{Display(true)};
  displays.resize(static_cast<std::size_t>(std::max(count, 1)), Display(false));
  return displays;
}

// Rebuilds the whole list, so extra displays activated earlier are inactive again.
void Display::SetConnectedCount(int count) { displays_ = Connected(count); }

}  // namespace engine
