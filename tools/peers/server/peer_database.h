#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace peers {

using SqlValue = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<std::string>;

// The one SQLite database that every service of a peer server shares. Calls may come from
// any of the server's worker threads; each statement runs under the database's lock.
class PeerDatabase {
 public:
  // An empty folder keeps the database in memory.
  explicit PeerDatabase(const std::filesystem::path& folder);
  ~PeerDatabase();
  PeerDatabase(const PeerDatabase&) = delete;
  PeerDatabase& operator=(const PeerDatabase&) = delete;

  void Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});
  // Every column of every row as text (NULL reads as empty).
  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters = {});

 private:
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace peers
