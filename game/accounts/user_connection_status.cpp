/*
 * Listens for failed logins on the UserManager in the scene and writes each error to a label.
 */
#include "game/accounts/user_connection_status.h"

#include "engine/core/find.h"
#include "game/managers/user_manager.h"
#include "game/ui_helpers.h"

// The manager found replaces one set beforehand; if none is found, Start subscribes to nothing.
void UserConnectionStatus::Awake() { userManager = engine::FindObjectOfType<UserManager>(); }

void UserConnectionStatus::Start() {
  if (!statusText) statusText = GetComponent<engine::RichTextLabel>();
  if (userManager) userManager->eventUserLoginFail.Add(*this, &UserConnectionStatus::OnEventUserLoginFail);
}

void UserConnectionStatus::OnEventUserLoginFail(const std::string& error) { SetLabel(statusText, error); }
