/*
 * Runs the built peers program as a child process and checks what a user of the command line sees:
 * its printed lines, exit status, error text and the ways it ends. A small wrapper spawns the
 * child with pipes on its standard streams; the tests read the port from its first line, talk HTTP
 * to it, then close its input or signal it and collect its status. Descriptor ownership carries
 * much of the logic, because an end of file arrives only when the last writer has closed its end.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/backend/backend_digest.h"

// POSIX leaves it to the program to declare this variable. It is passed on so that the child gets
// the same environment.
extern char** environ;

namespace {

// The build puts the peers executable at tools/peers/peers beside tests/.
std::filesystem::path PeersExecutable() {
  // A test at /build/tests/some_test, for example, gives /build after two parent_path calls, hence
  // /build/tools/peers/peers.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/peers/peers";
}

enum class Input { Pipe, DevNull };

// A running program (the peers unless told otherwise) with pipes on its output and its error
// output and, when asked, one on its input.
class PeersProcess {
 public:
  // Throws if a pipe cannot be made. A failed spawn does not throw but leaves pid_ at -1, so
  // callers check started() before going on.
  PeersProcess(const std::vector<std::string>& arguments, Input kind,
               const std::string& program = PeersExecutable().string()) {
    int input[2];
    int output[2];
    int errors[2];
    if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (kind == Input::Pipe) {
      posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    // The child must not keep the parent's ends: with its own copy of input[1] open, it would
    // never see its input close.
    for (const int unused : {input[1], output[0], errors[0]}) posix_spawn_file_actions_addclose(&actions, unused);
    // The pointers borrow from `program` and `arguments`, which outlive the spawn call. The list
    // starts with the program's own name and must end in a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. If it kept output[1] or errors[1], reading those pipes
    // would never reach an end.
    for (const int childs : {input[0], output[1], errors[1]}) close(childs);
    stdin_ = input[1];
    stdout_ = fdopen(output[0], "r");
    stderr_ = errors[0];
  }

  // Closing the input comes first, because it can be what makes the program end; Wait then blocks
  // until it has. A program started with /dev/null as input must end by itself or be signalled
  // before this point.
  ~PeersProcess() {
    CloseInput();
    if (pid_ > 0) Wait();
    std::fclose(stdout_);
    close(stderr_);
  }

  bool started() const { return pid_ > 0; }
  // Blocks until a line is there and keeps its newline. An empty string therefore means the end of
  // the output, not a blank line.
  std::string ReadLine() {
    char line[256] = {};
    return std::fgets(line, sizeof line, stdout_) ? std::string(line) : std::string();
  }
  // True once every writer of the output has gone, within a bound.
  bool OutputEnds() {
    // Polls the descriptor beneath the stream, so text that ReadLine has already buffered is not
    // seen here. The 10 seconds start again after each piece of output.
    pollfd output{fileno(stdout_), POLLIN, 0};
    char buffer[256];
    while (poll(&output, 1, 10'000) > 0) {
      if (read(output.fd, buffer, sizeof buffer) <= 0) return true;
    }
    return false;
  }
  // Everything written on the error output, once the program has ended.
  std::string ErrorText() {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(stderr_, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
  }
  // Resetting stdin_ makes a second call harmless, such as the destructor's after a test has
  // closed the input.
  void CloseInput() {
    if (stdin_ >= 0) close(stdin_);
    stdin_ = -1;
  }
  // Call it only between a successful start and Wait, while pid_ names the child.
  void Signal(int signal) { kill(pid_, signal); }
  // With WNOHANG, 0 means that the child has not ended. A call that finds it ended also collects
  // its status, which Wait can then no longer get.
  bool Running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Returns the raw status, to be read with WIFEXITED and WEXITSTATUS. Clearing pid_ keeps the
  // destructor from waiting again, and makes started() false from here on.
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
  int stderr_ = -1;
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
    PeersProcess process({"--data", (data.path() / "peers").string()}, c.input);
    ASSERT_TRUE(process.started()) << PeersExecutable();
    // The first line holds the port, and stoi stops at the newline that ReadLine leaves on it.
    const int port = std::stoi(process.ReadLine());
    EXPECT_EQ(process.ReadLine(), "rng http://127.0.0.1:" + std::to_string(port) + "/rng\n");

    const auto reply = httplib::Client("127.0.0.1", port).Get("/remote-config");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "{}");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "peers" / "peers.sqlite"));

    // Shows that the program was not already ending by itself, so the exit below is the answer to
    // the signal or the closed input.
    EXPECT_TRUE(process.Running());
    c.signal != 0 ? process.Signal(c.signal) : process.CloseInput();
    const int status = process.Wait();
    // SIGTERM and SIGINT kill a process by default, which would make WIFEXITED false. A normal
    // exit with 0 means that the program handled them.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

// The key comes from the first line of the file; with it, only signed requests are answered.
TEST(PeersExecutable, TakesTheSigningKeyFromAFile) {
  test_support::TempFolder folder;
  const std::filesystem::path keyFile = folder.path() / "key";
  std::ofstream(keyFile) << "file-key\nnot part of the key\n";
  PeersProcess process({"--signing-key-file", keyFile.string()}, Input::Pipe);
  ASSERT_TRUE(process.started());
  httplib::Client client("127.0.0.1", std::stoi(process.ReadLine()));

  const auto unsigned_ = client.Post("/backend/server.php", httplib::Params{{"action", "ping"}});
  ASSERT_TRUE(unsigned_);
  EXPECT_EQ(unsigned_->body, R"({"message":"Invalid signature","success":false})");
  // The signature is the SHA-1 of the ticks followed by the key: ticks of "123" would sign as the
  // digest of "123file-key". Had the second line of the file been taken into the key, the digests
  // would differ.
  const std::string ticks = std::to_string(peers::LocalTicksNow());
  const auto signed_ = client.Post(
      "/backend/server.php",
      httplib::Params{{"action", "ping"}, {"sig_time", ticks}, {"sig_crc", peers::Sha1Hex(ticks + "file-key")}});
  ASSERT_TRUE(signed_);
  EXPECT_EQ(signed_->body, R"({"message":"","success":true})");
}

TEST(PeersExecutable, RefusesAKeyFileWithoutAKey) {
  test_support::TempFolder folder;
  // The first line is empty although the second has text, so skipping blank lines in search of a
  // key would fail here.
  std::ofstream(folder.path() / "empty") << "\nkey on the second line\n";
  for (const std::string& file : {(folder.path() / "empty").string(), (folder.path() / "missing").string()}) {
    PeersProcess process({"--signing-key-file", file}, Input::DevNull);
    ASSERT_TRUE(process.started());
    const int status = process.Wait();
    EXPECT_TRUE(WIFEXITED(status)) << file;
    EXPECT_EQ(WEXITSTATUS(status), 2) << file;
    EXPECT_THAT(process.ErrorText(), ::testing::StartsWith("peers: --signing-key-file: no value on the first line of " +
                                                           file + "\nusage: "));
  }
}

// A parent killed outright closes no pipe and sends no signal; the peers still end.
TEST(PeersExecutable, EndsWhenItsParentEnds) {
  test_support::TempFolder data;
  // The shell starts the peers in the background (their input is then /dev/null) and waits.
  PeersProcess shell({"-c", "\"$0\" --data \"$1\" & echo \"peers $!\"; wait", PeersExecutable().string(),
                      (data.path() / "peers").string()},
                     Input::DevNull, "/bin/sh");
  ASSERT_TRUE(shell.started());
  pid_t peers = -1;
  // The shell and the peers write to the same pipe, so the port line may come before the shell's.
  // Only the prefix marks the right one: "peers 4321" gives 4321.
  for (std::string line = shell.ReadLine(); !line.empty() && peers < 0; line = shell.ReadLine()) {
    if (line.starts_with("peers ")) peers = std::stoi(line.substr(6));
  }
  ASSERT_GT(peers, 0);
  shell.Signal(SIGKILL);
  shell.Wait();
  // The shell has been reaped, so the peers are the writer left on the pipe; its end shows that
  // they are gone, although they are not this process's child.
  const bool ended = shell.OutputEnds();
  // Keeps a failed test from leaving the program running.
  if (!ended) kill(peers, SIGTERM);
  EXPECT_TRUE(ended);
}

}  // namespace
