/*
 * Connects a button's click to quitting the application.
 */
#include "foundation/ui/quit_game_button.h"

#include "engine/core/application.h"

namespace KORVEX {

void QuitGameButton::Awake() {
  button = GetComponent<engine::Button>();
  // Read once here, so changing `useOnClickEvent` later has no effect.
  if (useOnClickEvent && button) button->onClick.AddListener(*this, &QuitGameButton::OnButtonClick);
}

void QuitGameButton::OnButtonClick() { engine::Application::Quit(); }

}  // namespace KORVEX
