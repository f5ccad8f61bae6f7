/*
 * Turns test calls into requests that the next GUI pass answers. Each call builds a GuiRequest
 * naming a control by text or by order, and QueueIfDrawn checks it against the latest records
 * before queuing it. A request by text is matched afresh in the next pass, so the control may have
 * moved to another order by then.
 */
#include "engine/ui/gui_driver.h"

#include <algorithm>

#include "engine/ui/gui_module.h"

namespace engine {
namespace {

// Queues the request when the latest pass drew a control that answers it.
bool QueueIfDrawn(GuiRequest request) {
  GuiModule& gui = GuiModule::Current();
  const std::vector<GuiRecord>& drawn = gui.records();
  for (std::size_t order = 0; order < drawn.size(); ++order) {
    if (!Answers(request, order, drawn[order])) continue;
    // By order the next pass must draw the same kind of control there.
    if (request.order) request.kind = drawn[order].kind;
    gui.Queue(std::move(request));
    return true;
  }
  return false;
}

}  // namespace

const std::vector<GuiRecord>& GuiDriver::records() { return GuiModule::Current().records(); }

// The pointer leads into the module's own records, so it is good only until they next change.
const GuiRecord* GuiDriver::Find(std::string_view text) {
  const std::vector<GuiRecord>& drawn = records();
  const auto found =
      std::find_if(drawn.begin(), drawn.end(), [&](const GuiRecord& record) { return record.text == text; });
  return found == drawn.end() ? nullptr : &*found;
}

bool GuiDriver::Press(std::string_view text) {
  GuiRequest request;
  request.text = text;
  return QueueIfDrawn(std::move(request));
}

bool GuiDriver::PressAt(std::size_t order) {
  GuiRequest request;
  request.order = order;
  return QueueIfDrawn(std::move(request));
}

bool GuiDriver::SetToggle(std::string_view text, bool on) {
  GuiRequest request;
  request.action = GuiRequest::Action::SetValue;
  // Sliders accept SetValue too; the kind limits the match to toggles.
  request.kind = GuiControlKind::Toggle;
  request.text = text;
  request.value = on ? 1.0f : 0.0f;
  return QueueIfDrawn(std::move(request));
}

bool GuiDriver::SetValue(std::size_t order, float value) {
  GuiRequest request;
  // No kind is given here, so whatever was drawn at this order decides between slider and toggle.
  request.action = GuiRequest::Action::SetValue;
  request.order = order;
  request.value = value;
  return QueueIfDrawn(std::move(request));
}

bool GuiDriver::SetText(std::size_t order, std::string text) {
  GuiRequest request;
  request.action = GuiRequest::Action::SetText;
  request.order = order;
  request.newText = std::move(text);
  return QueueIfDrawn(std::move(request));
}

}  // namespace engine
