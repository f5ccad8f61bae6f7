/*
 * Runs the social panel: registering an account, listing leaderboard scores and posting the
 * player's balance as a score. Registration and score loading answer through callbacks that do
 * nothing once the panel is gone. Login and logout are handed to the login manager found in Awake,
 * and are ignored when there is none.
 */
#include "game/accounts/social_manager.h"

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/text/number_format.h"
#include "game/accounts/persistant_values.h"
#include "game/accounts/social_operations.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"

using SocialOperations::Clear;

void SocialManager::Awake() {
  _userManager = engine::FindObjectOfType<UserManager>();
  _playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
}

void SocialManager::UserRegister() {
  const std::string username = TextOf(registerUsername);
  const std::string password = TextOf(registerPassword);
  // All four fields must be filled before the passwords are compared, so an empty confirmation is
  // reported as missing rather than as a mismatch.
  if (username.empty() || password.empty() || TextOf(confirmPassword).empty() || TextOf(registerEmail).empty()) {
    SetLabel(registerError, "Enter your credentials");
    return;
  }
  if (password != TextOf(confirmPassword)) {
    SetLabel(registerError, "Your passwords do not match!");
    return;
  }
  auto account = std::make_shared<Drennic::User>();
  account->userName = username;
  account->password = password;
  account->email = TextOf(registerEmail);
  SetLabel(registerError, "Attempting to create new account...");
  // The name and password are captured as copies, because the fields may have changed by the time
  // the reply comes and are cleared below before the login form is filled from them.
  account->Update([self = engine::Ref(*this), username, password](bool success, const std::string& error) {
    if (!self) return;
    SetLabel(self->registerError, {});
    if (!success) {
      SetLabel(self->registerError, "Registration failed: " + error);
      return;
    }
    Clear(self->registerUsername);
    Clear(self->registerPassword);
    SetLabel(self->registerError, "Account created!");
    // Puts the new credentials into the login form but does not sign in; the player still has to
    // do that.
    if (self->LoginUsername) self->LoginUsername->SetText(username);
    if (self->LoginPassword) self->LoginPassword->SetText(password);
  });
}

void SocialManager::LeaderboardsScores() {
  Drennic::DrennicManager::platform()->LoadScores(
      leaderboardId, [self = engine::Ref(*this)](std::vector<std::shared_ptr<engine::IScore>> scores) {
        if (self) self->ShowScores(scores);
      });
}

void SocialManager::ShowScores(const std::vector<std::shared_ptr<engine::IScore>>& scores) {
  // An empty result returns before anything is removed, so the rows already on screen stay.
  if (scores.empty() || !LeaderboardEntryContainer || !LeaderboardEntryStamp) return;
  engine::Transform& container = LeaderboardEntryContainer->transform();
  for (int i = 0; i < container.childCount(); ++i) {
    // Only active children are old rows. The inactive ones are kept, so a hidden stamp can live in
    // the same container and still be copied.
    if (container.GetChild(i).sceneObject().activeSelf()) engine::Destroy(container.GetChild(i).sceneObject());
  }
  for (const std::shared_ptr<engine::IScore>& score : scores) {
    // Entries of 0 or less get no row: scores 50, 0 and -2 make a single row. The ranks are those
    // of the scores, not of the rows, so skipping one does not renumber the rest.
    if (score->value() <= 0) continue;
    engine::SceneObject& row = engine::Instantiate(LeaderboardEntryStamp, container);
    row.transform().SetLocalScale(engine::Vector3(1.0f));
    // Looks a label up by its child's name and passes over a missing one, so a stamp may leave out
    // a column. Renaming a child in the stamp silently empties its column.
    const auto show = [&row](std::string_view name, std::string text) {
      if (const engine::Ref<engine::Transform> child = row.transform().Find(name)) {
        SetLabel(child->sceneObject().GetComponent<engine::RichTextLabel>(), std::move(text));
      }
    };
    // The user name is read through the backend's own score type; a score of another type, or one
    // without a user, shows an empty name.
    const auto* backendScore = dynamic_cast<const Drennic::Score*>(score.get());
    show("Rank", engine::ToText(score->rank(), {}, engine::Culture::Invariant()));
    show("User", backendScore && backendScore->user() ? backendScore->user()->userName : std::string());
    show("score", score->formattedValue());
    // Shown only after its texts are set, since a copy of a hidden stamp starts out hidden.
    row.SetActive(true);
  }
}

void SocialManager::LeaderboardsPost() {
  const engine::Ref<PersistantValues> values = sceneObject().GetComponent<PersistantValues>();
  // The balance comes from the PersistantValues on the same object, as last read there; without
  // that component 0 is reported.
  const std::int64_t balance = values ? values->PlayerAccountBalance : 0;
  Drennic::DrennicManager::platform()->ReportScore(balance, leaderboardId, [](bool) {});
}

void SocialManager::UserLogin() {
  if (_userManager) _userManager->UserLogin();
}

void SocialManager::UserLogout() {
  if (_userManager) _userManager->UserLogout();
}

void SocialManager::OnUserLogin(bool success, const std::string& error) {
  if (_userManager) _userManager->OnUserLogin(success, error);
}
