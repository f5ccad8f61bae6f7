#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

// The build puts the peers executable at tools/peers/peers beside tests/.
std::filesystem::path PeersExecutable() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/peers/peers";
}

enum class Input { Pipe, DevNull };

// A running `peers` process with a pipe on its output and, when asked, one on its input.
class PeersProcess {
 public:
  PeersProcess(const std::filesystem::path& data, Input kind) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (kind == Input::Pipe) {
      posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = PeersExecutable().string();
    const std::string folder = data.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"), const_cast<char*>(folder.c_str()),
                    nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    stdin_ = input[1];
    stdout_ = fdopen(output[0], "r");
  }

  ~PeersProcess() {
    CloseInput();
    if (pid_ > 0) Wait();
    std::fclose(stdout_);
  }

  bool started() const { return pid_ > 0; }
  std::string ReadLine() {
    char line[256] = {};
    return std::fgets(line, sizeof line, stdout_) ? std::string(line) : std::string();
  }
  void CloseInput() {
    if (stdin_ >= 0) close(stdin_);
    stdin_ = -1;
  }
  void Signal(int signal) { kill(pid_, signal); }
  bool Running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  std::FILE* stdout_ = nullptr;
};

TEST(PeersExecutable, PrintsItsPortServesAndStops) {
  const struct {
    const char* name;
    Input input;
    int signal;  // 0: close standard input
  } cases[] = {
      {"input closed", Input::Pipe, 0},
      {"SIGTERM", Input::Pipe, SIGTERM},
      {"SIGINT with /dev/null as input", Input::DevNull, SIGINT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempFolder data;
    PeersProcess process(data.path() / "peers", c.input);
    ASSERT_TRUE(process.started()) << PeersExecutable();
    const int port = std::stoi(process.ReadLine());
    EXPECT_EQ(process.ReadLine(), "rng http://127.0.0.1:" + std::to_string(port) + "/rng\n");

    const auto reply = httplib::Client("127.0.0.1", port).Get("/remote-config");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "{}");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "peers" / "peers.sqlite"));

    EXPECT_TRUE(process.Running());
    c.signal != 0 ? process.Signal(c.signal) : process.CloseInput();
    const int status = process.Wait();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
