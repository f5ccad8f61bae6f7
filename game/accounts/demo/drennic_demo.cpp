/*
 * Handles registration and leaderboards for the demo screen itself and hands the other operations
 * to SocialOperations, passing the screen as the set of fields to read and fill. An operation
 * written here checks its input, shows the loading text and sends a request whose callback fills
 * in the result. The callbacks hold an engine::Ref to the screen and test it first, because the
 * screen may be gone when the reply comes.
 */
#include "game/accounts/demo/drennic_demo.h"

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "backend/social/score.h"
#include "engine/text/number_format.h"
#include "game/accounts/social_operations.h"

namespace Drennic {

using ::TextOf;
using SocialOperations::Clear;

// Empty input is refused before an account is built, so no request is sent for it. The input
// fields are cleared only after success; a failed attempt leaves the typed text in place for
// another try.
void DrennicDemo::UserRegister() {
  const std::string username = TextOf(registerUsername);
  const std::string password = TextOf(registerPassword);
  if (username.empty() || password.empty()) {
    SetLabel(registerError, "Enter your credentials");
    return;
  }
  SetLabel(registerError, SocialOperations::kLoading);
  auto account = std::make_shared<User>();
  account->userName = username;
  account->password = password;
  account->Update([self = engine::Ref(*this)](bool success, const std::string& error) {
    if (!self) return;
    if (!success) {
      SetLabel(self->registerError, "Registration failed: " + error);
      return;
    }
    SetLabel(self->registerError, "Account created!");
    Clear(self->registerUsername);
    Clear(self->registerPassword);
  });
}

void DrennicDemo::NewsLoad() { SocialOperations::NewsLoad(*this); }
void DrennicDemo::CustomDataLoad() { SocialOperations::CustomDataLoad(*this); }
void DrennicDemo::CustomDataPost() { SocialOperations::CustomDataPost(*this); }
void DrennicDemo::UserFriends() { SocialOperations::UserFriends(*this); }
// Adding and removing share one operation; the flag is true to add and false to remove.
void DrennicDemo::UserFriendsAdd() { SocialOperations::ChangeFriend(*this, true); }
void DrennicDemo::UserFriendsRemove() { SocialOperations::ChangeFriend(*this, false); }
void DrennicDemo::AchievementsLoad() { SocialOperations::AchievementsLoad(*this); }
void DrennicDemo::AchievementsPost() { SocialOperations::AchievementsPost(*this); }
void DrennicDemo::MessagesLoad() { SocialOperations::MessagesLoad(*this); }
void DrennicDemo::MessagesPost() { SocialOperations::MessagesPost(*this); }

void DrennicDemo::LeaderboardsScores() {
  SetLabel(textLeaderboardScores, SocialOperations::kLoading);
  DrennicManager::platform()->LoadScores(
      leaderboardId, [self = engine::Ref(*this)](std::vector<std::shared_ptr<engine::IScore>> scores) {
        if (!self) return;
        std::vector<std::string> lines;
        for (const std::shared_ptr<engine::IScore>& score : scores) {
          // The list holds the engine's score interface, while the user belongs to the backend's
          // Score. An entry of another type, or one without a user, keeps its line with an empty
          // name: rank 2 with the value 150 reads "2) : 150".
          const auto* backendScore = dynamic_cast<const Score*>(score.get());
          const std::string name =
              backendScore && backendScore->user() ? backendScore->user()->userName : std::string();
          lines.push_back(engine::ToText(score->rank()) + ") " + name + ": " + score->formattedValue());
        }
        SetLabel(self->textLeaderboardScores, SocialOperations::ListText({}, lines, "\n"));
      });
}

// The score is sent as the text typed, without being parsed here; only an empty field is refused.
void DrennicDemo::LeaderboardsPost() {
  const std::string score = TextOf(leaderboardScore);
  if (score.empty()) {
    SetLabel(leaderboardError, "Enter a score");
    return;
  }
  SetLabel(leaderboardError, SocialOperations::kLoading);
  DrennicManager::platform()->ReportScore(score, leaderboardId, [self = engine::Ref(*this)](bool success) {
    if (!self) return;
    if (!success) {
      SetLabel(self->leaderboardError, "Failed to register the score");
      return;
    }
    SetLabel(self->leaderboardError, "score registered");
    Clear(self->leaderboardScore);
    // Reloads the list only once the score is accepted, so the request for the scores follows the
    // post instead of racing it.
    self->LeaderboardsScores();
  });
}

}  // namespace Drennic
