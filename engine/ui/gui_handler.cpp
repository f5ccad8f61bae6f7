/*
 * Runs a handler's OnGUI in the current GuiModule's pass, inside a game-code boundary.
 */
#include "engine/ui/gui_handler.h"

#include "engine/core/call_game_code.h"
#include "engine/ui/gui_module.h"

namespace engine {

void IGuiHandler::OnUiPass() {
  CallGameCode("OnGUI", dynamic_cast<const Object*>(this), [&] { GuiModule::Current().Run(*this); });
}

}  // namespace engine
