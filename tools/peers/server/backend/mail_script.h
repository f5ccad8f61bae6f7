#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/backend/groups_script.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "mail.php": mail between signed-in accounts and to groups, read marks,
// conversations and counts of read and unread mail.
class MailScript {
 public:
  static constexpr std::string_view kPath = "/backend/mail.php";

  MailScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts, GroupsScript& groups,
             const BackendChecks& checks);

 private:
  nlohmann::json Send(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json List(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json Read(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json Conversations(const BackendAccount& user);
  nlohmann::json Count(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json MailJson(const SqlRow& row);
  void Store(std::int64_t sender, std::int64_t recipient, std::int64_t group, const httplib::Request& request);

  PeerDatabase& database_;
  BackendAccounts& accounts_;
  GroupsScript& groups_;
};

// The backend's "news.php": the news items, newest first.
class NewsScript {
 public:
  static constexpr std::string_view kPath = "/backend/news.php";

  NewsScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks);

  // `publishDate` in the backend's date form.
  void AddNews(const std::string& subject, const std::string& message, const std::string& publishDate,
               const std::string& url = {});

 private:
  PeerDatabase& database_;
};

}  // namespace peers
