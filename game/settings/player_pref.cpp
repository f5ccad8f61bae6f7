/*
 * Stores flags, 64-bit integers, vectors, colours and arrays on top of preferences that are
 * written here as integers and strings. Array setters check their input, pack it and save it
 * through one helper that turns a storage failure into false; array getters look for the key,
 * unpack the text and log a bad entry before returning an empty array. Lone vectors, rotations and
 * colours go through the float array methods. Overloads with a default use it for an absent key,
 * not for an unreadable entry.
 */
#include "game/settings/player_pref.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage_error.h"
#include "engine/text/unicode.h"

namespace {

// PackTexts keeps each length in one byte, which sets this limit.
constexpr std::size_t kLongestText = 255;

// A store that fails answers false; the failure is not logged.
template <class Write>
bool Stored(Write write) {
  try {
    write();
    // Reached when the write did not throw. Exceptions other than StorageError pass on to the
    // caller.
    return true;
  } catch (const engine::StorageError&) {
    return false;
  }
}

bool SaveText(std::string_view key, const std::string& text) {
  return Stored([&] { engine::Preferences::SetString(key, text); });
}

// Returns false so that a setter can log and give its own answer in one statement.
bool RefuseEmpty(std::string_view key, std::string_view kindName) {
  engine::Log::Error("The {} array cannot have 0 entries when setting {}", kindName, key);
  return false;
}

// The values of a refused entry are already empty, so logging is all that separates the outcomes
// here.
template <class T>
std::vector<T> Reported(std::string_view key, Unpacked<T> unpacked, std::string_view kindWord) {
  if (unpacked.outcome == Unpacking::Corrupt) engine::Log::Error("Corrupt preference file for {}", key);
  if (unpacked.outcome == Unpacking::WrongKind) engine::Log::Error("{} is not a {} array", key, kindWord);
  return std::move(unpacked.values);
}

template <class T>
bool SetNumbers(std::string_view key, const std::vector<T>& values) {
  if (values.empty()) return RefuseEmpty(key, PackedArrayTypeName(static_cast<int>(PackedElement<T>::kind)));
  // T is named because a vector argument does not let the compiler deduce the span's element type.
  return SaveText(key, PackNumbers<T>(values));
}

template <class T>
std::vector<T> GetNumbers(std::string_view key) {
  // An absent key is an ordinary case: it gives an empty array and logs nothing.
  if (!engine::Preferences::HasKey(key)) return {};
  return Reported(key, UnpackNumbers<T>(engine::Preferences::GetString(key)),
                  PackedArrayTypeName(static_cast<int>(PackedElement<T>::kind)));
}

// Picks by the key's presence alone: a corrupt entry gives the getter's empty array, not the
// defaults.
template <class T, class Get>
std::vector<T> OrDefaults(std::string_view key, const T& defaultValue, int defaultSize, Get get) {
  if (engine::Preferences::HasKey(key)) return get(key);
  // A negative size is raised to 0 before the cast, which would otherwise make it enormous. Size 3
  // gives three copies of the default.
  return std::vector<T>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
}

// As with arrays, a key that exists but cannot be read gives the getter's own fallback, not
// defaultValue.
template <class T, class Get>
T OrDefault(std::string_view key, const T& defaultValue, Get get) {
  return engine::Preferences::HasKey(key) ? get(key) : defaultValue;
}

// Shifts as unsigned, so no sign bits are drawn in, and keeps the low 32 bits. For 4294967301
// (2^32 + 5), shift 0 gives 5 and shift 32 gives 1.
std::int32_t Half(std::int64_t value, int shift) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> shift));
}

}  // namespace

bool PlayerPref::SetBool(std::string_view name, bool value) {
  return Stored([&] { engine::Preferences::SetInt(name, value ? 1 : 0); });
}

bool PlayerPref::GetBool(std::string_view name, bool defaultValue) {
  // A stored integer other than 1 reads as false, whatever the default.
  return engine::Preferences::GetInt(name, defaultValue ? 1 : 0) == 1;
}

void PlayerPref::SplitLong(std::int64_t input, std::int32_t& lowBits, std::int32_t& highBits) {
  lowBits = Half(input, 0);
  highBits = Half(input, 32);
}

// The value takes two entries, and the suffixes must stay the same as in GetLong. The writes do
// not go through Stored, so a StorageError reaches the caller.
void PlayerPref::SetLong(std::string_view key, std::int64_t value) {
  std::int32_t low = 0;
  std::int32_t high = 0;
  SplitLong(value, low, high);
  engine::Preferences::SetInt(std::string(key) + "_lowBits", low);
  engine::Preferences::SetInt(std::string(key) + "_highBits", high);
}

std::int64_t PlayerPref::GetLong(std::string_view key, std::int64_t defaultValue) {
  std::int32_t defaultLow = 0;
  std::int32_t defaultHigh = 0;
  // The default is split the same way because each half is looked up separately and falls back on
  // its own part.
  SplitLong(defaultValue, defaultLow, defaultHigh);
  // The low half must be unsigned before it is widened, or a negative one would fill the high half
  // with ones. Low −1 and high 1 join to 8589934591.
  const auto low = static_cast<std::uint32_t>(engine::Preferences::GetInt(std::string(key) + "_lowBits", defaultLow));
  const auto high =
      static_cast<std::uint32_t>(engine::Preferences::GetInt(std::string(key) + "_highBits", defaultHigh));
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

// Saved with the Float kind, so GetFloatArray can read this entry, while GetVector2Array reports
// it as the wrong kind.
bool PlayerPref::SetVector2(std::string_view key, const engine::Vector2& vector) {
  return SetFloatArray(key, {vector.x, vector.y});
}

bool PlayerPref::SetVector3(std::string_view key, const engine::Vector3& vector) {
  return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

bool PlayerPref::SetQuaternion(std::string_view key, const engine::Quaternion& rotation) {
  return SetFloatArray(key, {rotation.x, rotation.y, rotation.z, rotation.w});
}

bool PlayerPref::SetColor(std::string_view key, const engine::Color& color) {
  return SetFloatArray(key, {color.r, color.g, color.b, color.a});
}

engine::Vector2 PlayerPref::GetVector2(std::string_view key) {
  const std::vector<float> floats = GetFloatArray(key);
  // Too few floats, as from an absent or corrupt entry, give the zero vector; floats beyond the
  // second are ignored.
  return floats.size() < 2 ? engine::Vector2(0.0f) : engine::Vector2(floats[0], floats[1]);
}

engine::Vector3 PlayerPref::GetVector3(std::string_view key) {
  const std::vector<float> floats = GetFloatArray(key);
  return floats.size() < 3 ? engine::Vector3(0.0f) : engine::Vector3(floats[0], floats[1], floats[2]);
}

engine::Quaternion PlayerPref::GetQuaternion(std::string_view key) {
  const std::vector<float> floats = GetFloatArray(key);
  // The fallback is the identity rotation, since four zeros would not be a rotation.
  if (floats.size() < 4) return engine::Identity();
  // Members are set by name, so the stored x, y, z, w order does not rely on the order of a
  // constructor's parameters.
  engine::Quaternion rotation;
  rotation.x = floats[0];
  rotation.y = floats[1];
  rotation.z = floats[2];
  rotation.w = floats[3];
  return rotation;
}

engine::Color PlayerPref::GetColor(std::string_view key) {
  const std::vector<float> floats = GetFloatArray(key);
  // With fewer than four floats the result is a default-constructed colour.
  return floats.size() < 4 ? engine::Color() : engine::Color(floats[0], floats[1], floats[2], floats[3]);
}

engine::Vector2 PlayerPref::GetVector2(std::string_view key, const engine::Vector2& defaultValue) {
  // The lambda selects the overload without a default; the overloaded name alone could not be
  // deduced as a template argument.
  return OrDefault(key, defaultValue, [](std::string_view k) { return GetVector2(k); });
}

engine::Vector3 PlayerPref::GetVector3(std::string_view key, const engine::Vector3& defaultValue) {
  return OrDefault(key, defaultValue, [](std::string_view k) { return GetVector3(k); });
}

engine::Quaternion PlayerPref::GetQuaternion(std::string_view key, const engine::Quaternion& defaultValue) {
  return OrDefault(key, defaultValue, [](std::string_view k) { return GetQuaternion(k); });
}

engine::Color PlayerPref::GetColor(std::string_view key, const engine::Color& defaultValue) {
  return OrDefault(key, defaultValue, [](std::string_view k) { return GetColor(k); });
}

bool PlayerPref::SetFloatArray(std::string_view key, const std::vector<float>& values) {
  // The element type is deduced from the vector, and it fixes the kind byte and the width of the
  // entry.
  return SetNumbers(key, values);
}
bool PlayerPref::SetIntArray(std::string_view key, const std::vector<std::int32_t>& values) {
  return SetNumbers(key, values);
}
bool PlayerPref::SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& values) {
  return SetNumbers(key, values);
}
bool PlayerPref::SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& values) {
  return SetNumbers(key, values);
}
bool PlayerPref::SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& values) {
  return SetNumbers(key, values);
}
bool PlayerPref::SetColorArray(std::string_view key, const std::vector<engine::Color>& values) {
  return SetNumbers(key, values);
}

// std::vector<bool> is not a contiguous run of bool and cannot be viewed as a span, so flags
// bypass SetNumbers.
bool PlayerPref::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  if (values.empty()) return RefuseEmpty(key, "bool");
  return SaveText(key, PackBools(values));
}

// Each entry is checked before anything is saved, so one bad entry refuses the whole array and
// leaves the stored one as it was.
bool PlayerPref::SetStringArray(std::string_view key, const std::vector<std::optional<std::string>>& values) {
  if (values.empty()) return RefuseEmpty(key, "string");
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const std::optional<std::string>& value : values) {
    if (!value) {
      engine::Log::Error("Can't save null entries in the string array when setting {}", key);
      return false;
    }
    // Length is counted in UTF-16 units, as in the packed form. A character outside the basic
    // plane counts as 2, so 128 of them make 256 and are refused.
    if (engine::Utf16Length(*value) > kLongestText) {
      engine::Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    texts.push_back(*value);
  }
  return SaveText(key, PackTexts(texts));
}

std::vector<float> PlayerPref::GetFloatArray(std::string_view key) { return GetNumbers<float>(key); }
std::vector<std::int32_t> PlayerPref::GetIntArray(std::string_view key) { return GetNumbers<std::int32_t>(key); }
std::vector<engine::Vector2> PlayerPref::GetVector2Array(std::string_view key) {
  return GetNumbers<engine::Vector2>(key);
}
std::vector<engine::Vector3> PlayerPref::GetVector3Array(std::string_view key) {
  return GetNumbers<engine::Vector3>(key);
}
std::vector<engine::Quaternion> PlayerPref::GetQuaternionArray(std::string_view key) {
  return GetNumbers<engine::Quaternion>(key);
}
std::vector<engine::Color> PlayerPref::GetColorArray(std::string_view key) { return GetNumbers<engine::Color>(key); }

std::vector<bool> PlayerPref::GetBoolArray(std::string_view key) {
  // Checked here because flags do not pass through GetNumbers, which does the same for numeric
  // arrays.
  if (!engine::Preferences::HasKey(key)) return {};
  return Reported(key, UnpackBools(engine::Preferences::GetString(key)), "boolean");
}

std::vector<std::string> PlayerPref::GetStringArray(std::string_view key) {
  if (!engine::Preferences::HasKey(key)) return {};
  // A corrupt header or a bad cut discards all the texts, including those already read.
  return Reported(key, UnpackTexts(engine::Preferences::GetString(key)), "string");
}

std::vector<float> PlayerPref::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
  // The getter passed on runs just when the key exists, so errors are logged for stored entries
  // and not for defaults.
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetFloatArray(k); });
}
std::vector<std::int32_t> PlayerPref::GetIntArray(std::string_view key, std::int32_t defaultValue, int defaultSize) {
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetIntArray(k); });
}
std::vector<engine::Vector2> PlayerPref::GetVector2Array(std::string_view key, const engine::Vector2& defaultValue,
                                                         int defaultSize) {
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetVector2Array(k); });
}
std::vector<engine::Vector3> PlayerPref::GetVector3Array(std::string_view key, const engine::Vector3& defaultValue,
                                                         int defaultSize) {
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetVector3Array(k); });
}
std::vector<engine::Quaternion> PlayerPref::GetQuaternionArray(std::string_view key,
                                                               const engine::Quaternion& defaultValue,
                                                               int defaultSize) {
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetQuaternionArray(k); });
}
std::vector<engine::Color> PlayerPref::GetColorArray(std::string_view key, const engine::Color& defaultValue,
                                                     int defaultSize) {
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetColorArray(k); });
}
std::vector<bool> PlayerPref::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetBoolArray(k); });
}
std::vector<std::string> PlayerPref::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                    int defaultSize) {
  // An array read from the store keeps its own length; defaultSize does not pad or cut it.
  return OrDefaults(key, defaultValue, defaultSize, [](std::string_view k) { return GetStringArray(k); });
}

// A diagnostic that decodes the entry but looks no further than its kind byte, so damage after
// that byte goes unnoticed. A lone vector or colour is shown as a Float array.
void PlayerPref::ShowArrayType(std::string_view key) {
  const int kind = StoredArrayKind(engine::Preferences::GetString(key));
  if (kind == kNotBase64) {
    engine::Log::Error("Corrupt preference file for {}", key);
  } else if (kind != kNoStoredBytes) {
    engine::Log::Info("{} is a {} array", key, PackedArrayTypeName(kind));
  }
}
