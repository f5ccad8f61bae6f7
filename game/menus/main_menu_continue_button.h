#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"

// The continue button: a click plays its sound and hides the menu's two canvases at once, then
// removes the outer canvas's object as soon as the sound has ended (in the same frame when it
// already has).
class MainMenuContinueButton : public engine::Behaviour {
  ENGINE_COMPONENT(MainMenuContinueButton)

 public:
  engine::Ref<engine::AudioSource> buttonActiveSound;
  engine::Ref<engine::Canvas> mainMenuCanvasCanvas;
  engine::Ref<engine::Canvas> mainMenuCanvas;

  void OnButtonClick();

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnButtonClick", &MainMenuContinueButton::OnButtonClick);
  }
  engine::Routine CloseMenu();
};
