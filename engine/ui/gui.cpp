/*
 * Implements the immediate-mode controls on top of the current GuiModule. A control first adds its
 * record, which gives its order in the pass, then uses that order to ask about the pointer and the
 * driver's requests, and writes its outcome back into the record. No control keeps state of its
 * own: the caller passes the present value in and stores the answer. Areas, scroll views and
 * windows push a group that places and clips what follows, so they must nest.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar_math.h"
#include "engine/ui/gui_module.h"

namespace engine {
namespace {

GuiModule& Pass() {
  GuiModule& gui = GuiModule::Current();
  gui.RequirePass();
  return gui;
}

// A control that answers presses: the pointer's click or the driver's press.
bool Pressed(GuiModule& gui, std::size_t order) {
  // Taken before the click is tested: behind a short-circuiting || a simultaneous click would
  // leave the request for a later control with the same text.
  const bool requested = gui.Take(order, GuiRequest::Action::Press).has_value();
  return gui.Clicked(order) || requested;
}

void Draw(GuiControlKind kind, const Rect& rect, std::string_view text, const GuiStyle& style) {
  Pass().Add(kind, rect, std::string(text), style);
}

}  // namespace

GuiSkin& Gui::skin() { return GuiModule::Current().skin(); }

void Gui::SetSkin(std::shared_ptr<GuiSkin> skin) { Pass().SetSkin(std::move(skin)); }

void Gui::BeginArea(const Rect& rect) { BeginArea(rect, GuiStyle{}); }

void Gui::BeginArea(const Rect& rect, const GuiStyle& style) {
  GuiModule& gui = Pass();
  // The record's rectangle is already in screen pixels, as BeginGroup needs. With the area's
  // corner at (10, 20), a label at (5, 5) lands at (15, 25).
  const Rect onScreen = gui.record(gui.Add(GuiControlKind::Area, rect, {}, style)).rect;
  gui.BeginGroup(GuiControlKind::Area, onScreen, onScreen.Position());
}

void Gui::EndArea() { Pass().EndGroup(GuiControlKind::Area); }

void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Draw(GuiControlKind::Box, rect, text, style);
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Draw(GuiControlKind::Label, rect, text, style);
}

void Gui::DrawTexture(const Rect& rect, std::string_view textureName) {
  Draw(GuiControlKind::Texture, rect, textureName, GuiStyle{});
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiModule& gui = Pass();
  const std::size_t order = gui.Add(GuiControlKind::Button, rect, std::string(text), style);
  const bool pressed = Pressed(gui, order);
  gui.record(order).value = pressed ? 1.0f : 0.0f;
  return pressed;
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
  GuiModule& gui = Pass();
  const std::size_t order = gui.Add(GuiControlKind::Toggle, rect, std::string(text), style);
  bool on = Pressed(gui, order) ? !value : value;
  // A driver's value outranks a press in the same pass, since it names the final state instead of
  // flipping the old one.
  if (const auto set = gui.Take(order, GuiRequest::Action::SetValue)) on = set->value != 0.0f;
  gui.record(order).value = on ? 1.0f : 0.0f;
  return on;
}

float Gui::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue, const GuiStyle& style) {
  GuiModule& gui = Pass();
  const std::size_t order = gui.Add(GuiControlKind::HorizontalSlider, rect, {}, style);
  const std::optional<GuiRequest> set = gui.Take(order, GuiRequest::Action::SetValue);
  float result = value;
  if (std::isfinite(leftValue) && std::isfinite(rightValue)) {
    const Rect& onScreen = gui.record(order).rect;
    if (gui.Holds(order) && onScreen.width > 0.0f) {
      // With ends 0 and 10 on a slider at x 100, 200 wide, a pointer at 150 gives 0.25 and so 2.5.
      // Past the slider's edges the value overshoots until the clamp below.
      result = LerpUnclamped(leftValue, rightValue, (gui.pointer().x - onScreen.x) / onScreen.width);
    }
    if (set) result = set->value;
    // Clamp gets the ends in ascending order, so a slider from 10 down to 0 works; NaN falls back
    // to the left end.
    result = std::isnan(result) ? leftValue
                                : Clamp(result, std::min(leftValue, rightValue), std::max(leftValue, rightValue));
  }
  gui.record(order).value = result;
  return result;
}

std::string Gui::TextField(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiModule& gui = Pass();
  const std::size_t order = gui.Add(GuiControlKind::TextField, rect, std::string(text), style);
  if (std::optional<GuiRequest> set = gui.Take(order, GuiRequest::Action::SetText)) {
    gui.record(order).text = std::move(set->newText);
  }
  return gui.record(order).text;
}

int Gui::Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts, const GuiStyle& style) {
  GuiModule& gui = Pass();
  // The minimum of 1 avoids dividing by zero when there are no cells; `selected` is then returned
  // as given.
  const float cellWidth = rect.width / static_cast<float>(std::max<std::size_t>(texts.size(), 1));
  std::size_t first = 0;
  int result = selected;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Rect cell{rect.x + cellWidth * static_cast<float>(i), rect.y, cellWidth, rect.height};
    const std::size_t order = gui.Add(GuiControlKind::ToolbarButton, cell, texts[i], style);
    if (i == 0) first = order;
    if (Pressed(gui, order)) result = static_cast<int>(i);
  }
  // Marked only once all cells have had their chance to change the result. Nothing else is added
  // in between, so cell i sits at first + i.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    gui.record(first + i).value = static_cast<int>(i) == result ? 1.0f : 0.0f;
  }
  return result;
}

Vector2 Gui::BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect) {
  GuiModule& gui = Pass();
  const std::size_t order = gui.Add(GuiControlKind::ScrollView, position, {}, skin().scrollView);
  // A view smaller than the window has a negative reach, which pins the scroll to 0. A view 500
  // high in a window 200 high reaches 300, so 350 becomes 300.
  const auto keep = [](float scroll, float reach) {
    return std::isnan(scroll) ? 0.0f : Clamp(scroll, 0.0f, std::max(reach, 0.0f));
  };
  const Vector2 scroll(keep(scrollPosition.x, viewRect.width - position.width),
                       keep(scrollPosition.y, viewRect.height - position.height));
  GuiRecord& drawn = gui.record(order);
  drawn.value = scroll.y;
  gui.BeginGroup(GuiControlKind::ScrollView, drawn.rect, drawn.rect.Position() + viewRect.Position() - scroll);
  return scroll;
}

void Gui::EndScrollView() { Pass().EndGroup(GuiControlKind::ScrollView); }

Rect Gui::Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title,
                 const GuiStyle& style) {
  GuiModule& gui = Pass();
  GuiRecord& drawn = gui.record(gui.Add(GuiControlKind::Window, rect, std::string(title), style));
  drawn.value = static_cast<float>(id);
  gui.BeginGroup(GuiControlKind::Window, drawn.rect, drawn.rect.Position());
  // `drawn` must not be used from here on: controls added by the content can reallocate the
  // records. If the content throws, Run clears the open group.
  if (content) content(id);
  gui.EndGroup(GuiControlKind::Window);
  return rect;
}

}  // namespace engine
