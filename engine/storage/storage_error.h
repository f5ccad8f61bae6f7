#pragma once

#include <stdexcept>

namespace engine {

// A local store that cannot be opened, read or written (an unwritable folder, a corrupt file,
// a key file others can read). Its text never holds a stored secret.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
