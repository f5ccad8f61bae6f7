/*
 * Checks how ParseGameOptions turns a command line into a ParsedOptions. Each test walks a table
 * of argument lists and sends every row through the fixture's Parse, which supplies the program
 * name. The tables tell four outcomes apart: Play with filled options, ShowUsage for help, Refused
 * for a command line that is wrong in itself, and Unusable for one that names a file or folder
 * that cannot serve. Files the flags are to read are written into the fixture's folder first, so
 * that rows can name real paths.
 */
#include "apps/game/game_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace apps_test {
namespace {

class GameOptionsTest : public ::testing::Test {
 protected:
  // A file in the test's folder holding `text`.
  std::string File(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder.path() / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(path) << text;
    return path.string();
  }

  static ParsedOptions Parse(std::vector<std::string> arguments) {
    // Has to come before the pointers are taken: inserting moves the strings, and c_str() results
    // from before it would dangle.
    arguments.insert(arguments.begin(), "game");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    // Unlike the argv of main, this one has no null pointer at its end, so argc alone bounds what
    // may be read.
    return ParseGameOptions(static_cast<int>(argv.size()), argv.data());
  }

  test_support::TempFolder folder;
};

TEST_F(GameOptionsTest, EachFlagSetsItsOption) {
  // The carriage return and the second line are there on purpose: expecting exactly "first-line"
  // shows that both are left out of the secret.
  const std::string secret = File("secret", "first-line\r\nsecond-line\n");
  const std::string folderName = folder.path().string();
  const struct {
    std::vector<std::string> arguments;
    std::function<void(const GameOptions&)> check;
  } cases[] = {
      {{},
       [](const GameOptions& o) {
         EXPECT_TRUE(o.backendRoot.empty());
         EXPECT_TRUE(o.rewardsRoot.empty());
         EXPECT_TRUE(o.rngBase.empty());
         EXPECT_TRUE(o.guestPassword.empty());
         EXPECT_TRUE(o.signingKey.empty());
         EXPECT_TRUE(o.resourcesFolder.empty());
         // The whole road: every mode, with five minutes of game time for the road and for each.
         EXPECT_EQ(o.playModes, (std::vector<std::string>{"action", "runner", "poker", "slots"}));
         // Five shares, one for the road and one for each of the four modes, of five minutes at
         // 3600 frames a minute: 90000 frames.
         EXPECT_EQ(o.maxFrames, 5 * 5 * 3600);
         EXPECT_FALSE(o.checkOnly);
         // Compared exactly, so the default has to be the very double this division gives; a
         // rounded decimal would fail.
         EXPECT_EQ(o.frameStep, 1.0 / 60.0);
         EXPECT_TRUE(o.realTime);
       }},
      {{"--backend", "http://127.0.0.1:9/backend/"},
       [](const GameOptions& o) { EXPECT_EQ(o.backendRoot, "http://127.0.0.1:9/backend/"); }},
      {{"--guest-password-file", secret}, [](const GameOptions& o) { EXPECT_EQ(o.guestPassword, "first-line"); }},
      {{"--rewards", "http://127.0.0.1:9/rewards/"},
       [](const GameOptions& o) { EXPECT_EQ(o.rewardsRoot, "http://127.0.0.1:9/rewards/"); }},
      {{"--rng", "http://127.0.0.1:9/rng"},
       [](const GameOptions& o) { EXPECT_EQ(o.rngBase, "http://127.0.0.1:9/rng"); }},
      {{"--user", "Ann", "--password-file", secret},
       [](const GameOptions& o) {
         EXPECT_EQ(o.userName, "Ann");
         EXPECT_EQ(o.password, "first-line");
         EXPECT_FALSE(o.registerFirst);
       }},
      {{"--register", "--user", "Ann", "--password-file", secret},
       [](const GameOptions& o) { EXPECT_TRUE(o.registerFirst); }},
      {{"--signing-key-file", secret}, [](const GameOptions& o) { EXPECT_EQ(o.signingKey, "first-line"); }},
      {{"--data", "device"}, [](const GameOptions& o) { EXPECT_EQ(o.dataFolder, "device"); }},
      {{"--data", folderName}, [&](const GameOptions& o) { EXPECT_EQ(o.dataFolder, folderName); }},
      {{"--resources", folderName}, [&](const GameOptions& o) { EXPECT_EQ(o.resourcesFolder, folderName); }},
      {{"--input", "road.txt"},
       [](const GameOptions& o) {
         EXPECT_EQ(o.inputScript, "road.txt");
         // An input script takes the place of the modes, so the default list must be gone and not
         // merely ignored. The limit drops to one minute of game time: 3600 frames at the default
         // step, 120 at half a second.
         EXPECT_TRUE(o.playModes.empty());
         EXPECT_EQ(o.maxFrames, 3600);
       }},
      {{"--frames", "10"}, [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, 10); }},
      {{"--frame-step", "0.5"}, [](const GameOptions& o) { EXPECT_EQ(o.frameStep, 0.5); }},
      {{"--frame-step", "1"}, [](const GameOptions& o) { EXPECT_EQ(o.frameStep, 1.0); }},
      {{"--fast"}, [](const GameOptions& o) { EXPECT_FALSE(o.realTime); }},
      {{"--check"}, [](const GameOptions& o) { EXPECT_TRUE(o.checkOnly); }},
      // Without --frames the limit is game time, in frames of the step chosen; with it, the
      // frames given count.
      {{"--play", "poker,poker"},
       [](const GameOptions& o) {
         // A repeated mode stays in the list and earns its own share of time: two for poker and
         // one for the road make 54000 frames.
         EXPECT_EQ(o.playModes, (std::vector<std::string>{"poker", "poker"}));
         EXPECT_EQ(o.maxFrames, 3 * 5 * 3600);
       }},
      {{"--frame-step", "0.005"}, [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, 5 * 5 * 60 * 200); }},
      {{"--play", "runner", "--frame-step", "1"}, [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, 2 * 5 * 60); }},
      {{"--input", "road.txt", "--frame-step", "0.5"}, [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, 120); }},
      {{"--frame-step", "1e-300"},
       [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, std::numeric_limits<int>::max()); }},
      {{"--play", "poker", "--frames", "10"}, [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, 10); }},
      {{"--frames", "10", "--play", "poker"}, [](const GameOptions& o) { EXPECT_EQ(o.maxFrames, 10); }},
  };
  // The limit rows above hold game time fixed while the step varies. A step of 0.005 is 200 frames
  // a second, so 25 minutes take 300000 frames; runner alone at one-second steps takes 600. A step
  // of 1e-300 asks for more frames than an int holds, and the limit stops at the largest int.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "no flags" : c.arguments.front());
    const ParsedOptions parsed = Parse(c.arguments);
    // An ASSERT leaves the whole test, so no check runs on the options of a row that was not
    // accepted; the parser's own error is printed with the failure.
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Play) << parsed.error;
    c.check(parsed.options);
  }
}

TEST_F(GameOptionsTest, HelpWinsOverTheFlagsAfterIt) {
  // The first list spells out its type so that the loop can deduce the element type; the bare
  // braces after it convert to that. In the last row --bogus would be refused if it were reached,
  // so ShowUsage proves that -h settles the outcome first.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--fast", "-h", "--bogus"}}) {
    EXPECT_EQ(Parse(arguments).outcome, ParsedOptions::Outcome::ShowUsage) << arguments.front();
  }
}

TEST_F(GameOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
  const std::string missing = (folder.path() / "missing").string();
  // A readable password file, so the row that passes it without --user can only be refused for the
  // missing partner.
  const std::string secret = File("secret", "pass\n");
  const struct {
    std::vector<std::string> arguments;
    std::string error;
    // True where the parser cannot make sense of the words: an unknown flag, a stray argument or a
    // missing value. False where the flags are understood but a value or a combination is wrong.
    bool withUsage;
  } cases[] = {
      {{"--bogus"}, "unknown flag --bogus", true},
      {{"--fast", "fast"}, "unexpected argument fast", true},
      {{"poker"}, "unexpected argument poker", true},
      {{"--backend"}, "--backend needs a value", true},
      {{"--data", "--fast"}, "--data needs a value", true},
      {{"--rewards"}, "--rewards needs a value", true},
      {{"--rng", "http://127.0.0.1:9/rng/"},
       "--rng takes the base address without a trailing /, not \"http://127.0.0.1:9/rng/\"",
       false},
      {{"--frames", "0"}, "--frames takes a whole number above 0, not \"0\"", false},
      {{"--frames", "-3"}, "--frames takes a whole number above 0, not \"-3\"", false},
      {{"--frames", "1.5"}, "--frames takes a whole number above 0, not \"1.5\"", false},
      {{"--frames", "1e300"}, "--frames takes a whole number above 0, not \"1e300\"", false},
      {{"--frames", "99999999999"}, "--frames takes a whole number above 0, not \"99999999999\"", false},
      {{"--frame-step", "0"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"0\"", false},
      {{"--frame-step", "-0.1"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"-0.1\"", false},
      {{"--frame-step", "1.5"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"1.5\"", false},
      {{"--frame-step", "1e300"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"1e300\"", false},
      {{"--frame-step", "inf"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"inf\"", false},
      {{"--frame-step", "nan"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"nan\"", false},
      {{"--frame-step", "1/60"}, "--frame-step takes a number of seconds above 0 and at most 1, not \"1/60\"", false},
      {{"--user", "Ann"}, "--user and --password-file go together", false},
      {{"--password-file", secret}, "--user and --password-file go together", false},
      {{"--register"}, "--register needs --user", false},
      {{"--input", "road.txt", "--play", "poker"},
       "--input and --play do not go together: the input script plays instead of the modes",
       false},
  };
  // Two rows show where a value begins: --fast after --data counts as the next flag, so the value
  // is missing, while -3 after --frames is taken as the value and fails the range. The nan row
  // matters because every ordered comparison with nan is false, so a test for "too small or too
  // large" alone would let it pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const ParsedOptions parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.outcome, ParsedOptions::Outcome::Refused);
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_EQ(parsed.withUsage, c.withUsage);
  }
}

// The command line is fine, but a file or folder it names cannot serve.
TEST_F(GameOptionsTest, FilesAndFoldersThatCannotServeAreNamed) {
  // One file serves two purposes: its first line is blank, which counts as no secret, and it
  // exists without being a folder.
  const std::string empty = File("empty", "\n");
  const std::string missing = (folder.path() / "missing").string();
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--guest-password-file", missing}, "no guest password on the first line of " + missing},
      {{"--guest-password-file", empty}, "no guest password on the first line of " + empty},
      {{"--password-file", empty, "--user", "Ann"}, "no password on the first line of " + empty},
      {{"--signing-key-file", empty}, "no signing key on the first line of " + empty},
      {{"--resources", missing}, "--resources: " + missing + " is not a folder"},
      {{"--resources", empty}, "--resources: " + empty + " is not a folder"},
      {{"--data", empty}, "--data: " + empty + " is not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const ParsedOptions parsed = Parse(c.arguments);
    // The rows with --password-file also give --user, since the pair has to be complete to get
    // past Refused and reach the file.
    EXPECT_EQ(parsed.outcome, ParsedOptions::Outcome::Unusable);
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_FALSE(parsed.withUsage);
  }
}

}  // namespace
}  // namespace apps_test
