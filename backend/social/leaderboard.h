#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/records/drennic_enums.h"
#include "backend/records/user.h"
#include "backend/social/score.h"
#include "engine/services/social.h"

namespace Drennic {

// A backend leaderboard and the last page of scores loaded from it. A load keeps the board
// alive until its reply is read, so boards that load are held by std::shared_ptr.
class Leaderboard : public engine::ILeaderboard, public std::enable_shared_from_this<Leaderboard> {
 public:
  using ScoreByUserCallback =
      std::function<void(const std::shared_ptr<Score>& score, std::int32_t page, const std::string& error)>;

  Leaderboard() = default;
  virtual ~Leaderboard() = default;

  // "Id", "Title" and "Description"; then the range becomes (0, 0) and the time scope today.
  virtual void FromJson(std::string_view text);

  std::string id() const override { return id_; }
  void SetId(std::string id) override { id_ = std::move(id); }
  std::string title() const override { return title_; }
  std::string description() const { return description_; }
  // Always the global scope.
  engine::UserScope userScope() const override { return engine::UserScope::Global; }
  void SetUserScope(engine::UserScope) override {}
  engine::LeaderboardRange range() const override { return range_; }
  void SetRange(engine::LeaderboardRange range) override { range_ = range; }
  engine::TimeScope timeScope() const override { return timeScope_; }
  void SetTimeScope(engine::TimeScope scope) override { timeScope_ = scope; }
  eLeaderboardTimeScope customTimeScope = eLeaderboardTimeScope::None;
  bool highestScorePerPlayer = false;
  bool sumScoresPerPlayer = false;
  void SetUserFilter(std::vector<std::string> userIds) override { userIDs_ = std::move(userIds); }

  std::vector<std::shared_ptr<engine::IScore>> scores() const override;
  const std::vector<std::shared_ptr<Score>>& drennicScores() const { return scores_; }
  std::shared_ptr<engine::IScore> localUserScore() const override { return localUserScore_; }
  std::uint32_t maxRange() const override { return maxRange_; }
  bool loading() const override { return loading_; }

  // The page of the range; true once a reply with readable counts replaced the scores.
  void LoadScores(engine::SocialCallback callback) override;
  // The user's own entry and the page it stands on; no score and page 1 when none came back.
  void LoadScoresByUser(const std::shared_ptr<User>& user, eLeaderboardInterval interval, std::int32_t limit,
                        ScoreByUserCallback callback);

  // The board's title and description; none (with the error) when the request failed.
  template <std::derived_from<Leaderboard> T = Leaderboard>
  static void Load(
      std::string leaderboardId,
      std::type_identity_t<std::function<void(const std::shared_ptr<T>& leaderboard, const std::string& error)>>
          callback) {
    LoadBoard(
        std::move(leaderboardId),
        [callback = std::move(callback)](const std::shared_ptr<Leaderboard>& board, const std::string& error) {
          callback(std::static_pointer_cast<T>(board), error);
        },
        [] { return std::make_shared<T>(); });
  }

 private:
  eLeaderboardInterval Interval() const;
  // False when the reply is not a list whose counts read as integers.
  bool ReadScores(std::string_view text, std::string_view error);
  static void LoadBoard(std::string leaderboardId,
                        std::function<void(const std::shared_ptr<Leaderboard>&, const std::string&)> callback,
                        std::function<std::shared_ptr<Leaderboard>()> makeBoard);

  std::string id_;
  std::string title_;
  std::string description_;
  engine::LeaderboardRange range_{1, 10};
  engine::TimeScope timeScope_ = engine::TimeScope::Week;
  std::vector<std::string> userIDs_;
  std::vector<std::shared_ptr<Score>> scores_;
  std::shared_ptr<Score> localUserScore_;
  std::uint32_t maxRange_ = 0;
  bool loading_ = false;
};

}  // namespace Drennic
