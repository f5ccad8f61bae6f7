#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One set of remote configuration values: a JSON object of key to value. A read answers its
// default when the key is missing or holds another kind of value.
class RemoteConfigValues {
 public:
  RemoteConfigValues() = default;

  // Nothing (and `error` says why) unless `text` is a JSON object.
  static std::optional<RemoteConfigValues> Parse(std::string_view text, std::string& error);
  std::string ToJson() const { return values_.dump(); }

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  std::vector<std::string> GetKeys() const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  std::string GetString(const std::string& key, std::string fallback = "") const;
  // The JSON text of an object or array value.
  std::string GetJson(const std::string& key, std::string fallback = "{}") const;
  // The same for equal sets of keys and values, in every run; key order does not matter.
  std::size_t GetHashCode() const;

 private:
  const nlohmann::json* Find(const std::string& key) const;

  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
