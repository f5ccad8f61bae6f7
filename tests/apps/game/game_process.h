#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace apps_test {

// What one run of the game executable printed, and how it ended.
struct GameRun {
  // The exit code; -1 when the game did not exit by itself (a signal, or killed at its bound).
  int exitCode = -1;
  std::string out;
  std::string err;

  std::vector<std::string> OutLines() const;
  std::vector<std::string> ErrLines() const;
};

// Runs the build's game executable with `arguments`, started in `workingFolder` with standard
// input from /dev/null, and collects both of its outputs. A run still going after `bound` is
// killed: the bound only keeps a broken run from hanging the suite.
GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                std::chrono::seconds bound = std::chrono::seconds(300));

}  // namespace apps_test
