#pragma once

#include <stdexcept>

namespace engine {

// A format string or a text to parse that does not follow its grammar.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
