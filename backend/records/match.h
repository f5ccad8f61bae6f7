#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/profile.h"
#include "backend/records/search_custom_data.h"
#include "backend/records/user.h"
#include "engine/text/date_time.h"

namespace Drennic {

// One participant's result in one round; dated once the score was sent.
struct MatchRound {
  MatchRound() = default;
  explicit MatchRound(const JsonTable& table);

  std::int64_t id = 0;
  std::int64_t idMatchAccount = 0;
  float score = 0.0f;
  std::optional<engine::DateTime> dateScore;

  bool hasScore() const { return dateScore.has_value(); }
};

// One account's participation in a match, with its results in round order.
struct MatchAccount {
  MatchAccount() = default;
  explicit MatchAccount(const JsonTable& table) { FromHashtable(table); }

  std::int64_t id = 0;  // the participation's
  std::int64_t idMatch = 0;
  std::int64_t idAccount = 0;
  JsonTable customData;
  std::optional<Profile> user;
  std::vector<MatchRound> rounds;

  void FromHashtable(const JsonTable& table);
};

// For one round index: every participant and its record at that index, in participant order.
struct MatchRoundData {
  std::vector<MatchAccount> users;
  std::vector<MatchRound> scores;
};

// A match between accounts. Its requests need only the kept manager; a match that saves or
// scores itself is held by std::shared_ptr, so the reply fills the same object.
class Match : public std::enable_shared_from_this<Match> {
 public:
  using ResultCallback = User::ResultCallback;
  using MatchCallback = std::function<void(const std::shared_ptr<Match>& match)>;
  using MatchesCallback = std::function<void(const std::vector<std::shared_ptr<Match>>& matches)>;

  Match();
  explicit Match(std::string_view json);
  explicit Match(const JsonTable& table);
  virtual ~Match() = default;
  Match(const Match&) = default;
  Match& operator=(const Match&) = default;

  std::int64_t id = 0;
  std::int64_t idTournament = 0;
  std::string title;
  std::int32_t roundsCount = 0;
  engine::DateTime dateCreation;  // when the record was made
  std::optional<engine::DateTime> dateExpire;
  JsonTable customData;
  // Participation ids of stored participants removed here; sent with the next save.
  std::vector<std::int64_t> deletedUsers;
  std::vector<MatchAccount> users;
  // The per-round view of `users`, as of the last FillRounds.
  std::vector<MatchRoundData> rounds;
  bool finished = false;

  void FromJson(std::string_view text);
  // "Users" replaces the participants, empties `deletedUsers` and rebuilds `rounds`.
  virtual void FromHashtable(const JsonTable& table);

  // Appends a participant; `rounds` is not rebuilt.
  virtual void AddUser(const Profile& profile);
  virtual void RemoveUser(const Profile& profile);
  virtual void RemoveUser(std::int64_t id);
  virtual void RemoveUser(const std::string& name);
  // The first participant with that account id (when 1 or more), else with exactly that user
  // name; a stored one goes to `deletedUsers`. `rounds` is not rebuilt.
  virtual void RemoveUser(std::int64_t id, const std::string& name);
  void FillRounds();

  // Fewer than 2 participants: (false, "A match requires at least 2 users"), nothing sent.
  void Save(ResultCallback callback);
  // The local participant's first undated round.
  void Score(float score, ResultCallback callback);
  virtual void Delete(ResultCallback callback);
  static void Delete(std::int64_t id, ResultCallback callback);

  // The rounds count is taken and not sent: no field of the request carries it.
  static void QuickMatch(bool friendsOnly, const std::vector<SearchCustomData>& customData, std::int32_t rounds,
                         MatchCallback callback);
  static void Load(std::int64_t idTournament, bool activeOnly, std::string title, MatchesCallback callback);
  static void Load(std::int64_t idMatch, MatchCallback callback);

  // The matches of a "results" list; empty when the reply has none.
  static std::vector<std::shared_ptr<Match>> ListIn(const std::string& text, const std::string& error);
  // A new match from a successful reply's "message"; none otherwise.
  static std::shared_ptr<Match> MatchIn(const std::string& text, const std::string& error);
};

}  // namespace Drennic
