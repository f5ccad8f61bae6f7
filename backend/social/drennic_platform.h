#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/drennic_enums.h"
#include "backend/records/user.h"
#include "backend/social/achievement.h"
#include "backend/social/leaderboard.h"
#include "engine/services/social.h"

namespace Drennic {

// The social-platform adapter through which the game reaches the backend client: it holds the
// local user and carries login, logout, scores, leaderboards and achievements. Every operation
// that talks to the backend raises NotInitializedError before the server information arrived.
// Made by make_shared only: replies find it through a weak handle.
class DrennicPlatform final : public engine::ISocialPlatform, public std::enable_shared_from_this<DrennicPlatform> {
 public:
  explicit DrennicPlatform(std::shared_ptr<User> localUser) : user_(std::move(localUser)) {}

  // The signed-in account, or a fresh unauthenticated one.
  const std::shared_ptr<User>& user() const { return user_; }
  std::shared_ptr<engine::ILocalUser> localUser() const override;
  void SetLocalUser(std::shared_ptr<User> user) { user_ = std::move(user); }

  // The given account's own login with its held password; it becomes the local user.
  void Authenticate(engine::ILocalUser& user, engine::SocialCallback callback) override;
  // Does nothing: a backend login needs a name and a password.
  void Authenticate(engine::ILocalUser&, engine::SocialCallbackWithError) override {}
  void Authenticate(std::string username, std::string password, User::ResultCallback callback) {
    Authenticate<User>(std::move(username), std::move(password), std::move(callback));
  }
  // A new T named `username` becomes the local user at once, unauthenticated (so requests made
  // meanwhile carry no session), and logs in.
  template <std::derived_from<User> T>
  void Authenticate(std::string username, std::string password, User::ResultCallback callback) {
    SignIn(std::move(username), std::move(password), std::move(callback), std::make_shared<T>());
  }
  // Ends the signed-in session on the backend; the local user is a fresh, unauthenticated one
  // from the call on. The callback runs once the request ends, whatever the reply.
  void Logout(std::function<void()> callback);

  // The accounts with these user names.
  void LoadUsers(std::vector<std::string> userIds,
                 std::function<void(std::vector<std::shared_ptr<engine::IUserProfile>>)> callback) override;

  // A fraction reports its percent rounded half to even.
  void ReportProgress(std::string achievementId, double fraction, engine::SocialCallback callback) override;
  void ReportProgress(std::string achievementId, std::int32_t percent, engine::SocialCallback callback);
  void LoadAchievementDescriptions(
      std::function<void(std::vector<std::shared_ptr<engine::IAchievementDescription>>)> callback) override;
  void LoadAchievements(std::function<void(std::vector<std::shared_ptr<engine::IAchievement>>)> callback) override;
  // One achievement per id, the one with the lowest progress; empty on any failure. An absent
  // callback is an std::invalid_argument naming "callback".
  template <std::derived_from<Achievement> T>
  void LoadAchievements(std::function<void(std::vector<std::shared_ptr<T>>)> callback) {
    if (!callback) RequireCallback();
    LoadAchievementList(
        [callback = std::move(callback)](const std::vector<std::shared_ptr<Achievement>>& list) {
          std::vector<std::shared_ptr<T>> typed;
          for (const std::shared_ptr<Achievement>& achievement : list)
            typed.push_back(std::static_pointer_cast<T>(achievement));
          callback(std::move(typed));
        },
        [] { return std::make_shared<T>(); });
  }
  std::shared_ptr<engine::IAchievement> CreateAchievement() override { return std::make_shared<Achievement>(); }
  static int CompareAchievements(const Achievement& a, const Achievement& b) { return Achievement::Compare(a, b); }

  void ReportScore(std::int64_t score, std::string leaderboardId, engine::SocialCallback callback) override;
  void ReportScore(std::string score, std::string leaderboardId, engine::SocialCallback callback);
  // The score text must read as a 32-bit integer; otherwise nothing is sent and the callback
  // gets false.
  void ReportScore(std::string score, std::string leaderboardId, std::string username, engine::SocialCallback callback);
  // Page 1 of 10 scores of all time.
  void LoadScores(std::string leaderboardId,
                  std::function<void(std::vector<std::shared_ptr<engine::IScore>>)> callback) override;
  void LoadScores(std::string leaderboardId, std::int32_t page, std::int32_t countPerPage,
                  std::function<void(std::vector<std::shared_ptr<engine::IScore>>)> callback);
  void LoadScores(engine::ILeaderboard& board, engine::SocialCallback callback) override;
  bool GetLoading(const engine::ILeaderboard& board) const override;
  void LoadScoresByUser(std::string leaderboardId, const std::shared_ptr<User>& user, eLeaderboardInterval interval,
                        std::int32_t limit, Leaderboard::ScoreByUserCallback callback);
  std::shared_ptr<engine::ILeaderboard> CreateLeaderboard() override;

  // Activate the manager's UI object when it is inactive and send it the settings' UI function.
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;

  void LoadFriends(engine::ILocalUser& user, engine::SocialCallback callback) override;

 private:
  [[noreturn]] static void RequireCallback();
  void SignIn(std::string username, std::string password, User::ResultCallback callback, std::shared_ptr<User> user);
  // The achievements under one of the engine's interfaces.
  template <class Interface>
  void LoadAchievementsAs(std::function<void(std::vector<std::shared_ptr<Interface>>)> callback);
  void LoadAchievementList(std::function<void(const std::vector<std::shared_ptr<Achievement>>&)> callback,
                           std::function<std::shared_ptr<Achievement>()> makeAchievement);

  std::shared_ptr<User> user_;
};

}  // namespace Drennic
