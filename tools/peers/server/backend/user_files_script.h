#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "user_files.php": files the signed-in accounts upload as a multipart "File"
// part, with their sharing, views and likes. Each file is served back from kDownloadPath.
class UserFilesScript {
 public:
  static constexpr std::string_view kPath = "/backend/user_files.php";
  // GET with the query "Id": the stored bytes.
  static constexpr std::string_view kDownloadPath = "/backend/user_files/download";

  UserFilesScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks);

 private:
  nlohmann::json Save(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json List(const httplib::Request& request, std::int64_t viewer);
  nlohmann::json Count(const httplib::Request& request, const char* column);
  std::optional<nlohmann::json> Json(std::int64_t id, const httplib::Request& request);

  PeerDatabase& database_;
};

// The backend's "myWeaponSelector.php": the inventory items of the signed-in accounts.
class InventoryScript {
 public:
  static constexpr std::string_view kPath = "/backend/myWeaponSelector.php";

  InventoryScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks);

 private:
  nlohmann::json Save(const httplib::Request& request, const BackendAccount& user);
  std::optional<nlohmann::json> Json(std::int64_t id);

  PeerDatabase& database_;
};

}  // namespace peers
