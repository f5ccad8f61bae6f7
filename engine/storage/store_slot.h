#pragma once

#include <optional>

#include "engine/reset/static_reset.h"
#include "engine/storage/storage_settings.h"

namespace engine {

// The one store behind a static facade: the store opened on the app's data folder, or, until
// one is opened (as in tests of game code), a fresh in-memory store made on first use.
// Closing it is the facade's reset, which every Runtime construction runs: the next use starts
// from an empty store, and a store on disk keeps its values for the next Open.
template <typename Store>
class StoreSlot final : public ResetHook {
 public:
  static StoreSlot& Instance() {
    static StoreSlot slot;
    return slot;
  }

  // A store that fails to open leaves the slot as it was.
  void Open(const StorageSettings& settings) { store_ = Store::Open(settings.dataFolder, settings.warn); }
  void Close() { store_.reset(); }
  void Reset() override { Close(); }

  Store& Get() {
    if (!store_) store_.emplace(Store::OpenInMemory());
    return *store_;
  }

 private:
  std::optional<Store> store_;
};

}  // namespace engine
