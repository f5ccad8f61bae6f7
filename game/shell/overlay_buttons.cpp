/*
 * Opens and closes the ad and privacy overlays, mostly by raising UI events that others act on.
 * The two back buttons close through a routine that first lets the click sound finish.
 * UserPrivacyPolicyButton works apart from these: it polls a list of canvases and shows its button
 * only while one of them is enabled.
 */
#include "game/shell/overlay_buttons.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "foundation/events/game_events.h"
#include "game/gameplay/game_state_setter.h"
#include "game/managers/ui_manager.h"

using SolvaneGames::Events::GameEvents;
using SolvaneGames::Managers::UIManager;

// A missing source counts as ended, so a button without sound closes without waiting.
bool SoundEnded(const engine::Ref<engine::AudioSource>& source) { return !source || !source->isPlaying(); }

void AdCanvasButton::OnEnable() {
  const engine::Ref<GameStateSetter> setter = GetComponentInChildren<GameStateSetter>(true);
  if (!setter) return;
  const GameState state = UIManager::currentGameState;
  // Decided only at the moment of enabling; a later change of game state does not switch the
  // setter until the next enable.
  setter->SetEnabled(state == GameState::RUNNING || state == GameState::RUNNING_WITH_CURSOR ||
                     state == GameState::UIACTIVE || state == GameState::GAMEOVER);
}

void AdCanvasButton::OnButtonDown() { GameEvents::UI::spawnAdCanvas.Raise(); }

void AdCanvasButton::OnBackButtonDown() { StartRoutine(CloseAfterSound()); }

engine::Routine AdCanvasButton::CloseAfterSound() {
  while (!SoundEnded(buttonAudio)) co_await engine::NextFrame();
  GameEvents::UI::despawnAdCanvas.Raise();
}

void PrivacyPolicyButton::Awake() { uiManager = engine::FindObjectOfType<UIManager>(); }

void PrivacyPolicyButton::OnButtonClicked() {
  // A prefab takes precedence over the event, and only the event path needs the UI manager.
  if (guiPrefab) {
    guiInstance = engine::Instantiate(guiPrefab);
  } else if (uiManager) {
    GameEvents::UI::spawnPrivacyPolicy.Raise();
  }
}

void PrivacyPolicyButton::OnBackButtonClicked() {
  // Started before the routine, which would otherwise find the source silent and close at once. A
  // sound already playing is not restarted.
  if (buttonAudio && !buttonAudio->isPlaying()) buttonAudio->Play();
  StartRoutine(CloseAfterSound());
}

engine::Routine PrivacyPolicyButton::CloseAfterSound() {
  while (!SoundEnded(buttonAudio)) co_await engine::NextFrame();
  GameEvents::UI::despawnPrivacyPolicy.Raise();
}

void UserPrivacyPolicyButton::Awake() {
  button_ = GetComponent<engine::Button>();
  graphic_ = GetComponent<engine::Graphic>();
}

void UserPrivacyPolicyButton::OnEnable() { watching_ = StartRoutine(WatchCanvases()); }

// Stopping the kept routine means that enabling again leaves one watcher running, not two.
void UserPrivacyPolicyButton::OnDisable() { StopRoutine(watching_); }

engine::Routine UserPrivacyPolicyButton::WatchCanvases() {
  while (sceneObject().activeInHierarchy()) {
    // Empty entries are skipped, and an empty list counts as not shown, which disables the button.
    const bool shown = std::any_of(canvases.begin(), canvases.end(), [](const engine::Ref<engine::Canvas>& canvas) {
      return canvas && canvas->enabled();
    });
    if (button_) {
      // Only components are switched, not the object, so this loop goes on and can show the button
      // again.
      button_->SetEnabled(shown);
      if (graphic_) graphic_->SetEnabled(button_->enabled());
      if (buttonText) buttonText->SetEnabled(button_->enabled());
    }
    // A canvas change can take up to `canvasPollRate` seconds of real time to reach the button.
    co_await engine::RealSeconds(canvasPollRate);
  }
}
