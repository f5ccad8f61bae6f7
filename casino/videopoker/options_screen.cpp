/*
 * Wires the close button of the options pop-up, if the template has one, and triggers the show
 * animation. Closing triggers the hide, plays the button sound and leaves 0.5 s before the screen
 * goes.
 */
#include "casino/videopoker/options_screen.h"

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/constants.h"
#include "engine/ui/button.h"

namespace Game::Scripts::UI::Screens {

void OptionsScreen::OnLoaded() {
  BaseScreen::OnLoaded();
  if (const engine::Ref<engine::Button> close = GetElement<engine::Button>("Close Button")) {
    close->onClick.AddListener(*close, Call(&OptionsScreen::CloseScreen));
  }
  SetTrigger("DoShow");
}

void OptionsScreen::CloseScreen() {
  SetTrigger("DoHide");
  Audio::AudioManager::Play(Constants::GameSounds::HOLD_BUTTON);
  CloseLater(0.5f);
}

}  // namespace Game::Scripts::UI::Screens
