#include "engine/storage/credential_store.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/damaged_store.h"
#include "engine/storage/posix_file.h"
#include "engine/storage/storage_error.h"

namespace engine {

// The device key, in memory that is locked against swapping and wiped when freed.
class CredentialKey {
 public:
  static constexpr std::size_t kSize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

  CredentialKey() : bytes_(static_cast<unsigned char*>(sodium_malloc(kSize))) {
    if (bytes_ == nullptr) throw StorageError("Cannot allocate memory for the credential key");
  }
  ~CredentialKey() { sodium_free(bytes_); }
  CredentialKey(const CredentialKey&) = delete;
  CredentialKey& operator=(const CredentialKey&) = delete;

  static std::unique_ptr<CredentialKey> Fresh() {
    auto key = std::make_unique<CredentialKey>();
    crypto_aead_xchacha20poly1305_ietf_keygen(key->bytes());
    return key;
  }

  unsigned char* bytes() const { return bytes_; }

 private:
  unsigned char* bytes_;
};

namespace {

constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Where a key file is written before it is linked into place.
constexpr std::string_view kPartialKeySuffix = ".partial-";

void EnsureSodium() {
  if (sodium_init() < 0) throw StorageError("Cannot initialise libsodium");
}

[[noreturn]] void ThrowSystemError(std::string_view doing, const std::filesystem::path& file) {
  throw StorageError("Cannot " + std::string(doing) + " " + file.string() + ": " + std::strerror(errno));
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The sealed form: the nonce, then the cipher text with its tag. The entry name is bound in as
// associated data, so a sealed value copied to another entry does not open there.
std::string Seal(std::string_view entry, std::string_view secret, const CredentialKey& key) {
  std::string sealed(kOverhead + secret.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(nonce, kNonceSize);
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, Bytes(secret), secret.size(), Bytes(entry),
                                             entry.size(), nullptr, nonce, key.bytes());
  return sealed;
}

// None when the value does not open as the secret of this entry under this key.
std::optional<std::string> Unseal(std::string_view entry, std::string_view sealed, const CredentialKey& key) {
  if (sealed.size() < kOverhead) return std::nullopt;
  std::string secret(sealed.size() - kOverhead, '\0');
  const unsigned char* nonce = Bytes(sealed);
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(secret.data()), nullptr, nullptr,
                                                 nonce + kNonceSize, sealed.size() - kNonceSize, Bytes(entry),
                                                 entry.size(), nonce, key.bytes()) != 0) {
    return std::nullopt;
  }
  return secret;
}

std::unique_ptr<CredentialKey> ReadKeyFile(const FileDescriptor& file, const std::filesystem::path& path) {
  struct stat status {};
  if (fstat(file.get(), &status) != 0) ThrowSystemError("inspect the credential key file", path);
  if (!S_ISREG(status.st_mode)) throw DamagedStoreError("The credential key file " + path.string() + " is not a file");
  if (status.st_uid != geteuid()) {
    throw RefusedKeyFileError("The credential key file " + path.string() +
                              " belongs to another user, so it is refused and no credentials are kept; remove it "
                              "to start a new key");
  }
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    throw RefusedKeyFileError("The credential key file " + path.string() + " has mode " + mode +
                              ": others may use it, so it is refused and no credentials are kept; let only its "
                              "owner read it (chmod 600 " +
                              path.string() + ")");
  }
  if (status.st_size != static_cast<off_t>(CredentialKey::kSize)) {
    throw DamagedStoreError("The credential key file " + path.string() + " does not hold a key");
  }
  auto key = std::make_unique<CredentialKey>();
  std::size_t done = 0;
  while (done < CredentialKey::kSize) {
    const ssize_t got = read(file.get(), key->bytes() + done, CredentialKey::kSize - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) ThrowSystemError("read the credential key file", path);
    done += static_cast<std::size_t>(got);
  }
  return key;
}

// Writes a new key beside the final name and links it into place, so the key file appears
// whole or not at all. Answers nullptr when the attempt lost: another process linked its key
// first (that key wins), or cleared this one's partial file as stale.
std::unique_ptr<CredentialKey> CreateKeyFile(const std::filesystem::path& path) {
  std::string partial = path.string() + std::string(kPartialKeySuffix) + "XXXXXX";
  const FileDescriptor file(mkostemp(partial.data(), O_CLOEXEC));  // mkostemp creates with mode 0600
  if (file.get() < 0) ThrowSystemError("create the credential key file", path);
  auto key = CredentialKey::Fresh();
  if (!WriteAllAndSync(file, key->bytes(), CredentialKey::kSize)) {
    const int writeError = errno;
    unlink(partial.c_str());
    errno = writeError;
    ThrowSystemError("write the credential key file", path);
  }
  const int linked = link(partial.c_str(), path.c_str());
  const int linkError = errno;
  unlink(partial.c_str());
  if (linked != 0) {
    if (linkError == EEXIST || linkError == ENOENT) return nullptr;
    errno = linkError;
    ThrowSystemError("create the credential key file", path);
  }
  if (!SyncFolder(path.parent_path())) ThrowSystemError("keep the credential key file", path);
  return key;
}

std::unique_ptr<CredentialKey> LoadOrCreateKey(const std::filesystem::path& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Not blocking: a pipe in the key file's place must not stall the start.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() >= 0) return ReadKeyFile(file, path);
    // A link may lead anywhere, to a key others share or to nothing: it is no key of ours.
    if (errno == ELOOP) throw DamagedStoreError("The credential key file " + path.string() + " is a symbolic link");
    if (errno != ENOENT) ThrowSystemError("open the credential key file", path);
    if (auto key = CreateKeyFile(path)) return key;
  }
  throw StorageError("Cannot settle on a credential key file at " + path.string());
}

// Partial key files of a process killed while it made the key. Another process still making
// one loses only that attempt, and reads the key that is now in place.
void RemovePartialKeyFiles(const std::filesystem::path& keyFile) {
  const std::string prefix = keyFile.filename().string() + std::string(kPartialKeySuffix);
  std::error_code ignored;
  for (const auto& item : std::filesystem::directory_iterator(keyFile.parent_path(), ignored)) {
    if (item.path().filename().string().starts_with(prefix)) std::filesystem::remove(item.path(), ignored);
  }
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

// Entries sealed under another key (the key file was lost or replaced), altered, or moved from
// another entry can never open again: they are dropped with one warning, so every later start
// goes on without them.
void DropEntriesThatDoNotOpen(SqliteDatabase& database, const CredentialKey& key, const std::filesystem::path& file,
                              const StorageWarning& warn) {
  std::vector<std::string> unopenable;
  SqliteStatement select = database.Prepare("SELECT entry, sealed FROM credentials");
  while (select.Step()) {
    if (!Unseal(select.TextColumn(0), select.BlobColumn(1), key)) unopenable.emplace_back(select.TextColumn(0));
  }
  if (unopenable.empty()) return;
  SqliteStatement drop = database.Prepare("DELETE FROM credentials WHERE entry = ?1");
  for (const std::string& entry : unopenable) {
    drop.Reset();
    drop.Bind(1, entry).Step();
  }
  warn(std::to_string(unopenable.size()) + " credential " + (unopenable.size() == 1 ? "entry" : "entries") + " in " +
       file.string() + " did not open with this device's key (the key file was replaced, or the entries altered) " +
       "and " + (unopenable.size() == 1 ? "was" : "were") + " dropped; signing in again stores them anew");
}

}  // namespace

CredentialStore CredentialStore::Open(const std::filesystem::path& dataFolder, const StorageWarning& warn) {
  EnsureSodium();
  EnsureDataFolder(dataFolder);
  const std::filesystem::path keyFile = dataFolder / "credentials.key";
  std::unique_ptr<CredentialKey> key =
      OpenOrMoveAside(keyFile, "a new key", warn, [&] { return LoadOrCreateKey(keyFile); });
  RemovePartialKeyFiles(keyFile);
  const std::filesystem::path databaseFile = dataFolder / "credentials.db";
  SqliteDatabase database = OpenOrMoveAside(databaseFile, "an empty store", warn, [&] {
    SqliteDatabase opened = WithTable(SqliteDatabase::Open(CreatePrivateFile(databaseFile)));
    DropEntriesThatDoNotOpen(opened, *key, databaseFile, warn);
    return opened;
  });
  return CredentialStore(std::move(database), std::move(key));
}

CredentialStore CredentialStore::OpenInMemory() {
  EnsureSodium();
  return CredentialStore(WithTable(SqliteDatabase::OpenInMemory()), CredentialKey::Fresh());
}

CredentialStore::CredentialStore(SqliteDatabase database, std::unique_ptr<CredentialKey> key)
    : key_(std::move(key)),
      database_(std::move(database)),
      upsert_(database_.Prepare("INSERT INTO credentials (entry, sealed) VALUES (?1, ?2) "
                                "ON CONFLICT (entry) DO UPDATE SET sealed = excluded.sealed")),
      select_(database_.Prepare("SELECT sealed FROM credentials WHERE entry = ?1")),
      delete_(database_.Prepare("DELETE FROM credentials WHERE entry = ?1")) {}

CredentialStore::CredentialStore(CredentialStore&&) noexcept = default;
CredentialStore& CredentialStore::operator=(CredentialStore&&) noexcept = default;
CredentialStore::~CredentialStore() = default;

void CredentialStore::Store(std::string_view entry, std::string_view secret) {
  upsert_.Reset();
  upsert_.Bind(1, entry).BindBlob(2, Seal(entry, secret, *key_)).Step();
}

std::optional<std::string> CredentialStore::Read(std::string_view entry) {
  select_.Reset();
  if (!select_.Bind(1, entry).Step()) return std::nullopt;
  std::optional<std::string> secret = Unseal(entry, select_.BlobColumn(0), *key_);
  if (!secret) {
    throw StorageError(
        "The credential entry \"" + std::string(entry) +
        "\" does not open with this device's key (it was altered, or moved from another entry, since the "
        "store opened)");
  }
  return secret;
}

void CredentialStore::Delete(std::string_view entry) {
  delete_.Reset();
  delete_.Bind(1, entry).Step();
}

}  // namespace engine
