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

// The backend's "groups.php": groups of accounts with an owner, free-form data and members.
// Only the owner saves or deletes a group; members join and leave by id or name.
class GroupsScript {
 public:
  static constexpr std::string_view kPath = "/backend/groups.php";

  GroupsScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts, const BackendChecks& checks);

  // The group object of replies; none when the group is gone.
  std::optional<nlohmann::json> Json(std::int64_t id);
  bool IsMember(std::int64_t groupId, std::int64_t accountId);
  std::vector<std::int64_t> Members(std::int64_t groupId);

 private:
  nlohmann::json List(const httplib::Request& request);
  nlohmann::json Save(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json ChangeMembers(const httplib::Request& request, bool join);
  // The accounts named by "IdUser", else by "Username"; none when one of them is unknown.
  std::optional<std::vector<std::int64_t>> NamedAccounts(const httplib::Request& request);
  std::int64_t OwnerOf(std::int64_t groupId);

  PeerDatabase& database_;
  BackendAccounts& accounts_;
};

}  // namespace peers
