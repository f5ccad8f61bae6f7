#pragma once

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class WatchedComponents;

// Prints what a player would see, one line per change: the scene, the login and registration
// status lines, the finding-server panel, every new dialog, the balance once signed in, every
// new leaderboard row and the bet the betting panel cached.
class SessionView {
 public:
  explicit SessionView(std::FILE* out);

  // After each frame.
  void Observe();

 private:
  void Print(std::string_view kind, std::string_view text) const;
  // Prints `text` under `kind` when it differs from what was shown last.
  void Update(std::string& shown, std::string_view kind, const std::string& text) const;

  std::FILE* out_;
  WatchedComponents& watched_;
  std::string scene_;
  std::string loginStatus_;
  std::string registerStatus_;
  std::string findingServer_;
  std::string balance_;
  std::string bet_;
  std::set<int> dialogs_;
  std::set<int> leaderboardRows_;
};
