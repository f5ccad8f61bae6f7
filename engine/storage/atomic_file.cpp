/*
 * Replaces text files in one step and reads them back whole. Both functions refuse an empty path,
 * so a caller without a data folder stores nothing.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/storage/posix_file.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  if (file.empty()) return false;
  std::error_code ignored;
  // The error can be ignored: if the folder is still missing, mkostemp fails below.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::string temporary = file.string() + ".partial-XXXXXX";
  const FileDescriptor out(mkostemp(temporary.data(), O_CLOEXEC));
  if (out.get() < 0) return false;
  if (!WriteAllAndSync(out, text.data(), text.size()) || std::rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // When this gives false the new text is already in place; only its survival of a crash is
  // uncertain.
  return SyncFolder(file.parent_path());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
