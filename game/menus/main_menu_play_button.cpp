/*
 * Fetches its components once in Awake, so a click acts only on those present by then.
 */
#include "game/menus/main_menu_play_button.h"

void MainMenuPlayButton::Awake() {
  button_ = GetComponent<engine::Button>();
  sound_ = GetComponent<engine::AudioSource>();
  animator_ = GetComponent<engine::Animator>();
}

void MainMenuPlayButton::OnButtonDown() {
  if (sound_) sound_->Play();
  if (animator_) animator_->SetEnabled(true);
}
