/*
 * Forwards each store call straight to the engine's static preferences, with the key unchanged.
 * Nothing is cached here, so a read goes to the store every time.
 */
#include "scripting/core/data_provider_default.h"

#include "engine/storage/preferences.h"

namespace Velmora::Core {

// The default travels down with the key, so no separate HasKey test is made first.
std::string DataProviderDefault::GetString(std::string_view key, std::string_view defaultValue) {
  return engine::Preferences::GetString(key, defaultValue);
}
void DataProviderDefault::SetString(std::string_view key, std::string_view value) {
  engine::Preferences::SetString(key, value);
}
// No key filter is applied, so this is not limited to the keys written through this provider.
void DataProviderDefault::DeleteAll() { engine::Preferences::DeleteAll(); }
void DataProviderDefault::DeleteKey(std::string_view key) { engine::Preferences::DeleteKey(key); }
bool DataProviderDefault::HasKey(std::string_view key) { return engine::Preferences::HasKey(key); }
float DataProviderDefault::GetFloat(std::string_view key, float defaultValue) {
  return engine::Preferences::GetFloat(key, defaultValue);
}
int DataProviderDefault::GetInt(std::string_view key, int defaultValue) {
  return engine::Preferences::GetInt(key, defaultValue);
}
void DataProviderDefault::SetFloat(std::string_view key, float value) { engine::Preferences::SetFloat(key, value); }
void DataProviderDefault::SetInt(std::string_view key, int value) { engine::Preferences::SetInt(key, value); }

}  // namespace Velmora::Core
