/*
 * Stores numbers on top of a provider's text operations, in a form that does not depend on the
 * player's locale.
 */
#include "scripting/core/i_data_provider.h"

#include <string>

#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"

namespace Velmora::Core {

float IDataProvider::GetFloat(std::string_view key, float defaultValue) {
  // The parse gives an optional, so text that is not a number yields defaultValue instead of an
  // error.
  return engine::TryParseFloat(GetString(key, ""), engine::Culture::Invariant()).value_or(defaultValue);
}

int IDataProvider::GetInt(std::string_view key, int defaultValue) {
  return engine::TryParseInt32(GetString(key, ""), engine::Culture::Invariant()).value_or(defaultValue);
}

void IDataProvider::SetFloat(std::string_view key, float value) {
  SetString(key, engine::FormatFloat(value, "", engine::Culture::Invariant()));
}

void IDataProvider::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

}  // namespace Velmora::Core
