#include "engine/services/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace engine {
namespace {

bool IsWebAddress(const std::string& url) {
  const auto startsWith = [&](const char* prefix) { return url.compare(0, std::strlen(prefix), prefix) == 0; };
  return startsWith("https://") || startsWith("http://");
}

// Openers still running; each launch reaps those that ended, so none stays a zombie for long
// and the frame never waits for one.
std::vector<pid_t>& RunningOpeners() {
  static std::vector<pid_t> openers;
  return openers;
}

void ReapEndedOpeners() {
  std::erase_if(RunningOpeners(), [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool LaunchSystemBrowser(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  char program[] = "xdg-open";
  std::string argument = url;
  char* argv[] = {program, argument.data(), nullptr};
  ReapEndedOpeners();
  pid_t opener = 0;
  if (posix_spawnp(&opener, program, nullptr, nullptr, argv, environ) != 0) return false;
  RunningOpeners().push_back(opener);
  return true;
}

}  // namespace engine
