/*
 * The click starts the sound and hands the closing to a routine, which can wait across frames
 * without blocking the game.
 */
#include "game/menus/main_menu_continue_button.h"

#include "engine/core/object.h"

void MainMenuContinueButton::OnButtonClick() {
  if (buttonActiveSound) buttonActiveSound->Play();
  StartRoutine(CloseMenu());
}

engine::Routine MainMenuContinueButton::CloseMenu() {
  if (mainMenuCanvas) mainMenuCanvas->SetEnabled(false);
  if (mainMenuCanvasCanvas) mainMenuCanvasCanvas->SetEnabled(false);
  while (buttonActiveSound && buttonActiveSound->isPlaying()) co_await engine::NextFrame();
  // Tested again because the canvas may have gone during the wait.
  if (mainMenuCanvasCanvas) engine::Destroy(mainMenuCanvasCanvas->sceneObject());
}
