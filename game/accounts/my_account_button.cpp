/*
 * A click is passed on through the component's own events, to which Awake adds the handlers that
 * raise the account screen or hide the panel. Other code can therefore listen to the same events
 * or invoke them.
 */
#include "game/accounts/my_account_button.h"

#include "engine/core/find.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/ui_helpers.h"

void MyAccountButton::Awake() {
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  userManager = engine::FindObjectOfType<UserManager>();
  // When this is off, the click has to be bound elsewhere; the two event handlers below are added
  // either way.
  if (autoListenForClick) {
    button = GetComponent<engine::Button>();
    if (button) {
      button->onClick.AddListener(*this,
                                  isBackButton ? &MyAccountButton::OnBackButtonClick : &MyAccountButton::OnButtonClick);
    }
  }
  EventOnAccountButtonClick.AddListener(*this, &MyAccountButton::RaiseShowAccountScreen);
  EventOnBackButtonClick.AddListener(*this, &MyAccountButton::HideAccountPanel);
}

void MyAccountButton::OnButtonClick() {
  // Held for this one click: a manager that comes later (after a logout) is the one that answers.
  const engine::Ref<UserManager> manager = userManager;
  // Registration must surround the Invoke: the manager has to be listening when the event fires,
  // and is taken off afterwards so that handlers do not pile up from click to click.
  if (manager) manager->RegisterForMyAccountScreenEvent(*this);
  EventOnAccountButtonClick.Invoke();
  if (manager) manager->UnregisterForMyAccountScreenEvent(*this);
}

void MyAccountButton::OnBackButtonClick() { EventOnBackButtonClick.Invoke(); }

void MyAccountButton::RaiseShowAccountScreen() { SolvaneGames::Events::GameEvents::UI::showAccountScreen.Raise(); }

void MyAccountButton::HideAccountPanel() {
  if (userManager) SetShown(userManager->accountPanel, false);
}
