/*
 * Converts between key codes and their names by a linear search of one table, built at compile
 * time from the same macro list as the enum, so a key added there is found here too.
 */
#include "engine/input/key_code.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array kKeyNames = {
#define ENGINE_KEY_CODE_NAME(name, value) std::pair{KeyCode::name, std::string_view(#name)},
    ENGINE_KEY_CODES(ENGINE_KEY_CODE_NAME)
#undef ENGINE_KEY_CODE_NAME
};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (const auto& [key, keyName] : kKeyNames) {
    if (keyName == name) return key;
  }
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  for (const auto& [candidate, keyName] : kKeyNames) {
    if (candidate == key) return keyName;
  }
  return {};
}

}  // namespace engine
