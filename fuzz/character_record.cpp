// Arbitrary text as the character stored in a user's record. Text that does not read is a
// DataError and changes nothing; a character that reads writes back to text that reads the
// same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "action/actor_character_data.h"
#include "engine/data/data_error.h"
#include "engine/data/json_record.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KORVEX::Actors::ActorCharacterData character;
  const std::string untouched = engine::ToJson(character);
  try {
    engine::FromJsonOverwrite(fuzz::TextOf(data, size), character);
  } catch (const engine::DataError&) {
    if (engine::ToJson(character) != untouched) __builtin_trap();
    return 0;
  }
  const std::string written = engine::ToJson(character);
  KORVEX::Actors::ActorCharacterData again;
  engine::FromJsonOverwrite(written, again);
  if (engine::ToJson(again) != written) __builtin_trap();
  return 0;
}
