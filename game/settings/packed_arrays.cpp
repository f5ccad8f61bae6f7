/*
 * Converts arrays to storable text and back. Packing builds a byte string that starts with the
 * kind byte and encodes it as base64; unpacking decodes it, checks length and kind, and only then
 * reads elements. Numeric types share one template pair driven by PackedElement and the
 * AppendElement and ReadElement overloads, while flags and texts have their own pairs. Bad input
 * comes back as an outcome with no values, so reporting is left to the caller.
 */
#include "game/settings/packed_arrays.h"

#include <array>
#include <bit>
#include <optional>

#include "engine/data/base64.h"
#include "engine/data/data_error.h"
#include "engine/text/unicode.h"

namespace {

// Indexed by the numeric value of PackedArrayType, so the order must follow the enumerators.
constexpr std::array<std::string_view, 8> kTypeNames{"Float",   "Int32",   "Bool",       "String",
                                                     "Vector2", "Vector3", "Quaternion", "Color"};

// Shifting fixes the byte order whatever the machine's own: 258 is written as 2, 1, 0, 0.
void AppendUint32(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // The unsigned char step stops a byte of 0x80 or more from being sign-extended over the higher
    // bytes.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
  }
  return value;
}

void AppendFloat(std::string& bytes, float value) { AppendUint32(bytes, std::bit_cast<std::uint32_t>(value)); }

float ReadFloat(std::string_view bytes, std::size_t at) { return std::bit_cast<float>(ReadUint32(bytes, at)); }

// PackNumbers picks one of these overloads by element type. Each must append as many 32-bit parts
// as PackedElement's components, in the order ReadElement takes them.
void AppendElement(std::string& bytes, float value) { AppendFloat(bytes, value); }
void AppendElement(std::string& bytes, std::int32_t value) { AppendUint32(bytes, static_cast<std::uint32_t>(value)); }
void AppendElement(std::string& bytes, const engine::Vector2& value) {
  AppendFloat(bytes, value.x);
  AppendFloat(bytes, value.y);
}
void AppendElement(std::string& bytes, const engine::Vector3& value) {
  AppendFloat(bytes, value.x);
  AppendFloat(bytes, value.y);
  AppendFloat(bytes, value.z);
}
void AppendElement(std::string& bytes, const engine::Quaternion& value) {
  AppendFloat(bytes, value.x);
  AppendFloat(bytes, value.y);
  AppendFloat(bytes, value.z);
  AppendFloat(bytes, value.w);
}
void AppendElement(std::string& bytes, const engine::Color& value) {
  AppendFloat(bytes, value.r);
  AppendFloat(bytes, value.g);
  AppendFloat(bytes, value.b);
  AppendFloat(bytes, value.a);
}

// The general template has no body, so an element type without a specialization below cannot be
// built.
template <class T>
T ReadElement(std::string_view bytes, std::size_t at);
template <>
float ReadElement<float>(std::string_view bytes, std::size_t at) {
  return ReadFloat(bytes, at);
}
template <>
std::int32_t ReadElement<std::int32_t>(std::string_view bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadUint32(bytes, at));
}
template <>
engine::Vector2 ReadElement<engine::Vector2>(std::string_view bytes, std::size_t at) {
  return {ReadFloat(bytes, at), ReadFloat(bytes, at + 4)};
}
template <>
engine::Vector3 ReadElement<engine::Vector3>(std::string_view bytes, std::size_t at) {
  return {ReadFloat(bytes, at), ReadFloat(bytes, at + 4), ReadFloat(bytes, at + 8)};
}
template <>
engine::Quaternion ReadElement<engine::Quaternion>(std::string_view bytes, std::size_t at) {
  engine::Quaternion rotation;
  rotation.x = ReadFloat(bytes, at);
  rotation.y = ReadFloat(bytes, at + 4);
  rotation.z = ReadFloat(bytes, at + 8);
  rotation.w = ReadFloat(bytes, at + 12);
  return rotation;
}
template <>
engine::Color ReadElement<engine::Color>(std::string_view bytes, std::size_t at) {
  return {ReadFloat(bytes, at), ReadFloat(bytes, at + 4), ReadFloat(bytes, at + 8), ReadFloat(bytes, at + 12)};
}

// Turns a decoding error into an empty optional, so that callers handle it together with a wrong
// length.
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
  // The empty test must come before size() - 1, which would wrap round at 0. For Vector3 the width
  // is 12, so 25 bytes hold two elements and 26 are corrupt.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % width != 0) return Refused<T>(Unpacking::Corrupt);
  // Length is judged before kind: one stored float (5 bytes) read as Vector2 is Corrupt, while two
  // floats (9 bytes) are WrongKind.
  if ((*bytes)[0] != KindByte(PackedElement<T>::kind)) return Refused<T>(Unpacking::WrongKind);
  Unpacked<T> unpacked;
  unpacked.values.reserve((bytes->size() - 1) / width);
  for (std::size_t at = 1; at < bytes->size(); at += width) unpacked.values.push_back(ReadElement<T>(*bytes, at));
  return unpacked;
}

// The template bodies are in this source file, so each supported element type has to be
// instantiated here for other files to link against it.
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
  // One kind byte and four count bytes come before the bits.
  constexpr std::size_t kHeader = 5;
  std::string bytes(1, KindByte(PackedArrayType::Bool));
  AppendUint32(bytes, static_cast<std::uint32_t>(values.size()));
  // Rounds up to whole bytes, so 10 flags take 2. The zero fill lets the loop write just the true
  // flags: flag 9 is bit 1 of byte 6.
  bytes.resize(kHeader + (values.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i]) bytes[kHeader + i / 8] = static_cast<char>(bytes[kHeader + i / 8] | (1 << (i % 8)));
  }
  return engine::Base64Encode(bytes);
}

Unpacked<bool> UnpackBools(std::string_view stored) {
  constexpr std::size_t kHeader = 5;
  const std::optional<std::string> bytes = Decoded(stored);
  // At least one byte of bits is required, so the five bytes PackBools makes of an empty array
  // read back as Corrupt.
  if (!bytes || bytes->size() < kHeader + 1) return Refused<bool>(Unpacking::Corrupt);
  if ((*bytes)[0] != KindByte(PackedArrayType::Bool)) return Refused<bool>(Unpacking::WrongKind);
  const auto count = static_cast<std::int32_t>(ReadUint32(*bytes, 1));
  const std::size_t storedBits = 8 * (bytes->size() - kHeader);
  // The sign is tested before the cast, which would turn a negative count into a huge one. One
  // byte of bits allows counts from 0 to 8.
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
    // The length must fit one byte; a longer text would keep just the low 8 bits of its length and
    // shift every later cut.
    header.push_back(static_cast<char>(engine::Utf16Length(text)));
    joined += text;
  }
  // Base64 has no "|" among its characters, so the first one ends the header even when a text
  // contains more.
  return engine::Base64Encode(header) + "|" + joined;
}

Unpacked<std::string> UnpackTexts(std::string_view stored) {
  // The stored lengths count UTF-16 units, so the cutting is done on UTF-16 rather than on the
  // original bytes.
  const std::u16string units = engine::ToUtf16(stored);
  const std::size_t bar = units.find(u'|');
  // Base64 of the kind byte alone already takes 4 characters, so an earlier bar cannot follow a
  // valid header.
  if (bar == std::u16string::npos || bar < 4) return Refused<std::string>(Unpacking::Corrupt);
  const std::optional<std::string> header = Decoded(engine::FromUtf16(std::u16string_view(units).substr(0, bar)));
  if (!header || header->empty()) return Refused<std::string>(Unpacking::Corrupt);
  if ((*header)[0] != KindByte(PackedArrayType::String)) return Refused<std::string>(Unpacking::WrongKind);
  Unpacked<std::string> unpacked;
  std::size_t at = bar + 1;
  // Byte 0 is the kind. For "ab" and "c" the header is 3 bytes, or 4 characters, so the bar is at
  // 4 and the texts are cut at 5 to 7 and 7 to 8.
  for (std::size_t i = 1; i < header->size(); ++i) {
    const std::size_t length = static_cast<unsigned char>((*header)[i]);
    const std::size_t end = at + length;
    // A low surrogate just after the cut means that its first half would stay in this text. The
    // end < size test keeps the lookup in range for the last text.
    if (end > units.size() || (end < units.size() && IsLowSurrogate(units[end]))) {
      return Refused<std::string>(Unpacking::Corrupt);
    }
    unpacked.values.push_back(engine::FromUtf16(std::u16string_view(units).substr(at, length)));
    at = end;
  }
  return unpacked;
}

int StoredArrayKind(std::string_view stored) {
  // Without a bar, find gives npos and substr takes the whole entry, which suits the other kinds.
  const std::optional<std::string> bytes = Decoded(stored.substr(0, stored.find('|')));
  if (!bytes) return kNotBase64;
  if (bytes->empty()) return kNoStoredBytes;
  // The unsigned step keeps the result within 0 to 255, apart from the two negative answers.
  return static_cast<unsigned char>((*bytes)[0]);
}
