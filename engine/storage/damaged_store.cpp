#include "engine/storage/damaged_store.h"

#include <system_error>

namespace engine {

namespace {

// The file itself, then the write-ahead log and its index that SQLite keeps beside it; they
// travel together, so the empty store never replays the damaged one's log.
constexpr std::string_view kSuffixes[] = {"", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return file.string() + std::string(suffix);
}

bool AnyExists(const std::filesystem::path& file) {
  for (const std::string_view suffix : kSuffixes) {
    std::error_code ignored;
    if (std::filesystem::symlink_status(WithSuffix(file, suffix), ignored).type() !=
        std::filesystem::file_type::not_found) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || AnyExists(aside); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  for (const std::string_view suffix : kSuffixes) {
    std::error_code error;
    std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), error);
    if (error && error != std::errc::no_such_file_or_directory) {
      throw StorageError("Cannot move the damaged file " + WithSuffix(file, suffix).string() +
                         " aside: " + error.message());
    }
  }
  return aside;
}

}  // namespace engine
