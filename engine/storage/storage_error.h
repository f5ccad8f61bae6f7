#pragma once

#include <stdexcept>

namespace engine {

// A local store that cannot be opened, read or written (an unwritable folder, a corrupt file,
// a key file others can read). Its text never holds a stored secret.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A store file whose content is not a sound store (truncated, overwritten, another format).
class DamagedStoreError : public StorageError {
 public:
  using StorageError::StorageError;
};

// A credential key file that is never used as it stands: others may read it or it is not ours.
class RefusedKeyFileError : public StorageError {
 public:
  using StorageError::StorageError;
};

}  // namespace engine
