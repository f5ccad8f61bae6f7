#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the game executable is asked to do (see README.md, "apps/game").
struct GameOptions {
  // The backend's root address (production and staging alike); empty plays without a backend.
  std::string backendRoot;
  std::string guestPassword;
  // Where the remote settings are fetched from; empty plays on the cached or default ones.
  std::string remoteConfig;
  // A registered player instead of the guest; `registerFirst` creates the account before the
  // login.
  std::string userName;
  std::string password;
  bool registerFirst = false;
  std::filesystem::path dataFolder;
  std::filesystem::path inputScript;
  double frameStep = 1.0 / 60.0;
  // Frames at most; the session ends earlier once the road is done.
  int maxFrames = 60 * 60;
  // Paces frames to real time; without it the frames run as fast as they can.
  bool realTime = true;
};

struct ParsedOptions {
  std::optional<GameOptions> options;
  std::string error;
};

// Passwords come from files (their first line), never from the command line.
ParsedOptions ParseGameOptions(int argc, char** argv);

inline constexpr const char* kGameUsage =
    "usage: game [--backend URL] [--guest-password-file FILE] [--user NAME --password-file FILE [--register]]\n"
    "            [--remote-config URL] [--data DIR] [--input FILE] [--frames N] [--frame-step SECONDS] [--fast]\n";
