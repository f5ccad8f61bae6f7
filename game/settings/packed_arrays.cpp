#include "game/settings/packed_arrays.h"

#include <array>
#include <bit>
#include <optional>
#include <type_traits>

#include "engine/data/base64.h"
#include "engine/data/data_error.h"
#include "engine/text/unicode.h"

namespace {

constexpr std::array<std::string_view, 8> kTypeNames{"Float",   "Int32",   "Bool",       "String",
                                                     "Vector2", "Vector3", "Quaternion", "Color"};

void AppendUint32(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
  }
  return value;
}

void AppendFloat(std::string& bytes, float value) { AppendUint32(bytes, std::bit_cast<std::uint32_t>(value)); }

float ReadFloat(std::string_view bytes, std::size_t at) { return std::bit_cast<float>(ReadUint32(bytes, at)); }

// The components of a float element in their stored order, and the element made from them.
using Floats2 = std::array<float, 2>;
using Floats3 = std::array<float, 3>;
using Floats4 = std::array<float, 4>;
std::array<float, 1> ComponentsOf(float value) { return {value}; }
Floats2 ComponentsOf(const engine::Vector2& value) { return {value.x, value.y}; }
Floats3 ComponentsOf(const engine::Vector3& value) { return {value.x, value.y, value.z}; }
Floats4 ComponentsOf(const engine::Quaternion& value) { return {value.x, value.y, value.z, value.w}; }
Floats4 ComponentsOf(const engine::Color& value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T FromComponents(const std::array<float, PackedElement<T>::components>& c);
template <>
float FromComponents<float>(const std::array<float, 1>& c) {
  return c[0];
}
template <>
engine::Vector2 FromComponents<engine::Vector2>(const Floats2& c) {
  return {c[0], c[1]};
}
template <>
engine::Vector3 FromComponents<engine::Vector3>(const Floats3& c) {
  return {c[0], c[1], c[2]};
}
template <>
engine::Quaternion FromComponents<engine::Quaternion>(const Floats4& c) {
  return engine::Quaternion(c[3], c[0], c[1], c[2]);  // w first
}
template <>
engine::Color FromComponents<engine::Color>(const Floats4& c) {
  return {c[0], c[1], c[2], c[3]};
}

template <class T>
void AppendElement(std::string& bytes, const T& value) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    AppendUint32(bytes, static_cast<std::uint32_t>(value));
  } else {
    for (float component : ComponentsOf(value)) AppendFloat(bytes, component);
  }
}

template <class T>
T ReadElement(std::string_view bytes, std::size_t at) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return static_cast<std::int32_t>(ReadUint32(bytes, at));
  } else {
    std::array<float, PackedElement<T>::components> components{};
    for (std::size_t i = 0; i < components.size(); ++i) components[i] = ReadFloat(bytes, at + 4 * i);
    return FromComponents<T>(components);
  }
}

std::optional<std::string> Decoded(std::string_view text) {
  try {
    return engine::Base64Decode(text);
  } catch (const engine::DataError&) {
    return std::nullopt;
  }
}

char KindByte(PackedArrayType kind) { return static_cast<char>(kind); }

template <class T>
Unpacked<T> Refused(Unpacking why) {
  return {why, {}};
}

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string PackedArrayTypeName(int kind) {
  if (kind >= 0 && kind < static_cast<int>(kTypeNames.size()))
    return std::string(kTypeNames[static_cast<std::size_t>(kind)]);
  return std::to_string(kind);
}

template <class T>
std::string PackNumbers(std::span<const T> values) {
  std::string bytes(1, KindByte(PackedElement<T>::kind));
  bytes.reserve(1 + 4 * PackedElement<T>::components * values.size());
  for (const T& value : values) AppendElement(bytes, value);
  return engine::Base64Encode(bytes);
}

template <class T>
Unpacked<T> UnpackNumbers(std::string_view stored) {
  const std::optional<std::string> bytes = Decoded(stored);
  constexpr std::size_t width = 4 * PackedElement<T>::components;
  if (!bytes || bytes->empty() || (bytes->size() - 1) % width != 0) return Refused<T>(Unpacking::Corrupt);
  if ((*bytes)[0] != KindByte(PackedElement<T>::kind)) return Refused<T>(Unpacking::WrongKind);
  Unpacked<T> unpacked;
  unpacked.values.reserve((bytes->size() - 1) / width);
  for (std::size_t at = 1; at < bytes->size(); at += width) unpacked.values.push_back(ReadElement<T>(*bytes, at));
  return unpacked;
}

#define PACKED_NUMBER(T)                                          \
  template std::string PackNumbers<T>(std::span<const T> values); \
  template Unpacked<T> UnpackNumbers<T>(std::string_view stored);
PACKED_NUMBER(float)
PACKED_NUMBER(std::int32_t)
PACKED_NUMBER(engine::Vector2)
PACKED_NUMBER(engine::Vector3)
PACKED_NUMBER(engine::Quaternion)
PACKED_NUMBER(engine::Color)
#undef PACKED_NUMBER

std::string PackBools(const std::vector<bool>& values) {
  constexpr std::size_t kHeader = 5;
  std::string bytes(1, KindByte(PackedArrayType::Bool));
  AppendUint32(bytes, static_cast<std::uint32_t>(values.size()));
  bytes.resize(kHeader + (values.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i]) bytes[kHeader + i / 8] = static_cast<char>(bytes[kHeader + i / 8] | (1 << (i % 8)));
  }
  return engine::Base64Encode(bytes);
}

Unpacked<bool> UnpackBools(std::string_view stored) {
  constexpr std::size_t kHeader = 5;
  const std::optional<std::string> bytes = Decoded(stored);
  if (!bytes || bytes->size() < kHeader + 1) return Refused<bool>(Unpacking::Corrupt);
  if ((*bytes)[0] != KindByte(PackedArrayType::Bool)) return Refused<bool>(Unpacking::WrongKind);
  const auto count = static_cast<std::int32_t>(ReadUint32(*bytes, 1));
  const std::size_t storedBits = 8 * (bytes->size() - kHeader);
  if (count < 0 || static_cast<std::size_t>(count) > storedBits) return Refused<bool>(Unpacking::Corrupt);
  Unpacked<bool> unpacked;
  unpacked.values.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < unpacked.values.size(); ++i) {
    unpacked.values[i] = (static_cast<unsigned char>((*bytes)[kHeader + i / 8]) >> (i % 8)) & 1u;
  }
  return unpacked;
}

std::string PackTexts(std::span<const std::string> texts) {
  std::string header(1, KindByte(PackedArrayType::String));
  std::string joined;
  for (const std::string& text : texts) {
    header.push_back(static_cast<char>(engine::Utf16Length(text)));
    joined += text;
  }
  return engine::Base64Encode(header) + "|" + joined;
}

Unpacked<std::string> UnpackTexts(std::string_view stored) {
  const std::u16string units = engine::ToUtf16(stored);
  const std::size_t bar = units.find(u'|');
  if (bar == std::u16string::npos || bar < 4) return Refused<std::string>(Unpacking::Corrupt);
  const std::optional<std::string> header = Decoded(engine::FromUtf16(std::u16string_view(units).substr(0, bar)));
  if (!header || header->empty()) return Refused<std::string>(Unpacking::Corrupt);
  if ((*header)[0] != KindByte(PackedArrayType::String)) return Refused<std::string>(Unpacking::WrongKind);
  Unpacked<std::string> unpacked;
  std::size_t at = bar + 1;
  for (std::size_t i = 1; i < header->size(); ++i) {
    const std::size_t length = static_cast<unsigned char>((*header)[i]);
    const std::size_t end = at + length;
    if (end > units.size() || (end < units.size() && IsLowSurrogate(units[end]))) {
      return Refused<std::string>(Unpacking::Corrupt);
    }
    unpacked.values.push_back(engine::FromUtf16(std::u16string_view(units).substr(at, length)));
    at = end;
  }
  return unpacked;
}

int StoredArrayKind(std::string_view stored) {
  const std::optional<std::string> bytes = Decoded(stored.substr(0, stored.find('|')));
  if (!bytes) return kNotBase64;
  if (bytes->empty()) return kNoStoredBytes;
  return static_cast<unsigned char>((*bytes)[0]);
}
