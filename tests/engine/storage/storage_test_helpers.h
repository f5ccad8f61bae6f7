#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/storage_settings.h"

namespace storage_test {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Collects what a store warns of.
struct Warnings {
  engine::StorageWarning Sink() {
    return [this](const std::string& text) { texts.push_back(text); };
  }
  std::vector<std::string> texts;
};

// For stores that have nothing to warn of.
inline engine::StorageWarning Unexpected() {
  return [](const std::string& text) { ADD_FAILURE() << "unexpected warning: " << text; };
}

// Ways a closed store file gets damaged outside the game. Each store file the tests damage holds
// a few pages of rows first, so that damage past the header has rows to hit. A file that is
// still a database gets its journal mode set by the attempt to open it, so only the others are
// kept byte for byte.
struct Damage {
  const char* label;
  std::function<void(const std::filesystem::path& file)> apply;
  bool keptByteForByte = true;
};

inline void OverwriteAt(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
  std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
  stream.seekp(offset);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages{
      {"truncated to half",
       [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
      {"truncated inside the header", [](const auto& file) { std::filesystem::resize_file(file, 50); }},
      {"overwritten with text", [](const auto& file) { WriteBytes(file, std::string(4096, 'x')); }},
      {"a page of rows overwritten", [](const auto& file) { OverwriteAt(file, 4096 + 8, std::string(64, '\x5a')); }},
      {"the tables of another program",
       [](const auto& file) {
         std::filesystem::remove(file);
         sqlite3* database = nullptr;
         sqlite3_open(file.c_str(), &database);
         sqlite3_exec(database, "CREATE TABLE preferences (other); CREATE TABLE credentials (other)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(database);
       },
       false},
  };
  return damages;
}

// The damaged `file` was moved aside to `aside` as `damage` left it (`damaged`), with one
// warning that names both.
inline void ExpectMovedAside(const Warnings& warnings, const std::filesystem::path& file, const std::string& aside,
                             const Damage& damage, const std::string& damaged) {
  ASSERT_EQ(warnings.texts.size(), 1u);
  EXPECT_THAT(warnings.texts[0], ::testing::HasSubstr(file.string() + ": "));
  EXPECT_THAT(warnings.texts[0],
              ::testing::HasSubstr("moved aside to " + aside + " and an empty store takes its place"));
  EXPECT_TRUE(damage.keptByteForByte ? ReadBytes(aside) == damaged : std::filesystem::exists(aside));
}

}  // namespace storage_test
