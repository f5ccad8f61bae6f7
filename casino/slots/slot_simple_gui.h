#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/gui_handler.h"
#include "engine/ui/gui_skin.h"

class Slot;

// A screen panel for trying one machine, on the machine's object: spin or stop, spin and wait for
// a result, supply a fixed result, step the lines and the bet, get credits, and a window with the
// pay table. For test scenes only.
class SlotSimpleGUI : public engine::Behaviour, public engine::IGuiHandler {
  ENGINE_COMPONENT(SlotSimpleGUI)

 public:
  std::shared_ptr<engine::GuiSkin> skin;
  // The machine on the same object, taken at creation.
  engine::Ref<Slot> slot;
  // The pay window is open.
  bool togglePays = false;

  void Awake() override;
  void OnGUI() override;

 private:
  void DrawBetAndLines();
  void DrawPays() const;
};
