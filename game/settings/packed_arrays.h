#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

// The stored forms of the typed preferences' arrays. A numeric array is the base64 of a kind
// byte followed by each element's 32-bit components, little-endian (IEEE-754 singles for floats,
// two's complement for integers), with no count. A boolean array is the base64 of the kind byte,
// a 32-bit little-endian count and the bits, least significant first. A text array is the base64
// of the kind byte and one length byte per text (in UTF-16 code units), then "|", then the
// texts joined. These forms are read back by later runs and must not change.

// The first packed byte; its enumerator's name is used in messages.
enum class PackedArrayType : std::uint8_t {
  Float = 0,
  Int32 = 1,
  Bool = 2,
  String = 3,
  Vector2 = 4,
  Vector3 = 5,
  Quaternion = 6,
  Color = 7,
};

// The enumerator's name ("Int32"), or the number for a byte that names none.
std::string PackedArrayTypeName(int kind);

// Why an unpacking gave no values beyond the empty array: the entry is not in its form (or not
// base64), or its kind byte names another kind.
enum class Unpacking { Read, Corrupt, WrongKind };

template <class T>
struct Unpacked {
  Unpacking outcome = Unpacking::Read;
  std::vector<T> values;
};

// The element types of numeric arrays. A lone vector, rotation or colour is stored as a Float
// array of its components.
template <class T>
struct PackedElement;

// For float, std::int32_t, Vector2, Vector3, Quaternion and Color.
template <class T>
std::string PackNumbers(std::span<const T> values);
template <class T>
Unpacked<T> UnpackNumbers(std::string_view stored);

std::string PackBools(const std::vector<bool>& values);
// A count that is negative or larger than the stored bits is corrupt.
Unpacked<bool> UnpackBools(std::string_view stored);

// Each text at most 255 UTF-16 code units long (the caller refuses longer ones).
std::string PackTexts(std::span<const std::string> texts);
// The texts are cut by UTF-16 code units after the first "|"; a length that runs past the end
// or splits a surrogate pair is corrupt. What follows the last text is ignored.
Unpacked<std::string> UnpackTexts(std::string_view stored);

// The kind byte of any stored array (a text array's from its part before the first "|"), or one
// of these two.
inline constexpr int kNoStoredBytes = -1;
inline constexpr int kNotBase64 = -2;
int StoredArrayKind(std::string_view stored);

template <>
struct PackedElement<float> {
  static constexpr PackedArrayType kind = PackedArrayType::Float;
  static constexpr int components = 1;
};
template <>
struct PackedElement<std::int32_t> {
  static constexpr PackedArrayType kind = PackedArrayType::Int32;
  static constexpr int components = 1;
};
template <>
struct PackedElement<engine::Vector2> {
  static constexpr PackedArrayType kind = PackedArrayType::Vector2;
  static constexpr int components = 2;
};
template <>
struct PackedElement<engine::Vector3> {
  static constexpr PackedArrayType kind = PackedArrayType::Vector3;
  static constexpr int components = 3;
};
template <>
struct PackedElement<engine::Quaternion> {
  static constexpr PackedArrayType kind = PackedArrayType::Quaternion;
  static constexpr int components = 4;
};
template <>
struct PackedElement<engine::Color> {
  static constexpr PackedArrayType kind = PackedArrayType::Color;
  static constexpr int components = 4;
};
