// Arbitrary bytes as a remote configuration reply and the cache file left by an earlier run
// (split at the first NUL byte). A reply that reads is kept in the cache and reads back the same;
// otherwise the cache or the defaults serve. Every value answers every typed read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/services/remote_config_store.h"
#include "engine/services/remote_config_values.h"
#include "engine/storage/atomic_file.h"
#include "fuzz/fuzz_input.h"

namespace {

void ReadEveryValue(const engine::RemoteConfigValues& values) {
  for (const std::string& key : values.GetKeys()) {
    (void)values.GetInt(key);
    (void)values.GetLong(key);
    (void)values.GetFloat(key);
    (void)values.GetBool(key);
    (void)values.GetString(key);
    (void)values.GetJson(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [reply, cached] = fuzz::SplitAt(fuzz::TextOf(data, size), '\0');
  const std::filesystem::path cacheFile = fuzz::ScratchFolder() / "remote-config.json";
  fuzz::WriteFile(cacheFile, cached);

  engine::RemoteConfigStore store;
  const engine::ConfigResponse offline = store.Fallback("offline", cacheFile);
  if (offline.origin == engine::ConfigOrigin::Remote || offline.error != "offline") __builtin_trap();
  ReadEveryValue(store.values());

  const engine::ConfigResponse fetched = store.AcceptReply(reply, cacheFile);
  ReadEveryValue(store.values());
  if (fetched.origin == engine::ConfigOrigin::Remote) {
    std::string error;
    const auto kept = engine::RemoteConfigValues::Parse(engine::ReadWholeFile(cacheFile).value_or(""), error);
    if (!kept || kept->ToJson() != store.values().ToJson()) __builtin_trap();
  } else if (fetched.error.empty()) {
    __builtin_trap();
  }
  return 0;
}
