#include "engine/storage/sqlite_database.h"

#include <string>

#include "engine/storage/storage_error.h"

namespace engine {

namespace {

std::string Where(sqlite3* connection) {
  const char* file = sqlite3_db_filename(connection, "main");
  return file == nullptr || *file == '\0' ? "the in-memory store" : file;
}

// A file that is not a sound database is damage, which the stores mend by setting the file
// aside; every other failure (a full disk, a lock, a refused permission) is only reported.
[[noreturn]] void ThrowFailure(sqlite3* connection, std::string_view doing) {
  std::string text = "Cannot " + std::string(doing) + " " + Where(connection) + ": " + sqlite3_errmsg(connection);
  const int status = sqlite3_extended_errcode(connection) & 0xff;
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedStoreError(std::move(text));
  throw StorageError(std::move(text));
}

}  // namespace

SqliteDatabase SqliteDatabase::Open(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase database(connection);
  if (status != SQLITE_OK) {
    if (connection == nullptr) throw StorageError("Cannot open " + file.string() + ": out of memory");
    throw StorageError("Cannot open " + file.string() + ": " + sqlite3_errmsg(connection));
  }
  database.Configure();
  return database;
}

SqliteDatabase SqliteDatabase::OpenInMemory() {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase database(connection);
  if (status != SQLITE_OK) throw StorageError("Cannot open an in-memory store");
  database.Configure();
  return database;
}

void SqliteDatabase::Configure() {
  sqlite3_extended_result_codes(connection_.get(), 1);
  // Reading the journal mode is also the first read of the file, where a corrupt header shows;
  // the check then reads every page, so damage deeper in shows before the store is used.
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=FULL");
  SqliteStatement check = Prepare("PRAGMA quick_check(1)");
  if (check.Step() && check.TextColumn(0) != "ok") {
    throw DamagedStoreError("Cannot open " + Where(connection_.get()) + ": database disk image is malformed");
  }
}

void SqliteDatabase::Execute(const char* sql) {
  if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    ThrowFailure(connection_.get(), "use");
  }
}

SqliteStatement SqliteDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int status = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
  // The store's statements are fixed, so one that does not fit the file's tables means the file
  // holds tables of another kind.
  if (status == SQLITE_ERROR) {
    throw DamagedStoreError("Cannot use " + Where(connection_.get()) + ": " + sqlite3_errmsg(connection_.get()));
  }
  if (status != SQLITE_OK) ThrowFailure(connection_.get(), "use");
  return SqliteStatement(statement);
}

void SqliteStatement::Check(int status, std::string_view doing) const {
  if (status != SQLITE_OK) ThrowFailure(sqlite3_db_handle(statement_.get()), doing);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), index, value), "write to");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  Check(sqlite3_bind_double(statement_.get(), index, value), "write to");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // A null pointer would bind NULL rather than an empty text.
  Check(sqlite3_bind_text64(statement_.get(), index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8),
        "write to");
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  Check(sqlite3_bind_blob64(statement_.get(), index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_TRANSIENT),
        "write to");
  return *this;
}

bool SqliteStatement::Step() {
  const int status = sqlite3_step(statement_.get());
  if (status == SQLITE_ROW) return true;
  if (status == SQLITE_DONE) return false;
  ThrowFailure(sqlite3_db_handle(statement_.get()), "use");
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

std::string_view SqliteStatement::TextColumn(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text == nullptr ? std::string_view() : std::string_view(text, sqlite3_column_bytes(statement_.get(), column));
}

std::string_view SqliteStatement::BlobColumn(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return bytes == nullptr ? std::string_view()
                          : std::string_view(bytes, sqlite3_column_bytes(statement_.get(), column));
}

}  // namespace engine
