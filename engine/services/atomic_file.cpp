/*
 * Replaces a file by way of a sibling with ".partial" added to its name, and reads files whole;
 * both work in binary, so the bytes stay as given.
 */
#include "engine/services/atomic_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  if (file.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Also catches a failed open or write, since the stream stays in its failed state. A folder
    // that could not be created shows up here.
    if (!out.flush()) return false;
  }
  // The stream is closed by now, so the complete text is in place before the rename.
  std::filesystem::rename(partial, file, error);
  return !error;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
