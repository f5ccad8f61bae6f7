/*
 * Searches the current World's tag list in order for exact text; adding a tag that is already
 * defined changes nothing.
 */
#include "engine/core/tags.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void Tags::Add(std::string tag) {
  if (!IsDefined(tag)) detail::CurrentWorld().tags.push_back(std::move(tag));
}

bool Tags::IsDefined(std::string_view tag) {
  const auto& tags = detail::CurrentWorld().tags;
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
