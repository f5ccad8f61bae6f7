#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement;

// One SQLite connection for a local store. Every statement outside an explicit transaction
// commits on its own, with the write-ahead log synced on each commit, so a write that returned
// survives a crash of the process or the machine. Failures throw StorageError naming the file;
// DamagedStoreError when the file is not a sound database or holds tables of another kind
// (opening reads every page, so damage anywhere shows then).
class SqliteDatabase {
 public:
  static SqliteDatabase Open(const std::filesystem::path& file);
  static SqliteDatabase OpenInMemory();

  void Execute(const char* sql);
  SqliteStatement Prepare(const char* sql);

 private:
  explicit SqliteDatabase(sqlite3* connection) : connection_(connection) {}
  void Configure();

  struct Closer {
    // Closing waits for statements still prepared, so stores may keep theirs in any order.
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
  };
  std::unique_ptr<sqlite3, Closer> connection_;
};

// A prepared statement; parameters are numbered from 1 and columns from 0, as in SQLite.
class SqliteStatement {
 public:
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, double value);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::string_view bytes);

  // Runs to the next row; false once there is none. Reset before each new use.
  bool Step();
  void Reset();

  int ColumnType(int column) const { return sqlite3_column_type(statement_.get(), column); }
  std::int64_t IntegerColumn(int column) const { return sqlite3_column_int64(statement_.get(), column); }
  double RealColumn(int column) const { return sqlite3_column_double(statement_.get(), column); }
  std::string_view TextColumn(int column) const;
  std::string_view BlobColumn(int column) const;

 private:
  friend class SqliteDatabase;
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  void Check(int status, std::string_view doing) const;

  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace engine
