#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace peers {

using SqlValue = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<std::string>;

// A statement broke a UNIQUE or PRIMARY KEY constraint: the row it would make already exists.
class UniqueViolation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one SQLite database that every service of a peer server shares. Calls may come from
// any of the server's worker threads; each statement runs under the database's lock.
class PeerDatabase {
 public:
  // An empty folder keeps the database in memory.
  explicit PeerDatabase(const std::filesystem::path& folder);
  ~PeerDatabase();
  PeerDatabase(const PeerDatabase&) = delete;
  PeerDatabase& operator=(const PeerDatabase&) = delete;

  // Both throw UniqueViolation for a duplicate key and std::runtime_error for any other failure.
  void Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});
  // Every column of every row as text (NULL reads as empty), also of a RETURNING clause.
  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters = {});

 private:
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace peers
