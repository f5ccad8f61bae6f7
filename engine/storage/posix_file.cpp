/*
 * Wraps POSIX calls so that a caller can write a buffer in full and force a file or a folder's
 * entries to disk.
 */
#include "engine/storage/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool WriteAllAndSync(const FileDescriptor& file, const void* bytes, std::size_t size) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  for (std::size_t done = 0; done < size;) {
    const ssize_t wrote = write(file.get(), next + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so one is supplied for the caller.
    if (wrote == 0) errno = EIO;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return fsync(file.get()) == 0;
}

bool SyncFolder(const std::filesystem::path& folder) {
  // An empty path, as parent_path() gives for a bare file name, stands for the current folder.
  const FileDescriptor directory(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory.get() >= 0 && fsync(directory.get()) == 0;
}

}  // namespace engine
