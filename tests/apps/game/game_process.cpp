/*
 * Runs the built game as a child process and collects what it prints and how it ends, within a
 * time bound. RunGame gives the child one pipe for each output stream, and ReadAll drains both
 * until they end or the deadline passes, after which a game still running is killed. GameRun keeps
 * the raw text and cuts it into lines on request.
 */
#include "tests/apps/game/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

extern char** environ;

namespace apps_test {
namespace {

// The build puts the game at apps/game/game beside tests/.
std::filesystem::path GameExecutable() {
  // Starts from the running test's own binary, so the current folder does not matter: /b/tests/t
  // leads to /b/apps/game/game.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "apps/game/game";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Reads both pipes to their ends, or until the deadline; answers whether both ended.
bool ReadAll(int outPipe, int errPipe, std::string& out, std::string& err,
             std::chrono::steady_clock::time_point deadline) {
  // Both pipes are watched at once, since a child blocked on a full one would never end the other.
  // poll skips negative descriptors, so -1 marks a pipe as ended.
  pollfd pipes[2] = {{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  char buffer[4096];
  while (pipes[0].fd >= 0 || pipes[1].fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (poll(pipes, 2, static_cast<int>(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
      const ssize_t read = ::read(pipes[i].fd, buffer, sizeof buffer);
      if (read > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(read));
      } else {
        pipes[i].fd = -1;
      }
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> GameRun::OutLines() const { return Lines(out); }
std::vector<std::string> GameRun::ErrLines() const { return Lines(err); }

GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                std::chrono::seconds bound) {
  int outPipe[2];
  int errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  const std::string program = GameExecutable().string();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends must go before reading starts, or the pipes would never report their
  // end.
  close(outPipe[1]);
  close(errPipe[1]);

  GameRun run;
  const bool ended =
      spawned == 0 && ReadAll(outPipe[0], errPipe[0], run.out, run.err, std::chrono::steady_clock::now() + bound);
  close(outPipe[0]);
  close(errPipe[0]);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
  // Must precede waitpid, which would otherwise wait for as long as the game runs.
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  // After a timeout or a death by signal, exitCode keeps its initial value.
  if (ended && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace apps_test
