#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/sqlite_database.h"

namespace engine {

class CredentialKey;

// Secrets by entry name, encrypted at rest. The key is a per-device key file,
// "credentials.key" in the data folder, created on first use with mode 0600; a key file that
// anyone but its owner may read or write is refused. Entries live in "credentials.db", each
// sealed with a fresh nonce on every write, so no file ever holds a secret in the clear.
// Failures throw StorageError; no message ever carries a secret.
class CredentialStore {
 public:
  static CredentialStore Open(const std::filesystem::path& dataFolder);
  static CredentialStore OpenInMemory();  // a random key that dies with the store

  CredentialStore(CredentialStore&&) noexcept;
  CredentialStore& operator=(CredentialStore&&) noexcept;
  ~CredentialStore();

  void Store(std::string_view entry, std::string_view secret);
  std::optional<std::string> Read(std::string_view entry);  // nullopt when there is none
  void Delete(std::string_view entry);

 private:
  CredentialStore(SqliteDatabase database, std::unique_ptr<CredentialKey> key);

  std::unique_ptr<CredentialKey> key_;
  SqliteDatabase database_;
  SqliteStatement upsert_;
  SqliteStatement select_;
  SqliteStatement delete_;
};

}  // namespace engine
