#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/sqlite_database.h"
#include "engine/storage/storage_settings.h"

namespace engine {

class CredentialKey;

// Secrets by entry name, encrypted at rest. The key is a per-device key file,
// "credentials.key" in the data folder, created on first use with mode 0600. Entries live in
// "credentials.db", each sealed with a fresh nonce on every write and bound to its entry name,
// so no file ever holds a secret in the clear and a value moved to another entry does not open.
// Opening mends what it can and warns of it: a damaged key file or database is moved aside and
// replaced, entries that do not open with the key are dropped, partial key files left by a
// killed start are removed. A key file that anyone but its owner may read or write is refused
// (RefusedKeyFileError). Other failures throw StorageError; no message ever carries a secret.
class CredentialStore {
 public:
  static CredentialStore Open(const std::filesystem::path& dataFolder,
                              const StorageWarning& warn = PrintStorageWarning);
  static CredentialStore OpenInMemory();  // a random key that dies with the store

  CredentialStore(CredentialStore&&) noexcept;
  CredentialStore& operator=(CredentialStore&&) noexcept;
  ~CredentialStore();

  void Store(std::string_view entry, std::string_view secret);
  // Nullopt when there is none; throws StorageError for an entry altered since the store opened.
  std::optional<std::string> Read(std::string_view entry);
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
