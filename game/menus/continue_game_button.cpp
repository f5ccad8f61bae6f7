/*
 * Polls the ContinueGame each frame for the button's usability and the settings for the price; a
 * click only sets `isContinuing`, while the reload is raised by ContinueGame::OnContinueGame.
 */
#include "game/menus/continue_game_button.h"

#include "engine/core/find.h"
#include "engine/text/number_format.h"
#include "game/menus/continue_game.h"
#include "game/settings/game_settings.h"

void ContinueGameButton::Awake() {
  button = GetComponent<engine::Button>();
  if (button) button->onClick.AddListener(*this, &ContinueGameButton::OnButtonClick);
}

void ContinueGameButton::OnEnable() { continueGame = engine::FindObjectOfType<ContinueGame>(); }

void ContinueGameButton::Update() {
  if (!continueGame) return;
  // With maxContinues at -1 the button stays usable even at 0 continues; with 3 it needs at least
  // 1 left.
  if (button) button->SetInteractable(continueGame->maxContinues < 0 || continueGame->continues > 0);
  if (!continuesValue) return;
  const std::string price = engine::ToText(SolvaneGames::Settings::GameSettings::Core::continueGamePrice.get(), "N0");
  if (continuesValue->text != price) continuesValue->text = price;
}

void ContinueGameButton::OnButtonClick() { SetValues(); }

void ContinueGameButton::SetValues() {
  // Searches again, since the offer may have appeared after OnEnable.
  if (!continueGame) continueGame = engine::FindObjectOfType<ContinueGame>();
  if (continueGame) continueGame->isContinuing = true;
}
