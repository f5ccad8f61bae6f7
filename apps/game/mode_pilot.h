#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/game/play_script.h"

// Plays the bundled modes in turn once the session is at the main menu: each mode's script runs
// from the menu, and the next one starts when the script is done and the menu is back.
class ModePilot {
 public:
  enum class Outcome { Playing, Done };

  // Reads each mode's script from the resources' "plays" folder; none, with the reasons in
  // `errors`, when one is missing or has bad lines.
  static std::optional<ModePilot> Load(const std::vector<std::string>& modes, const std::filesystem::path& resources,
                                       std::vector<std::string>& errors);

  // After each frame, once the login reached the menu.
  Outcome Act(float frameTime);

 private:
  explicit ModePilot(std::vector<std::vector<PlayStep>> scripts) : scripts_(std::move(scripts)) {}

  std::vector<std::vector<PlayStep>> scripts_;
  std::size_t next_ = 0;
  std::optional<PlayScriptPlayer> playing_;
};
