// Runs the loopback peers until SIGTERM, SIGINT, the end of standard input (when it is a pipe
// or a terminal) or the end of the process that started them:
//   peers [--port N] [--data DIR] [--seed S] [--guest NAME --guest-password-file FILE]
//         [--signing-key-file FILE] [--seed-scores BOARD]
// --seed-scores puts a few players' scores on that backend leaderboard, so a board shows rows.
// Without --seed the random numbers come from the system's entropy.
// The first line printed is the port; each further line names a service and its address.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "tools/peers/server/backend_script.h"
#include "tools/peers/server/loopback_peers.h"

namespace {

bool ParseNumber(std::string_view text, auto& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The shared guest account's password and the signing key are deployment settings, read from
// the first line of a file so that they never show on a command line.
bool ReadSecretFile(std::string_view path, std::string& secret) {
  std::ifstream file{std::string(path)};
  return file && std::getline(file, secret) && !secret.empty();
}

// Players nobody can sign in as (no password digest matches an empty one), with their scores.
void SeedScores(peers::BackendService& backend, const std::string& board) {
  const std::pair<const char*, int> kScores[] = {{"Aurora", 48200}, {"Blaze", 31750}, {"Comet", 12400}, {"Dune", 5300}};
  for (const auto& [name, score] : kScores) {
    std::optional<peers::BackendAccount> account = backend.accounts().FindByName(name);
    if (!account) account = backend.accounts().Create(name, "", "", nlohmann::json::object());
    if (account) backend.leaderboards().AddScore(board, *account, score);
  }
}

bool ParseArguments(int argc, char** argv, peers::LoopbackPeers::Options& options, Drennic::DrennicSettings& backend,
                    std::string& scoreBoard) {
  if (argc % 2 == 0) return false;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string_view value = argv[i + 1];
    bool valid = false;
    if (name == "--port") {
      valid = ParseNumber(value, options.port);
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      valid = ParseNumber(value, seed);
      options.seed = seed;
    } else if (name == "--guest") {
      backend.guestUsername = value;
      valid = !value.empty();
    } else if (name == "--guest-password-file" || name == "--signing-key-file") {
      valid = ReadSecretFile(value, name == "--signing-key-file" ? backend.secretKey : backend.guestPassword);
      if (!valid) std::fprintf(stderr, "peers: %s: no value on the first line of %s\n", argv[i], argv[i + 1]);
    } else if (name == "--data") {
      options.dataFolder = value;
      valid = !value.empty();
    } else if (name == "--seed-scores") {
      scoreBoard = value;
      valid = !value.empty();
    }
    if (!valid) return false;
  }
  return true;
}

// A pipe or a terminal can be closed by whoever started the peers; /dev/null or a file would
// read as closed at once, so those are not watched.
bool InputCanClose() {
  struct stat input {};
  return isatty(STDIN_FILENO) || (fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode));
}

// Blocks until a stop signal arrives or standard input closes.
void WaitForStop(int signals) {
  pollfd watched[2] = {{InputCanClose() ? STDIN_FILENO : -1, POLLIN, 0}, {signals, POLLIN, 0}};
  char buffer[256];
  for (;;) {
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    if (watched[0].revents != 0 && read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  peers::LoopbackPeers::Options options;
  Drennic::DrennicSettings backend;
  std::string scoreBoard;
  if (!ParseArguments(argc, argv, options, backend, scoreBoard) ||
      backend.guestUsername.empty() != backend.guestPassword.empty()) {
    std::fprintf(stderr,
                 "usage: peers [--port N] [--data DIR] [--seed S] [--guest NAME --guest-password-file FILE]"
                 " [--signing-key-file FILE] [--seed-scores BOARD]\n");
    return 2;
  }
  // Blocked before any server thread starts, so that the signals reach only the descriptor.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
  const int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);
  // Orphaned peers would hold their port and data folder for nobody: the end of the parent stops
  // them like a SIGTERM. The second look catches a parent that ended just before the call.
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) return 0;
  try {
    if (!options.dataFolder.empty()) std::filesystem::create_directories(options.dataFolder);
    peers::LoopbackPeers services(options);
    services.backend().Configure(backend);
    if (!scoreBoard.empty()) SeedScores(services.backend(), scoreBoard);
    services.Start();
    std::printf("%d\n", services.server().port());
    std::printf("rng %s\n", services.Url(peers::RandomNumberService::kBase).c_str());
    std::printf("rewards %s\n", services.Url(peers::RewardsService::kBase).c_str());
    std::printf("remote-config %s\n", services.Url(peers::RemoteConfigService::kPath).c_str());
    std::printf("backend %s\n", services.Url(peers::kBackendBase).c_str());
    std::fflush(stdout);
    WaitForStop(signals);
    services.Stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "peers: %s\n", error.what());
    return 1;
  }
  return 0;
}
