/*
 * Compares the names in lower case under the invariant culture, so "IRIS" equals "iris" even on a
 * device set to Turkish.
 */
#include "game/accounts/user_names.h"

#include "engine/text/casing.h"
#include "engine/text/culture.h"

bool SameUserName(std::string_view a, std::string_view b) {
  const engine::Culture& invariant = engine::Culture::Invariant();
  return engine::ToLower(a, invariant) == engine::ToLower(b, invariant);
}
