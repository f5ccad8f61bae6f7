/*
 * Settles which configuration values are in use after a fetch. A parsed reply replaces them and
 * goes to the cache file; a failure falls back to the last reply kept in memory, then to the file,
 * then to no values. Both paths set the values and their origin together.
 */
#include "engine/services/remote_config_store.h"

#include "engine/storage/atomic_file.h"

namespace engine {

ConfigResponse RemoteConfigStore::AcceptReply(std::string_view body, const std::filesystem::path& cacheFile) {
  std::string error;
  std::optional<RemoteConfigValues> parsed = RemoteConfigValues::Parse(body, error);
  if (!parsed) return Fallback(std::move(error), cacheFile);
  // An unwritable cache only costs the next offline run its values; this one goes on.
  WriteFileAtomically(cacheFile, parsed->ToJson());
  // Copied before the move below empties `parsed`. A later failed fetch in this run can then reuse
  // these values even if the file could not be written.
  lastRemote_ = parsed;
  values_ = std::move(*parsed);
  origin_ = ConfigOrigin::Remote;
  return {ConfigOrigin::Remote, {}};
}

ConfigResponse RemoteConfigStore::Fallback(std::string error, const std::filesystem::path& cacheFile) {
  if (std::optional<RemoteConfigValues> cached = Cached(cacheFile)) {
    values_ = std::move(*cached);
    origin_ = ConfigOrigin::Cached;
  } else {
    values_ = {};
    origin_ = ConfigOrigin::Default;
  }
  return {origin_, std::move(error)};
}

std::optional<RemoteConfigValues> RemoteConfigStore::Cached(const std::filesystem::path& cacheFile) const {
  if (lastRemote_) return lastRemote_;
  const std::optional<std::string> text = ReadWholeFile(cacheFile);
  std::string ignored;
  return text ? RemoteConfigValues::Parse(*text, ignored) : std::nullopt;
}

}  // namespace engine
