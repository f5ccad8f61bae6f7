#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/settings/packed_arrays.h"

// Typed values over the local preferences, which hold only integers, floats and texts: booleans
// as 1 or 0, a 64-bit integer as its two halves under key + "_lowBits" and key + "_highBits",
// everything else as a packed text (see packed_arrays.h). Setters answer false when they refuse
// the value (with a logged reason) or the store fails (without one) and then leave the stored
// value as it was; getters log what they cannot read and answer the empty array or the fallback.
// Nothing is cached and nothing is flushed.
class PlayerPref {
 public:
  using ArrayType = PackedArrayType;

  static bool SetBool(std::string_view name, bool value);
  // The stored integer equals 1; absent reads the default.
  static bool GetBool(std::string_view name, bool defaultValue = false);

  static void SetLong(std::string_view key, std::int64_t value);
  // An absent half reads as the matching half of the default.
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SplitLong(std::int64_t input, std::int32_t& lowBits, std::int32_t& highBits);

  static bool SetVector2(std::string_view key, const engine::Vector2& vector);
  static bool SetVector3(std::string_view key, const engine::Vector3& vector);
  static bool SetQuaternion(std::string_view key, const engine::Quaternion& rotation);
  static bool SetColor(std::string_view key, const engine::Color& color);
  // Too few stored floats give zero vectors, the identity rotation and colour (0, 0, 0, 0).
  static engine::Vector2 GetVector2(std::string_view key);
  static engine::Vector3 GetVector3(std::string_view key);
  static engine::Quaternion GetQuaternion(std::string_view key);
  static engine::Color GetColor(std::string_view key);
  // The default only when the key is absent.
  static engine::Vector2 GetVector2(std::string_view key, const engine::Vector2& defaultValue);
  static engine::Vector3 GetVector3(std::string_view key, const engine::Vector3& defaultValue);
  static engine::Quaternion GetQuaternion(std::string_view key, const engine::Quaternion& defaultValue);
  static engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);

  static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
  static bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& values);
  static bool SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& values);
  static bool SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& values);
  static bool SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& values);
  static bool SetColorArray(std::string_view key, const std::vector<engine::Color>& values);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  // Refuses an absent entry and texts of 256 UTF-16 code units or more.
  static bool SetStringArray(std::string_view key, const std::vector<std::optional<std::string>>& values);

  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<std::int32_t> GetIntArray(std::string_view key);
  static std::vector<engine::Vector2> GetVector2Array(std::string_view key);
  static std::vector<engine::Vector3> GetVector3Array(std::string_view key);
  static std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key);
  static std::vector<engine::Color> GetColorArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key);
  // `defaultSize` copies of the default only when the key is absent; a present key answers what
  // the one-argument getter does, even when that is empty.
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
  static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue, int defaultSize);
  static std::vector<engine::Vector2> GetVector2Array(std::string_view key, const engine::Vector2& defaultValue,
                                                      int defaultSize);
  static std::vector<engine::Vector3> GetVector3Array(std::string_view key, const engine::Vector3& defaultValue,
                                                      int defaultSize);
  static std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key,
                                                            const engine::Quaternion& defaultValue, int defaultSize);
  static std::vector<engine::Color> GetColorArray(std::string_view key, const engine::Color& defaultValue,
                                                  int defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                                 int defaultSize);

  // Logs key + " is a " + kind + " array"; nothing for an entry without bytes.
  static void ShowArrayType(std::string_view key);
};
