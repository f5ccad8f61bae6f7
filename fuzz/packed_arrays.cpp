// Arbitrary stored text to every unpacking of the typed preferences' packed arrays: nothing
// crashes, nothing reads past the entry, and no array is larger than the entry holds. Integers
// that unpack pack back to the same text (base64 has one encoding per byte string).
#include "game/settings/packed_arrays.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/unicode.h"
#include "fuzz/fuzz_input.h"

namespace {

template <class T>
void Unpack(std::string_view text) {
  const Unpacked<T> unpacked = UnpackNumbers<T>(text);
  if (unpacked.outcome != Unpacking::Read && !unpacked.values.empty()) __builtin_trap();
  if (unpacked.values.size() * sizeof(float) * PackedElement<T>::components > text.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  Unpack<float>(text);
  Unpack<engine::Vector2>(text);
  Unpack<engine::Vector3>(text);
  Unpack<engine::Quaternion>(text);
  Unpack<engine::Color>(text);
  const Unpacked<std::int32_t> ints = UnpackNumbers<std::int32_t>(text);
  if (ints.outcome == Unpacking::Read && PackNumbers<std::int32_t>(ints.values) != text) __builtin_trap();

  const Unpacked<bool> bools = UnpackBools(text);
  if (bools.values.size() > 8 * text.size()) __builtin_trap();

  const Unpacked<std::string> texts = UnpackTexts(text);
  std::size_t units = 0;
  for (const std::string& piece : texts.values) units += engine::Utf16Length(piece);
  if (units > engine::Utf16Length(text)) __builtin_trap();

  StoredArrayKind(text);
  return 0;
}
