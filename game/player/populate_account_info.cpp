/*
 * Shows the signed-in account in the account panel's input fields and locks those fields when it
 * is the guest's. Awake publishes the component as the current instance and looks up the user
 * manager, which holds the fields; Populate then reads the local user and pushes its values into
 * them. Nothing is cached between calls, so a changed account shows only after another Populate.
 */
#include "game/player/populate_account_info.h"

#include <memory>

#include "backend/drennic_manager.h"
#include "backend/json/backend_json_extensions.h"
#include "backend/records/user.h"
#include "engine/core/find.h"
#include "game/managers/user_manager.h"
#include "game/ui_helpers.h"

namespace {

// A field that is not set in the scene is skipped, so a panel may lack some of them.
void Fill(const engine::Ref<engine::RichTextInputField>& field, const std::string& text) {
  if (field) field->SetText(text);
}

void SetUsable(const engine::Ref<engine::RichTextInputField>& field, bool usable) {
  if (field) field->SetInteractable(usable);
}

}  // namespace

void PopulateAccountInfo::Awake() {
  instance_ = engine::Ref<PopulateAccountInfo>(this);
  userManager = engine::FindObjectOfType<UserManager>();
}

void PopulateAccountInfo::Populate() {
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  if (!userManager || !user) return;
  UserManager& manager = *userManager;
  Fill(manager.AccountUsername, user->userName);
  SetLabel(manager.AccountPasswordInfo, Localized("hint_passwordNormal"));
  const Drennic::JsonValue* screenName = Drennic::FindValue(user->customData, "screenName");
  // A missing or JSON null screen name falls back to the user name.
  Fill(manager.AccountScreenname, screenName && !screenName->IsNull() ? Drennic::TextOf(*screenName) : user->userName);
  Fill(manager.AccountEmail, user->email.value_or(std::string()));

  // The guest's account is shared: it is shown, never changed from here.
  const bool usable = !manager.IsGuestName(user->userName);
  for (const auto* field : {&manager.AccountUsername, &manager.AccountScreenname, &manager.AccountPassword,
                            &manager.AccountPasswordConfirm, &manager.AccountEmail}) {
    SetUsable(*field, usable);
  }
  if (updateAccountButton) updateAccountButton->SetInteractable(usable);
}
