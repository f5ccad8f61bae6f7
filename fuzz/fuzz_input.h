#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An input of two parts: what comes before the first `separator` and what comes after it (all
// of it is the first part when there is none).
inline std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

// A folder of the harness's own for the files the parsers read and write, made once per
// process and removed at its end. It is in memory where the machine has a memory file system,
// so the syncs of the writers cost nothing.
inline const std::filesystem::path& ScratchFolder() {
  struct Scratch {
    Scratch() {
      const std::filesystem::path memory = "/dev/shm";
      std::error_code ignored;
      const std::filesystem::path parent =
          std::filesystem::is_directory(memory, ignored) ? memory : std::filesystem::temp_directory_path();
      std::string pattern = (parent / "fuzz-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create " + pattern);
      path = pattern;
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Scratch scratch;
  return scratch.path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
