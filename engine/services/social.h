/*
 * Declares the interfaces through which game code talks to a social platform, whichever one is
 * installed. Game code gets an ISocialPlatform from Social::Active and reaches users, scores,
 * leaderboards and achievements through it. Operations that load or report take a callback for
 * their outcome and return nothing themselves. Most objects are handed out as shared_ptr to an
 * interface, so callers share ownership and never name the concrete class.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/date_time.h"

namespace engine {

enum class UserState { Offline = 0, Online = 1, Playing = 2 };
enum class UserScope { Global = 0, FriendsOnly = 1 };
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

// A page of a leaderboard: entries from `from` (1-based), `count` of them.
struct LeaderboardRange {
  int from = 1;
  // With the defaults a page covers entries 1 to 10; the next page of the same size starts at 11.
  int count = 10;
};

using SocialCallback = std::function<void(bool success)>;
using SocialCallbackWithError = std::function<void(bool success, const std::string& error)>;

class IUserProfile {
 public:
  // Profiles are held through pointers to this interface, so destroying one that way needs a
  // virtual destructor.
  virtual ~IUserProfile() = default;
  virtual std::string userName() const = 0;
  virtual std::string id() const = 0;
  virtual bool isFriend() const = 0;
  virtual UserState state() const = 0;
};

class ILocalUser : public IUserProfile {
 public:
  virtual void Authenticate(SocialCallback callback) = 0;
  // The callback's parameters choose the overload: a lambda taking one bool picks the one above, a
  // lambda taking a bool and a string picks this. A bare nullptr fits both and does not compile.
  virtual void Authenticate(SocialCallbackWithError callback) = 0;
  virtual void LoadFriends(SocialCallback callback) = 0;
  virtual std::vector<std::shared_ptr<IUserProfile>> friends() const = 0;
  virtual bool authenticated() const = 0;
  virtual bool underage() const = 0;
};

class IScore {
 public:
  virtual ~IScore() = default;
  virtual std::string leaderboardID() const = 0;
  virtual void SetLeaderboardID(std::string id) = 0;
  virtual std::int64_t value() const = 0;
  virtual void SetValue(std::int64_t value) = 0;
  virtual DateTime date() const = 0;
  virtual std::string formattedValue() const = 0;
  virtual std::string userID() const = 0;
  virtual int rank() const = 0;
  virtual void ReportScore(SocialCallback callback) = 0;
};

class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;
  virtual std::string id() const = 0;
  virtual void SetId(std::string id) = 0;
  virtual UserScope userScope() const = 0;
  virtual void SetUserScope(UserScope scope) = 0;
  // Returned by value, so changing the result has no effect on the board until it is passed to
  // SetRange.
  virtual LeaderboardRange range() const = 0;
  virtual void SetRange(LeaderboardRange range) = 0;
  virtual TimeScope timeScope() const = 0;
  virtual void SetTimeScope(TimeScope scope) = 0;
  virtual void SetUserFilter(std::vector<std::string> userIds) = 0;
  // The callback carries only success or failure; the entries themselves are read through
  // scores().
  virtual void LoadScores(SocialCallback callback) = 0;
  virtual std::vector<std::shared_ptr<IScore>> scores() const = 0;
  // A shared_ptr can be null and the interface promises no score, so test it before use.
  virtual std::shared_ptr<IScore> localUserScore() const = 0;
  virtual std::uint32_t maxRange() const = 0;
  virtual std::string title() const = 0;
  virtual bool loading() const = 0;
};

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  virtual std::string id() const = 0;
  virtual void SetId(std::string id) = 0;
  // A fraction: 1 is complete.
  virtual double percentCompleted() const = 0;
  // Takes the fraction that percentCompleted gives, whatever the name suggests: half done is 0.5,
  // not 50.
  virtual void SetPercentCompleted(double fraction) = 0;
  virtual bool completed() const = 0;
  virtual bool hidden() const = 0;
  virtual DateTime lastReportedDate() const = 0;
  virtual void ReportProgress(SocialCallback callback) = 0;
};

class IAchievementDescription {
 public:
  virtual ~IAchievementDescription() = default;
  virtual std::string id() const = 0;
  virtual std::string title() const = 0;
  virtual std::string achievedDescription() const = 0;
  virtual std::string unachievedDescription() const = 0;
  virtual bool hidden() const = 0;
  virtual int points() const = 0;
};

// The operations of a social platform, in the order game code meets them.
class ISocialPlatform {
 public:
  virtual ~ISocialPlatform() = default;
  virtual std::shared_ptr<ILocalUser> localUser() const = 0;
  // The callback receives a list without a success flag, so an empty list alone does not tell a
  // failure from no match.
  virtual void LoadUsers(std::vector<std::string> userIds,
                         std::function<void(std::vector<std::shared_ptr<IUserProfile>>)> callback) = 0;
  virtual void ReportProgress(std::string achievementId, double progress, SocialCallback callback) = 0;
  virtual void LoadAchievementDescriptions(
      std::function<void(std::vector<std::shared_ptr<IAchievementDescription>>)> callback) = 0;
  virtual void LoadAchievements(std::function<void(std::vector<std::shared_ptr<IAchievement>>)> callback) = 0;
  virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
  virtual void ReportScore(std::int64_t score, std::string leaderboardId, SocialCallback callback) = 0;
  virtual void LoadScores(std::string leaderboardId,
                          std::function<void(std::vector<std::shared_ptr<IScore>>)> callback) = 0;
  virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  // The user is borrowed by reference, so an implementation that finishes later depends on the
  // caller keeping it alive until then.
  virtual void Authenticate(ILocalUser& user, SocialCallback callback) = 0;
  virtual void Authenticate(ILocalUser& user, SocialCallbackWithError callback) = 0;
  virtual void LoadFriends(ILocalUser& user, SocialCallback callback) = 0;
  // Unlike the overload taking an id, this one reports only success, since the caller already
  // holds the board to read scores from.
  virtual void LoadScores(ILeaderboard& board, SocialCallback callback) = 0;
  virtual bool GetLoading(const ILeaderboard& board) const = 0;
};

// The engine's active social platform: none until game code installs one. Reset with the runtime.
class Social {
 public:
  // Null while no platform is installed, so check the result before calling through it.
  static std::shared_ptr<ISocialPlatform> Active();
  static void SetActive(std::shared_ptr<ISocialPlatform> platform);
};

}  // namespace engine
