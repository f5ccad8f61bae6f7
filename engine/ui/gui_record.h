#pragma once

#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/ui/gui_style.h"

namespace engine {

enum class GuiControlKind {
  Area,
  Box,
  Label,
  Button,
  Toggle,
  HorizontalSlider,
  TextField,
  ToolbarButton,
  ScrollView,
  Window,
  Texture
};

std::string_view ToString(GuiControlKind kind);

// One thing an immediate-mode pass drew, in drawing order. The rectangle is on the screen, in
// pixels from its top-left corner, y growing downward (areas, scroll views and windows already
// added in). The text is the caption (a window's title, a texture's name, a text field's text);
// the value is what the control answered: 1 for a button that was pressed, a toggle's state, a
// slider's value, 1 for the selected cell of a toolbar, a window's id, a scroll view's vertical
// scroll position, else 0.
struct GuiRecord {
  GuiControlKind kind = GuiControlKind::Label;
  Rect rect;
  std::string text;
  float value = 0.0f;
  GuiStyle style;
};

}  // namespace engine
