/*
 * Holds the state behind the immediate-mode controls for one frame's pass. The first Run of a
 * frame opens the pass: it drops the old records, activates the queued requests and samples the
 * pointer once, so that all handlers see the same input. Controls then add records, claim the
 * mouse press and take requests. OnEndOfFrame carries the press over to later frames and closes
 * the pass, leaving its records readable.
 */
#include "engine/ui/gui_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/screen_resolution.h"
#include "engine/input/input_module.h"
#include "engine/ui/gui_handler.h"

namespace engine {
namespace {

// Rectangles that don't meet give an empty one, not one of negative size: spans 0 to 10 and 20 to
// 30 yield 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  return Rect::MinMax(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                      std::max(yMin, std::min(a.YMax(), b.YMax())));
}

}  // namespace

bool Accepts(GuiRequest::Action action, GuiControlKind kind) {
  switch (action) {
    case GuiRequest::Action::Press:
      return kind == GuiControlKind::Button || kind == GuiControlKind::Toggle || kind == GuiControlKind::ToolbarButton;
    case GuiRequest::Action::SetValue:
      return kind == GuiControlKind::Toggle || kind == GuiControlKind::HorizontalSlider;
    case GuiRequest::Action::SetText:
      return kind == GuiControlKind::TextField;
  }
  return false;
}

bool Answers(const GuiRequest& request, std::size_t order, const GuiRecord& drawn) {
  if (!Accepts(request.action, drawn.kind) || (request.kind && *request.kind != drawn.kind)) return false;
  return request.order ? *request.order == order : request.text == drawn.text;
}

GuiModule& GuiModule::Current() { return Runtime::Current().Module<GuiModule>(); }

void GuiModule::Run(IGuiHandler& handler) {
  if (!passOpen_) BeginPass();
  // A destructor does the closing so that a handler that throws can't leave its groups open for
  // the next one.
  struct Close {
    GuiModule& gui;
    ~Close() {
      gui.inHandler_ = false;
      gui.groups_.clear();
    }
  } close{*this};
  inHandler_ = true;
  skin_.reset();
  handler.OnGUI();
  if (!groups_.empty()) {
    throw std::logic_error(fmt::format("OnGUI left {} of its areas, scroll views and windows open", groups_.size()));
  }
}

void GuiModule::RequirePass() const {
  if (!inHandler_) throw std::logic_error("GUI controls can only be drawn inside OnGUI");
}

std::size_t GuiModule::Add(GuiControlKind kind, const Rect& rect, std::string text, const GuiStyle& style) {
  Rect onScreen = rect;
  Rect visible = rect;
  if (!groups_.empty()) {
    // Group origins are already on the screen, so the innermost one is enough; adding the outer
    // ones as well would shift the control twice.
    onScreen.x += groups_.back().origin.x;
    onScreen.y += groups_.back().origin.y;
    visible = Intersection(onScreen, groups_.back().visible);
  }
  const std::size_t order = records_.size();
  records_.push_back({kind, onScreen, std::move(text), 0.0f, style});
  reach_.push_back({visible.Contains(pointer_.position), visible.Contains(pointer_.upPosition)});
  // The first control under a press takes it, as drawn; labels and boxes let it through.
  const bool takesPresses = Accepts(GuiRequest::Action::Press, kind) || Accepts(GuiRequest::Action::SetValue, kind) ||
                            Accepts(GuiRequest::Action::SetText, kind);
  if (pointer_.down && !grabbed_ && takesPresses && reach_.back().atPointer) grabbed_ = Grab{order, kind};
  return order;
}

// A control is known only by its order, so the kind is compared too: a hold must not pass to a
// different kind drawn at the same place.
bool GuiModule::IsCurrent(std::size_t order) const {
  const std::optional<Grab>& grab = current();
  return grab && grab->order == order && grab->kind == records_[order].kind;
}

const std::optional<GuiModule::Grab>& GuiModule::current() const { return pointer_.down ? grabbed_ : held_; }

// A press in frame 1 and a release in frame 5 are matched through held_; both within one frame,
// with the button up at its end, through grabbed_.
bool GuiModule::Clicked(std::size_t order) const {
  if (!pointer_.up || !reach_[order].atRelease) return false;
  // A release that comes with a press in one frame ends the earlier press when the button is
  // down again at the frame's end, else the press of this frame.
  const std::optional<Grab>& released = pointer_.down && !pointer_.held ? grabbed_ : held_;
  return released && released->order == order && released->kind == records_[order].kind;
}

bool GuiModule::Holds(std::size_t order) const { return (pointer_.held || pointer_.down) && IsCurrent(order); }

void GuiModule::BeginGroup(GuiControlKind kind, const Rect& visible, Vector2 origin) {
  groups_.push_back({kind, groups_.empty() ? visible : Intersection(visible, groups_.back().visible), origin});
}

void GuiModule::EndGroup(GuiControlKind kind) {
  if (groups_.empty() || groups_.back().kind != kind) {
    throw std::logic_error(fmt::format("GUI: closing a {} that is not the innermost one open", ToString(kind)));
  }
  groups_.pop_back();
}

std::optional<GuiRequest> GuiModule::Take(std::size_t order, GuiRequest::Action action) {
  const GuiRecord& drawn = records_[order];
  const auto found = std::find_if(active_.begin(), active_.end(), [&](const GuiRequest& request) {
    return request.action == action && Answers(request, order, drawn);
  });
  if (found == active_.end()) return std::nullopt;
  GuiRequest request = std::move(*found);
  active_.erase(found);
  return request;
}

void GuiModule::BeginPass() {
  passOpen_ = true;
  records_.clear();
  reach_.clear();
  // Requests queued during this pass wait in pending_ for the next one. The clear is needed
  // because a moved-from vector has no guaranteed contents.
  active_ = std::move(pending_);
  pending_.clear();
  pointer_ = ReadPointer();
}

GuiModule::PointerFrame GuiModule::ReadPointer() {
  const InputState& input = InputModule::Current().state();
  // GUI rectangles count from the top of the screen, the pointer from its bottom.
  const auto height = static_cast<float>(ScreenResolution::current().height);
  // On a screen 600 high, a pointer at y 100 becomes 500.
  const auto onGui = [&](Vector2 point) { return Vector2(point.x, height - point.y); };
  return {onGui(input.pointerPosition()), onGui(input.mouseButtonUpPosition(0)), input.GetMouseButtonDown(0),
          input.GetMouseButtonUp(0), input.GetMouseButton(0)};
}

void GuiModule::OnEndOfFrame() {
  // When no OnGUI ran this frame the pointer is still read, so that a release ends the hold.
  if (!passOpen_) {
    records_.clear();
    reach_.clear();
    pointer_ = ReadPointer();
  }
  // held_ changes only here, since Clicked needs the old holder while the release is being
  // answered. A press still down replaces it, with none if no control took it.
  if (pointer_.down) {
    held_ = pointer_.held ? grabbed_ : std::nullopt;
  } else if (pointer_.up) {
    held_.reset();
  }
  grabbed_.reset();
  // Requests that no control took in this frame are dropped, not carried over.
  active_.clear();
  passOpen_ = false;
}

}  // namespace engine
