#pragma once

#include <stdexcept>

namespace engine {

// Text or bytes from outside that do not read as the format they claim to be (bad JSON, bad
// XML, bad base64, an invalid pattern or domain name). The message says what and where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
