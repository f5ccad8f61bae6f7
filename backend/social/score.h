#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/records/profile.h"
#include "engine/services/social.h"

namespace Drennic {

// One leaderboard entry; its value travels as a double.
class Score : public engine::IScore {
 public:
  Score() = default;
  Score(std::string leaderboardId, std::int32_t rank, double value, std::shared_ptr<Profile> user)
      : leaderboardID_(std::move(leaderboardId)), rank_(rank), value_(value), user_(std::move(user)) {}

  std::string leaderboardID() const override { return leaderboardID_; }
  void SetLeaderboardID(std::string id) override { leaderboardID_ = std::move(id); }
  // Truncated to a whole number; doubleValue() keeps the fraction.
  std::int64_t value() const override;
  void SetValue(std::int64_t value) override { value_ = static_cast<double>(value); }
  double doubleValue() const { return value_; }
  void SetDoubleValue(double value) { value_ = value; }
  engine::DateTime date() const override { return {}; }
  std::string formattedValue() const override;
  // Empty when there is no user.
  std::string userID() const override { return user_ ? user_->IdText() : std::string(); }
  int rank() const override { return rank_; }
  const std::shared_ptr<Profile>& user() const { return user_; }
  void SetUser(std::shared_ptr<Profile> user) { user_ = std::move(user); }

  // Posts the value under the user's name (when it has one); the callback gets "success".
  void ReportScore(engine::SocialCallback callback) override;

 private:
  std::string leaderboardID_;
  std::int32_t rank_ = 0;
  double value_ = 0.0;
  std::shared_ptr<Profile> user_;
};

// Posts "score" to "leaderboards.php": "Username" when not empty, "IdLeaderboard", "Score".
void PostScore(std::string username, std::string leaderboardId, std::string scoreText, engine::SocialCallback callback);

// The name of the score's player; empty for a score of another platform or without a user.
std::string ScoreUserName(const engine::IScore& score);

}  // namespace Drennic
