#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/text/text_anchor.h"

namespace engine {

// How an immediate-mode control looks in its usual state: its background texture (by name) and
// its text colour.
struct GuiStyleState {
  std::string background;
  Color textColor = Color::White();
};

// The look of one kind of immediate-mode control. Controls take a style by value at each call,
// so a caller may change a copy ("a label at size 18, centred") without touching the skin.
struct GuiStyle {
  std::string name;
  GuiStyleState normal;
  int fontSize = 0;  // 0: the font's own size
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
};

}  // namespace engine
