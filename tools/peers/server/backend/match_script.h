#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "match.php": matches between accounts with one result per participant and
// round, and tournaments of matches. A participant gets its undated round records when it
// joins; a score dates one of them.
class MatchScript {
 public:
  static constexpr std::string_view kPath = "/backend/match.php";

  MatchScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts, const BackendChecks& checks);

 private:
  nlohmann::json SaveMatch(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json Score(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json QuickMatch(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json ListMatches(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json SaveTournament(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json ListTournaments(const httplib::Request& request);
  nlohmann::json LeaveTournament(const httplib::Request& request, const BackendAccount& user);

  std::int64_t CreateMatch(std::int64_t tournament, const std::string& title, std::int64_t rounds,
                           const std::string& dateExpire, const std::string& customData);
  void AddParticipant(std::int64_t match, std::int64_t account);
  void DeleteMatch(std::int64_t match);
  std::optional<nlohmann::json> MatchJson(std::int64_t id);
  nlohmann::json ParticipantJson(const SqlRow& row);
  std::optional<nlohmann::json> TournamentJson(std::int64_t id);

  PeerDatabase& database_;
  BackendAccounts& accounts_;
};

}  // namespace peers
