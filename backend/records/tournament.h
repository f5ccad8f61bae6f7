#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/match.h"
#include "backend/records/profile.h"
#include "backend/records/search_custom_data.h"
#include "backend/records/user.h"
#include "engine/text/date_time.h"

namespace Drennic {

// A set of matches between accounts. Its requests need only the kept manager; a tournament that
// saves itself is held by std::shared_ptr, so the reply fills the same object.
class Tournament : public std::enable_shared_from_this<Tournament> {
 public:
  using ResultCallback = User::ResultCallback;
  using TournamentCallback = std::function<void(const std::shared_ptr<Tournament>& tournament)>;
  using TournamentsCallback = std::function<void(const std::vector<std::shared_ptr<Tournament>>& tournaments)>;

  Tournament();
  explicit Tournament(std::string_view json);
  explicit Tournament(const JsonTable& table);
  virtual ~Tournament() = default;
  Tournament(const Tournament&) = default;
  Tournament& operator=(const Tournament&) = default;

  std::int64_t id = 0;
  std::int64_t idOwner = 0;
  std::string title;
  engine::DateTime dateCreation;  // when the record was made
  std::optional<engine::DateTime> dateFinished;
  JsonTable customData;
  std::optional<Profile> owner;
  std::vector<Match> matches;
  bool finished = false;

  void FromJson(std::string_view text);
  virtual void FromHashtable(const JsonTable& table);

  // Sends the matches not stored yet.
  virtual void Save(ResultCallback callback);
  virtual void Delete(ResultCallback callback);
  static void Delete(std::int64_t id, ResultCallback callback);
  // The local user leaves; without a signed-in one the callback gets (false, "User is not
  // authenticated") and nothing is sent.
  void Leave(ResultCallback callback);
  static void Leave(std::int64_t idTournament, std::int64_t idUser, ResultCallback callback);

  static void Load(bool finished, const std::vector<SearchCustomData>& customData, TournamentsCallback callback);
  static void Load(std::int64_t id, TournamentCallback callback);

  // A new, unsaved tournament of the local user against the accounts (no request): with one
  // account three matches, else one match for every ordered pair of players, taken by rounds.
  // An account whose id equals an earlier player's is skipped.
  static std::shared_ptr<Tournament> QuickTournament(const std::vector<std::shared_ptr<User>>& accounts);

 private:
  static void SendLeave(std::int64_t idTournament, std::int64_t idUser, std::shared_ptr<Tournament> target,
                        ResultCallback callback);
};

}  // namespace Drennic
