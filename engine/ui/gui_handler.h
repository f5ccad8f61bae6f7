#pragma once

#include "engine/ui/ui_module.h"

namespace engine {

// A component that draws immediate-mode GUI. It is a UI pass handler: its OnGUI runs once per
// frame in the UI pass, while it is enabled and its object active, in the order such handlers
// were enabled; all OnGUI calls of a frame make one pass of the GUI (see GuiModule). Inside
// OnGUI it draws with Gui's controls, starting each time from the default skin.
class IGuiHandler : public IUiPassHandler {
 public:
  virtual void OnGUI() = 0;
  void OnUiPass() final;

 protected:
  ~IGuiHandler() = default;
};

}  // namespace engine
