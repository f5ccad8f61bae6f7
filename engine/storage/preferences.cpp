/*
 * Passes the static preference calls to one PreferenceStore shared by the process through a slot.
 * Calls work before Open as well, on an in-memory store made at first use. Open replaces that
 * store, so values set earlier are not carried over to the file.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/preference_store.h"
#include "engine/storage/store_slot.h"

namespace engine {

namespace {
StoreSlot<PreferenceStore>& Slot() { return StoreSlot<PreferenceStore>::Instance(); }
}  // namespace

// The new store is built before the old one is replaced, so when this throws, the previous store
// stays in use.
void Preferences::Open(const StorageSettings& settings) { Slot().Open(settings); }
void Preferences::Close() { Slot().Close(); }

int Preferences::GetInt(std::string_view key, int defaultValue) { return Slot().Get().GetInt(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Slot().Get().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Slot().Get().GetString(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Slot().Get().SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Slot().Get().SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Slot().Get().SetString(key, value); }

bool Preferences::HasKey(std::string_view key) { return Slot().Get().HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Slot().Get().DeleteKey(key); }
void Preferences::DeleteAll() { Slot().Get().DeleteAll(); }

}  // namespace engine
