/*
 * Announces a new game through a global event and relays that event to scene bindings:
 * NewGameButton::OnClick raises startNewGame, and an enabled NewGameListener answers by invoking
 * its onNewGame. Handlers are added in OnEnable and removed in OnDisable.
 */
#include "game/menus/new_game_button.h"

#include "engine/core/find.h"
#include "engine/ui/button.h"
#include "foundation/events/game_events.h"
#include "game/menus/main_menu.h"

using SolvaneGames::Events::GameEvents;

void NewGameButton::OnEnable() {
  if (!autoRegisterClick) return;
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &NewGameButton::OnClick);
  }
}

void NewGameButton::OnDisable() {
  // Removes without testing autoRegisterClick, so a handler added earlier goes even if the flag
  // was cleared since.
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.RemoveListener(*this, &NewGameButton::OnClick);
  }
}

void NewGameButton::OnClick() {
  if (const engine::Ref<MainMenu> menu = engine::FindObjectOfType<MainMenu>()) menu->HideMainMenu();
  GameEvents::Gameplay::startNewGame.Raise();
  onClick.Invoke();
}

void NewGameListener::OnEnable() { GameEvents::Gameplay::startNewGame.Add(*this, &NewGameListener::StartNewGame); }

void NewGameListener::OnDisable() { GameEvents::Gameplay::startNewGame.Remove(*this, &NewGameListener::StartNewGame); }
