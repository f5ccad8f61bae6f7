#pragma once

#include <cstddef>
#include <filesystem>

namespace engine {

// An open file descriptor, closed with its owner; a negative one (a failed open) is held too.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Writes every byte (retrying after signals), then syncs the file to the disk. False, with errno
// set, when either fails.
bool WriteAllAndSync(const FileDescriptor& file, const void* bytes, std::size_t size);

// Syncs the folder itself, so that a name just linked or renamed in it outlives a crash. False,
// with errno set, when it fails.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
