#include "tools/peers/server/peer_database.h"

#include <memory>
#include <stdexcept>

namespace peers {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  const std::string message = std::string(what) + ": " + sqlite3_errmsg(db);
  const int code = sqlite3_extended_errcode(db);
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) throw UniqueViolation(message);
  throw std::runtime_error(message);
}

Statement Prepare(sqlite3* db, std::string_view sql, const std::vector<SqlValue>& parameters) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
    Fail(db, "SQL error");
  }
  // Owned from here on, so a later throw still finalizes it.
  Statement statement(raw, &sqlite3_finalize);
  for (int index = 0; index < static_cast<int>(parameters.size()); ++index) {
    const SqlValue& value = parameters[index];
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      // SQLite numbers parameters from 1, so parameters[0] binds to the first placeholder.
      sqlite3_bind_int64(raw, index + 1, *number);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text(raw, index + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
  return statement;
}

}  // namespace

PeerDatabase::PeerDatabase(const std::filesystem::path& folder) {
  const std::string path = folder.empty() ? ":memory:" : (folder / "peers.sqlite").string();
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    const std::string message = std::string("Cannot open ") + path + ": " + sqlite3_errmsg(db_);
    // A failed open can still leave a handle, and the destructor does not run when a constructor
    // throws. The message is built first because it reads that handle.
    sqlite3_close(db_);
    throw std::runtime_error(message);
  }
  // Each statement is its own transaction: with a write-ahead log it need not wait for the disk,
  // and a killed peer still leaves a whole database.
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
}

PeerDatabase::~PeerDatabase() { sqlite3_close(db_); }

void PeerDatabase::Execute(std::string_view sql, const std::vector<SqlValue>& parameters) { Query(sql, parameters); }

std::vector<SqlRow> PeerDatabase::Query(std::string_view sql, const std::vector<SqlValue>& parameters) {
  const std::lock_guard lock(mutex_);
  const Statement statement = Prepare(db_, sql, parameters);
  std::vector<SqlRow> rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
      // SQLite's text pointer may not outlive the next step, so the row takes a copy.
      row.emplace_back(text ? text : "");
    }
  }
  // The error belongs to the connection, so it is read while the lock keeps other threads from
  // replacing it.
  if (step != SQLITE_DONE) Fail(db_, "SQL error");
  return rows;
}

}  // namespace peers
