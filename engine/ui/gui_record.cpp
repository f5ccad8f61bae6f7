/*
 * Maps a control kind to lowercase words fit for messages. The views point at string literals, so
 * a caller may keep them.
 */
#include "engine/ui/gui_record.h"

namespace engine {

std::string_view ToString(GuiControlKind kind) {
  switch (kind) {
    case GuiControlKind::Area:
      return "area";
    case GuiControlKind::Box:
      return "box";
    case GuiControlKind::Label:
      return "label";
    case GuiControlKind::Button:
      return "button";
    case GuiControlKind::Toggle:
      return "toggle";
    case GuiControlKind::HorizontalSlider:
      return "horizontal slider";
    case GuiControlKind::TextField:
      return "text field";
    case GuiControlKind::ToolbarButton:
      return "toolbar button";
    case GuiControlKind::ScrollView:
      return "scroll view";
    case GuiControlKind::Window:
      return "window";
    case GuiControlKind::Texture:
      return "texture";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "control";
}

}  // namespace engine
