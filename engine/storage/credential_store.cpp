#include "engine/storage/credential_store.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/storage/storage_error.h"
#include "engine/storage/storage_settings.h"

namespace engine {

// The device key, in memory that is locked against swapping and wiped when freed.
class CredentialKey {
 public:
  CredentialKey() : bytes_(static_cast<unsigned char*>(sodium_malloc(crypto_secretbox_KEYBYTES))) {
    if (bytes_ == nullptr) throw StorageError("Cannot allocate memory for the credential key");
  }
  ~CredentialKey() { sodium_free(bytes_); }
  CredentialKey(const CredentialKey&) = delete;
  CredentialKey& operator=(const CredentialKey&) = delete;

  unsigned char* bytes() const { return bytes_; }

 private:
  unsigned char* bytes_;
};

namespace {

constexpr std::size_t kKeySize = crypto_secretbox_KEYBYTES;

void EnsureSodium() {
  if (sodium_init() < 0) throw StorageError("Cannot initialise libsodium");
}

[[noreturn]] void ThrowSystemError(std::string_view doing, const std::filesystem::path& file) {
  throw StorageError("Cannot " + std::string(doing) + " " + file.string() + ": " + std::strerror(errno));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::unique_ptr<CredentialKey> ReadKeyFile(const FileDescriptor& file, const std::filesystem::path& path) {
  struct stat status {};
  if (fstat(file.get(), &status) != 0) ThrowSystemError("inspect the credential key file", path);
  if (!S_ISREG(status.st_mode)) throw StorageError("The credential key file " + path.string() + " is not a file");
  if (status.st_uid != geteuid()) {
    throw StorageError("The credential key file " + path.string() + " belongs to another user");
  }
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    throw StorageError("The credential key file " + path.string() + " has mode " + mode +
                       ": others may use it, so it is refused; only its owner may read it (mode 0600)");
  }
  if (status.st_size != static_cast<off_t>(kKeySize)) {
    throw StorageError("The credential key file " + path.string() + " does not hold a key");
  }
  auto key = std::make_unique<CredentialKey>();
  std::size_t done = 0;
  while (done < kKeySize) {
    const ssize_t got = read(file.get(), key->bytes() + done, kKeySize - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) ThrowSystemError("read the credential key file", path);
    done += static_cast<std::size_t>(got);
  }
  return key;
}

void WriteAll(const FileDescriptor& file, const unsigned char* bytes, std::size_t size,
              const std::filesystem::path& path) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t wrote = write(file.get(), bytes + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) ThrowSystemError("write the credential key file", path);
    done += static_cast<std::size_t>(wrote);
  }
  if (fsync(file.get()) != 0) ThrowSystemError("write the credential key file", path);
}

// Writes a new key beside the final name and links it into place, so the key file appears
// whole or not at all; when another process got there first its key wins and nullptr returns.
std::unique_ptr<CredentialKey> CreateKeyFile(const std::filesystem::path& path) {
  std::string temporary = path.string() + ".XXXXXX";
  const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));  // mkostemp creates with mode 0600
  if (file.get() < 0) ThrowSystemError("create the credential key file", path);
  auto key = std::make_unique<CredentialKey>();
  crypto_secretbox_keygen(key->bytes());
  try {
    WriteAll(file, key->bytes(), kKeySize, path);
  } catch (const StorageError&) {
    unlink(temporary.c_str());
    throw;
  }
  const int linked = link(temporary.c_str(), path.c_str());
  const int linkError = errno;
  unlink(temporary.c_str());
  if (linked == 0) return key;
  if (linkError == EEXIST) return nullptr;
  errno = linkError;
  ThrowSystemError("create the credential key file", path);
}

std::unique_ptr<CredentialKey> LoadOrCreateKey(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() >= 0) return ReadKeyFile(file, path);
    if (errno != ENOENT) ThrowSystemError("open the credential key file", path);
    if (auto key = CreateKeyFile(path)) return key;
  }
  throw StorageError("Cannot settle on a credential key file at " + path.string());
}

// SQLite gives its journal files the database file's mode, so creating it private keeps
// them private too.
const std::filesystem::path& CreatePrivateFile(const std::filesystem::path& path) {
  const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (file.get() < 0) ThrowSystemError("create", path);
  return path;
}

SqliteDatabase WithTable(SqliteDatabase database) {
  database.Execute("CREATE TABLE IF NOT EXISTS credentials (entry TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL)");
  return database;
}

}  // namespace

CredentialStore CredentialStore::Open(const std::filesystem::path& dataFolder) {
  EnsureSodium();
  EnsureDataFolder(dataFolder);
  auto key = LoadOrCreateKey(dataFolder / "credentials.key");
  return CredentialStore(SqliteDatabase::Open(CreatePrivateFile(dataFolder / "credentials.db")), std::move(key));
}

CredentialStore CredentialStore::OpenInMemory() {
  EnsureSodium();
  auto key = std::make_unique<CredentialKey>();
  crypto_secretbox_keygen(key->bytes());
  return CredentialStore(SqliteDatabase::OpenInMemory(), std::move(key));
}

CredentialStore::CredentialStore(SqliteDatabase database, std::unique_ptr<CredentialKey> key)
    : key_(std::move(key)),
      database_(WithTable(std::move(database))),
      upsert_(database_.Prepare("INSERT INTO credentials (entry, sealed) VALUES (?1, ?2) "
                                "ON CONFLICT (entry) DO UPDATE SET sealed = excluded.sealed")),
      select_(database_.Prepare("SELECT sealed FROM credentials WHERE entry = ?1")),
      delete_(database_.Prepare("DELETE FROM credentials WHERE entry = ?1")) {}

CredentialStore::CredentialStore(CredentialStore&&) noexcept = default;
CredentialStore& CredentialStore::operator=(CredentialStore&&) noexcept = default;
CredentialStore::~CredentialStore() = default;

void CredentialStore::Store(std::string_view entry, std::string_view secret) {
  // Sealed form: the nonce, then the authenticated cipher text.
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(secret.data()),
                        secret.size(), nonce, key_->bytes());
  upsert_.Reset();
  upsert_.Bind(1, entry).BindBlob(2, sealed).Step();
}

std::optional<std::string> CredentialStore::Read(std::string_view entry) {
  select_.Reset();
  if (!select_.Bind(1, entry).Step()) return std::nullopt;
  const std::string_view sealed = select_.BlobColumn(0);
  constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  std::string secret(sealed.size() < kOverhead ? 0 : sealed.size() - kOverhead, '\0');
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
  if (sealed.size() < kOverhead ||
      crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key_->bytes()) != 0) {
    throw StorageError("The credential entry \"" + std::string(entry) +
                       "\" does not open with this device's key (the key file was replaced or the entry altered)");
  }
  return secret;
}

void CredentialStore::Delete(std::string_view entry) {
  delete_.Reset();
  delete_.Bind(1, entry).Step();
}

}  // namespace engine
