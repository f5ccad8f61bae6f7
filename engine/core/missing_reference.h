#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown on use of a Ref whose object is absent (never set, or destroyed).
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
