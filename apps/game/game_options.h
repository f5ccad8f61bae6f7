#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the game executable is asked to do (see README.md, "apps/game").
struct GameOptions {
  // The backend's root address (production and staging alike); empty plays without a backend.
  std::string backendRoot;
  std::string guestPassword;
  // Where the remote settings are fetched from; empty plays on the cached or default ones.
  std::string remoteConfig;
  // The rewards service's base address (production and staging alike); without it the rewards
  // programme's requests fail and its screens show nothing.
  std::string rewardsRoot;
  // The random-number service's base address, without a trailing "/"; empty keeps the built-in
  // one.
  std::string rngBase;
  // A registered player instead of the guest; `registerFirst` creates the account before the
  // login.
  std::string userName;
  std::string password;
  bool registerFirst = false;
  // Shared with the backend; every request is signed with it. Empty sends them unsigned.
  std::string signingKey;
  std::filesystem::path dataFolder;
  // Where the data files are read from; empty looks beside the executable, then in the
  // installed folder.
  std::filesystem::path resourcesFolder;
  std::filesystem::path inputScript;
  double frameStep = 1.0 / 60.0;
  // Frames at most; the session ends earlier once the road is done. Unless the command line
  // gives a count, a length of game time in frames of `frameStep`.
  int maxFrames = 60 * 60;
  // Paces frames to real time; without it the frames run as fast as they can.
  bool realTime = true;
  // Seeds the session's entropy, completes every request in the next frame and starts the wall
  // clock at a fixed time, so a script played again prints the same transcript.
  std::optional<std::uint32_t> seed;
  // The bundled modes to play in turn from the main menu; every known one, in its order, unless
  // the command line names some or gives an input script.
  std::vector<std::string> playModes;
  // Only checks the command line and the files it names, then ends without playing.
  bool checkOnly = false;
};

struct ParsedOptions {
  // Refused: the command line itself cannot be taken (exit code 2). Unusable: a file or folder
  // it names cannot serve (exit code 1).
  enum class Outcome { Play, ShowUsage, Refused, Unusable };

  Outcome outcome = Outcome::Play;
  GameOptions options;
  // Why the command line was refused or unusable, and whether the usage should follow (a flag
  // the game does not know, an argument that is no flag, or a flag without its value).
  std::string error;
  bool withUsage = false;
};

// Passwords and the signing key come from files (their first line), never from the command
// line.
ParsedOptions ParseGameOptions(int argc, const char* const* argv);

// The usage, one line per flag.
std::string GameUsage();

// The modes `--play` knows, each a bundled input script, in the order the whole road plays them.
std::vector<std::string> KnownPlayModes();
