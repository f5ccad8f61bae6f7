/*
 * Leads from the title to the game screen: a press on play starts the hide animation and the fade
 * to black, and the end of that fade closes this screen with true, which opens the next one. The
 * sound icon works independently of this.
 */
#include "casino/videopoker/title_screen.h"

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/constants.h"
#include "casino/videopoker/game_screen.h"
#include "casino/videopoker/player_data.h"
#include "casino/videopoker/player_pref_helper.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/screen_manager.h"
#include "casino/videopoker/sound_icon.h"

namespace Game::Scripts::UI::Screens {

void TitleScreen::OnLoaded() {
  BaseScreen::OnLoaded();
  if (ScreenManager* manager = ScreenManager::Instance()) manager->FadeOut(nullptr);
  if (const engine::Ref<engine::SceneObject> play = Child("play_button")) {
    if (const engine::Ref<engine::Button> button = play->GetComponent<engine::Button>()) {
      button->onClick.AddListener(*button, Call(&TitleScreen::OnPlayPressed));
    }
  }
  soundIcon_ = Widgets::MakeSoundIcon(Child("Sound Icon"), Call(&TitleScreen::OnSoundIconPressed));
  debugText_ = GetElement<engine::Text>("debug_text");
  if (debugText_) debugText_->text.clear();
}

void TitleScreen::OnPlayPressed() {
  // The flag is not reset, so a second press during the fade cannot start another one.
  if (transitioning_) return;
  Registered<Helpers::PlayerPrefHelper>::Instance();
  Registered<PlayerData>::Instance();
  Audio::AudioManager::Play(Constants::GameSounds::HOLD_BUTTON);
  if (ScreenAnimator()) ScreenAnimator()->Play("hide");
  transitioning_ = true;
  if (ScreenManager* manager = ScreenManager::Instance()) {
    // The completion runs later, when the screen may be gone; the weak pointer neither keeps it
    // alive nor lets a dead one be closed.
    manager->FadeIn([screen = std::weak_ptr<BaseScreen>(shared_from_this())] {
      if (const auto alive = screen.lock()) alive->Close(true);
    });
  }
}

void TitleScreen::Close(std::any modalResult) {
  // The pointer form of any_cast gives null for an empty value or another type, so an int 1 is
  // refused as well as false. It points into modalResult and must be read before the move below.
  const bool* confirmed = std::any_cast<bool>(&modalResult);
  if (!confirmed || !*confirmed) return;
  BaseScreen::Close(std::move(modalResult));
  if (ScreenManager* manager = ScreenManager::Instance()) manager->Open<GameScreen>();
}

void TitleScreen::OnSoundIconPressed() {
  if (!soundIcon_) return;
  Widgets::FlipSoundChoice(*soundIcon_);
  Audio::AudioManager::Play(Constants::GameSounds::POKER_CHIP_1);
}

}  // namespace Game::Scripts::UI::Screens
