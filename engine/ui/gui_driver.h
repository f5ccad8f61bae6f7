#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/gui_record.h"

namespace engine {

// Drives the current Runtime's immediate-mode GUI from tests: it reads what the latest frame's
// pass drew and asks the next pass to press a control or to give one a value, as a player
// would. A control is named by its text or by its order in the pass (its index among all the
// pass's records). Each request holds for the next pass only, where the control answers it
// once; one naming a control that the latest pass did not draw is refused (false) and nothing
// is queued.
class GuiDriver {
 public:
  // What the latest frame's pass drew, in drawing order; empty when no OnGUI ran in it.
  static const std::vector<GuiRecord>& records();
  // The first record with this text; null when there is none.
  static const GuiRecord* Find(std::string_view text);

  // Presses the first button, toggle or toolbar cell with this text, or the one at this order.
  static bool Press(std::string_view text);
  static bool PressAt(std::size_t order);
  // Turns the first toggle with this text on or off.
  static bool SetToggle(std::string_view text, bool on);
  // Moves the slider, or sets the toggle (non-zero is on), at this order.
  static bool SetValue(std::size_t order, float value);
  // Gives the text field at this order a new text.
  static bool SetText(std::size_t order, std::string text);
};

}  // namespace engine
