/*
 * Holds one parsed JSON object and answers typed reads from it. Parse admits only objects, which
 * the key lookups rely on. The typed getters look the key up through Find and check the stored
 * kind before converting, so a mismatch gives the fallback instead of an exception.
 */
#include "engine/services/remote_config_values.h"

#include <functional>
#include <limits>

namespace engine {

std::optional<RemoteConfigValues> RemoteConfigValues::Parse(std::string_view text, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value to
  // test for.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    error = "Remote configuration is not valid JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    error = "Remote configuration is not a JSON object";
    return std::nullopt;
  }
  RemoteConfigValues values;
  values.values_ = std::move(parsed);
  return values;
}

std::vector<std::string> RemoteConfigValues::GetKeys() const {
  std::vector<std::string> keys;
  for (const auto& item : values_.items()) keys.push_back(item.key());
  return keys;
}

const nlohmann::json* RemoteConfigValues::Find(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &*found;
}

int RemoteConfigValues::GetInt(const std::string& key, int fallback) const {
  const std::int64_t value = GetLong(key, fallback);
  // Checked in 64 bits before narrowing: 3000000000 is read whole by GetLong, does not fit a
  // 32-bit int, and so gives the fallback, not a wrapped number.
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : fallback;
}

std::int64_t RemoteConfigValues::GetLong(const std::string& key, std::int64_t fallback) const {
  const nlohmann::json* value = Find(key);
  // A number written with a fraction is stored as floating point, so 3.0 gives the fallback here
  // although GetFloat reads it.
  if (value == nullptr || !value->is_number_integer()) return fallback;
  // Non-negative integers are parsed as unsigned, so 9223372036854775808 passes the integer test
  // above but would turn negative in the conversion below.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    return fallback;
  }
  return value->get<std::int64_t>();
}

float RemoteConfigValues::GetFloat(const std::string& key, float fallback) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_number() ? value->get<float>() : fallback;
}

bool RemoteConfigValues::GetBool(const std::string& key, bool fallback) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string RemoteConfigValues::GetString(const std::string& key, std::string fallback) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : fallback;
}

std::string RemoteConfigValues::GetJson(const std::string& key, std::string fallback) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_structured() ? value->dump() : fallback;
}

// nlohmann's hash walks the value itself (objects in key order), with no per-run seed.
std::size_t RemoteConfigValues::GetHashCode() const { return std::hash<nlohmann::json>{}(values_); }

}  // namespace engine
