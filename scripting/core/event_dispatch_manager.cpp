/*
 * Turns event names into the keys of the dispatcher map and lists those keys.
 */
#include "scripting/core/event_dispatch_manager.h"

#include <algorithm>

#include "engine/text/casing.h"
#include "engine/text/culture.h"
#include "engine/text/unicode.h"

namespace Velmora::Core {

std::string EventDispatchManager::Normalize(std::string_view name) {
  std::u32string text = engine::DecodeUtf8(name);
  const auto first = std::find_if_not(text.begin(), text.end(), engine::IsWhiteSpace);
  // The backward search stops at first, so a name of white space alone gives an empty text.
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), engine::IsWhiteSpace).base();
  std::u32string trimmed(first, last);
  // Runs after the trim, so outer blanks leave no dashes; two inner blanks become two dashes.
  std::replace(trimmed.begin(), trimmed.end(), U' ', U'-');
  return engine::ToLower(engine::EncodeUtf8(trimmed), engine::Culture::Invariant());
}

std::vector<std::string> EventDispatchManager::GetSubscribedKeys() const {
  std::vector<std::string> keys;
  keys.reserve(events_.size());
  for (const auto& [name, dispatcher] : events_) keys.push_back(name);
  return keys;
}

}  // namespace Velmora::Core
