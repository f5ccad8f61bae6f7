#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/gui_skin.h"

namespace engine {

// The immediate-mode GUI's controls, drawn from inside OnGUI (see IGuiHandler); called anywhere
// else they throw std::logic_error. Rectangles are in screen pixels from the top-left corner, y
// growing downward, inside the innermost open area, scroll view or window. Controls answer the
// engine's pointer and its primary mouse button: the first control drawn under a press takes
// it, and a button, toggle or toolbar cell answers once, in the pass where the button is released
// over it. Every call is recorded for the GUI driver (GuiRecord).
class Gui {
 public:
  // The skin that controls take their styles from; the default skin at the start of each OnGUI.
  static GuiSkin& skin();
  // None goes back to the default skin.
  static void SetSkin(std::shared_ptr<GuiSkin> skin);

  // Places what follows inside `rect` until EndArea, drawn in `style` when one is given.
  static void BeginArea(const Rect& rect);
  static void BeginArea(const Rect& rect, const GuiStyle& style);
  static void EndArea();

  static void Box(const Rect& rect, std::string_view text, const GuiStyle& style = skin().box);
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = skin().label);
  static void DrawTexture(const Rect& rect, std::string_view textureName);
  // True once, when pressed.
  static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = skin().button);
  // The new state: a press turns it over.
  static bool Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style = skin().toggle);
  // The value the pointer drags it to, between the two ends (either may be the larger), which
  // must be finite; with an end that is not, the value is answered as given.
  static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue,
                                const GuiStyle& style = skin().horizontalSlider);
  static std::string TextField(const Rect& rect, std::string_view text, const GuiStyle& style = skin().textField);
  // Cells of equal width side by side; the index of the selected one, which a press changes.
  static int Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts,
                     const GuiStyle& style = skin().button);

  // Shows `viewRect` (placed from the scroll position) through the window `position` until
  // EndScrollView; what falls outside cannot be pressed. Answers the scroll position, kept within
  // how far the view reaches past the window.
  static Vector2 BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect);
  static void EndScrollView();

  // A window with its title; `content` draws inside it, placed from its corner, and gets `id`.
  // Answers the window's rectangle.
  static Rect Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title,
                     const GuiStyle& style = skin().window);
};

}  // namespace engine
