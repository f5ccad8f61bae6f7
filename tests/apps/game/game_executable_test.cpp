// The game executable as a person runs it: from a folder of their own, against the loopback
// peers, reading what it prints on each output and its exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "apps/game/game_options.h"
#include "tests/apps/game/game_process.h"
#include "tests/support/peers_test.h"
#include "tests/support/shipped_resources.h"
#include "tests/support/temp_folder.h"
#include "tools/peers/server/backend/achievements_script.h"
#include "tools/peers/server/backend/contacts_script.h"
#include "tools/peers/server/backend/leaderboards_script.h"
#include "tools/peers/server/backend/users_script.h"
#include "tools/peers/server/backend_script.h"
#include "tools/peers/server/server_script.h"

namespace apps_test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kGuestPassword = "shared-guest-secret";

bool StartsWithAny(const std::string& line, std::initializer_list<std::string_view> starts) {
  return std::any_of(starts.begin(), starts.end(), [&](std::string_view start) { return line.starts_with(start); });
}

bool HasLine(const std::vector<std::string>& lines, std::string_view wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// Standard output carries only the kinds of line a player would see; standard error only log
// lines headed by their level and the game's own messages.
void ExpectOutputsSplit(const GameRun& run) {
  for (const std::string& line : run.OutLines()) {
    EXPECT_TRUE(StartsWithAny(line, {"scene: ", "status: ", "registration: ", "panel: ", "dialog: ", "balance: ",
                                     "leaderboard: ", "bet: ", "poker: ", "slots: ", "runner: ", "action: "}))
        << line;
  }
  for (const std::string& line : run.ErrLines()) {
    EXPECT_TRUE(StartsWithAny(line, {"Info: ", "Warning: ", "Error: ", "game: "})) << line;
  }
}

// The peers with the shared guest account, and a working folder of the player's own that
// holds nothing of the repository: the session's files live there.
class GameExecutableTest : public test_support::PeersTest {
 protected:
  GameExecutableTest() { Configure(""); }

  void Configure(std::string signingKey) {
    Drennic::DrennicSettings backend;
    backend.guestUsername = "Guest";
    backend.guestPassword = kGuestPassword;
    backend.secretKey = std::move(signingKey);
    peers.backend().Configure(backend);
  }

  std::string File(const std::string& name, std::string_view text) {
    const std::filesystem::path path = home.path() / name;
    std::ofstream(path) << text << "\n";
    return path.string();
  }

  // The guest's road against the peers, with `more` flags after the usual ones.
  std::vector<std::string> GuestRoad(std::string_view guestPassword, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--backend", peers.Url(peers::kBackendBase), "--data",
                                       (home.path() / "device").string()};
    if (!guestPassword.empty()) {
      arguments.insert(arguments.end(), {"--guest-password-file", File("guest-password", guestPassword)});
    }
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  GameRun Run(const std::vector<std::string>& arguments) { return RunGame(arguments, home.path()); }

  test_support::TempFolder home;
};

TEST_F(GameExecutableTest, HelpPrintsTheUsageAndBadFlagsAreRefused) {
  const std::string usage = GameUsage();
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"-h"}, 0, usage, ""},
      {{"--bogus"}, 2, "", "game: unknown flag --bogus\n" + usage},
      {{"--fast", "poker"}, 2, "", "game: unexpected argument poker\n" + usage},
      {{"--input", "road.txt", "--play", "poker"},
       2,
       "",
       "game: --input and --play do not go together: the input script plays instead of the modes\n"},
      {{"--fast", "--backend"}, 2, "", "game: --backend needs a value\n" + usage},
      {{"--frame-step", "1e300"},
       2,
       "",
       "game: --frame-step takes a number of seconds above 0 and at most 1, not \"1e300\"\n"},
      {{"--frames", "inf"}, 2, "", "game: --frames takes a whole number above 0, not \"inf\"\n"},
      {{"--seed", "-1"}, 2, "", "game: --seed takes a whole number from 0 to 4294967295, not \"-1\"\n"},
      // What scripts/run asks before it starts anything.
      {{"--check", "--seed", "abc"}, 2, "", "game: --seed takes a whole number from 0 to 4294967295, not \"abc\"\n"},
      {{"--check", "--seed", "7", "--play", "slots"}, 0, "", ""},
      {{"--play", "nowhere"},
       2,
       "",
       "game: --play: no mode \"nowhere\"; the known ones: action, runner, poker, slots\n"},
      {{"--play", "poker,nowhere"},
       2,
       "",
       "game: --play: no mode \"nowhere\"; the known ones: action, runner, poker, slots\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const GameRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }

  // One line per flag.
  const std::vector<std::string_view> flags{"--help",
                                            "--check",
                                            "--backend URL",
                                            "--guest-password-file FILE",
                                            "--rewards URL",
                                            "--rng URL",
                                            "--user NAME",
                                            "--password-file FILE",
                                            "--register",
                                            "--remote-config URL",
                                            "--signing-key-file FILE",
                                            "--data DIR",
                                            "--resources DIR",
                                            "--input FILE",
                                            "--frames N",
                                            "--frame-step SECONDS",
                                            "--fast",
                                            "--seed N",
                                            "--play NAME[,NAME...]"};
  const std::vector<std::string> lines = Run({"--help"}).OutLines();
  EXPECT_EQ(lines.size(), flags.size() + 1);
  for (const std::string_view flag : flags) {
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) {
                              const std::string named = std::string(flag) + " ";
                              return line.starts_with("  " + named) || line.starts_with("  -h, " + named);
                            }),
              1)
        << flag;
  }
}

// Without --play: the login, the menu's leaderboard, then every mode from its script and back
// to the menu, in the road's order.
TEST_F(GameExecutableTest, TheWholeRoadPlaysEveryModeFromAnotherFolder) {
  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  ExpectOutputsSplit(run);
  const std::vector<std::string> out = run.OutLines();
  // The login's count-down prints a line for each second it waits, as many as a busy machine takes.
  std::vector<std::string> start;
  std::copy_if(out.begin(), out.end(), std::back_inserter(start),
               [](const std::string& line) { return !line.starts_with("status: Logging in"); });
  start.resize(std::min<std::size_t>(4, start.size()));
  EXPECT_EQ(start,
            (std::vector<std::string>{"scene: Splash", "scene: Login", "status: Login complete", "balance: 10000"}))
      << run.out;
  std::vector<std::string> scenes;
  std::copy_if(out.begin(), out.end(), std::back_inserter(scenes),
               [](const std::string& line) { return line.starts_with("scene: "); });
  EXPECT_EQ(scenes,
            (std::vector<std::string>{"scene: Splash", "scene: Login", "scene: MainMenu", "scene: Game",
                                      "scene: MainMenu", "scene: Runner", "scene: MainMenu", "scene: VideoPoker",
                                      "scene: MainMenu", "scene: Game", "scene: MainMenu"}))
      << run.out;
  // Each mode shows what it is about.
  for (const std::string_view shown : {"action: summary: ", "action: bonuses: ", "slots: grid ", "runner: ate Troo ",
                                       "runner: summary: ", "poker: held ", "poker: hand "}) {
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](const std::string& line) { return line.starts_with(shown); }))
        << shown << "\n"
        << run.out;
  }
  // The backend's server-info line is a log line.
  const std::vector<std::string> err = run.ErrLines();
  EXPECT_TRUE(std::any_of(err.begin(), err.end(), [](const std::string& line) {
    return line.starts_with("Info: [Drennic Server Info]");
  })) << run.err;
}

TEST_F(GameExecutableTest, ASeededSessionPrintsTheSameTranscriptOnEveryRun) {
  const struct {
    const char* name;
    std::vector<std::string> more;
    std::string_view shown;
  } cases[] = {
      {"the poker mode", {"--play", "poker"}, "poker: drawn "},
      {"the slots mode", {"--play", "slots"}, "slots: grid "},
      {"the runner mode", {"--play", "runner"}, "runner: summary: "},
      {"the action mode", {"--play", "action"}, "action: summary: "},
      {"the whole road", {}, "poker: hand "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> transcripts;
    for (const char* device : {"first", "second"}) {
      std::vector<std::string> arguments{"--backend",
                                         peers.Url(peers::kBackendBase),
                                         "--data",
                                         (home.path() / c.name / device).string(),
                                         "--guest-password-file",
                                         File("guest-password", kGuestPassword),
                                         "--fast",
                                         "--seed",
                                         "7",
                                         "--frame-step",
                                         "0.02"};
      arguments.insert(arguments.end(), c.more.begin(), c.more.end());
      const GameRun run = Run(arguments);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      transcripts.push_back(run.out);
    }
    EXPECT_EQ(transcripts[0], transcripts[1]);
    EXPECT_NE(transcripts[0].find(c.shown), std::string::npos) << transcripts[0];
  }
}

TEST_F(GameExecutableTest, ThePokerModePlaysHandsFromTheMenuAndReturnsToIt) {
  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--play", "poker"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  ExpectOutputsSplit(run);
  const std::vector<std::string> out = run.OutLines();
  const auto table = std::find(out.begin(), out.end(), "scene: VideoPoker");
  ASSERT_NE(table, out.end()) << run.out;
  EXPECT_EQ(out.back(), "scene: MainMenu") << run.out;
  EXPECT_EQ(std::find(out.begin(), out.end(), "scene: Game"), out.end()) << run.out;
  // Each hand: the cards dealt, the holds, the cards drawn, the combination, the win, the credits.
  const auto count = [&](std::string_view start) {
    return std::count_if(table, out.end(), [&](const std::string& line) { return line.starts_with(start); });
  };
  for (const std::string_view start :
       {"poker: dealt ", "poker: held ", "poker: drawn ", "poker: hand ", "poker: WIN: ", "poker: CREDITS: "}) {
    EXPECT_EQ(count(start), 2) << start << "\n" << run.out;
  }
  EXPECT_TRUE(HasLine(out, "poker: BET: 50")) << run.out;
  // The timed-bonus pop-up opens counting down, so collecting pays nothing, and closes again.
  const auto opened = std::find(table, out.end(), "poker: timed bonus counting down");
  ASSERT_NE(opened, out.end()) << run.out;
  EXPECT_EQ(std::find(table, out.end(), "poker: timed bonus ready to collect"), out.end()) << run.out;
  ASSERT_NE(std::next(opened), out.end()) << run.out;
  EXPECT_EQ(*std::next(opened), "poker: timed bonus closed") << run.out;
}

TEST_F(GameExecutableTest, TheSlotsModeSpinsTheGameScenesMachineFromTheMenuAndReturnsToIt) {
  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--play", "slots"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  ExpectOutputsSplit(run);
  const std::vector<std::string> out = run.OutLines();
  const auto game = std::find(out.begin(), out.end(), "scene: Game");
  ASSERT_NE(game, out.end()) << run.out;
  EXPECT_EQ(out.back(), "scene: MainMenu") << run.out;
  const auto count = [&](std::string_view start) {
    return std::count_if(game, out.end(), [&](const std::string& line) { return line.starts_with(start); });
  };
  // Each spin: its bet, three rows of the window, the total won, the level and the balance. The
  // script's four spins are paid; the arena's kills may add free chance spins between them. The
  // round's end takes the game back to the menu whenever it comes, so the last spin may be cut
  // short before its reels stop.
  const auto lastSpin = std::find_if(out.rbegin(), out.rend(),
                                     [](const std::string& line) { return line.starts_with("slots: spin bet "); });
  const bool lastCutShort =
      std::none_of(out.rbegin(), lastSpin, [](const std::string& line) { return line.starts_with("slots: grid "); });
  const auto spins = count("slots: spin bet ") - (lastCutShort ? 1 : 0);
  EXPECT_GE(spins, 4) << run.out;
  EXPECT_EQ(count("slots: grid "), 3 * spins) << run.out;
  for (const std::string_view start : {"slots: won ", "slots: level ", "slots: balance "})
    EXPECT_EQ(count(start), spins) << start << "\n" << run.out;
  EXPECT_TRUE(HasLine(out, "slots: spin bet 25 on 20 lines")) << run.out;
  EXPECT_TRUE(HasLine(out, "slots: spin bet 1 on 2 lines")) << run.out;
}

TEST_F(GameExecutableTest, TheRunnerModeRunsFromTheMenuToItsDeathTheSummaryAndBack) {
  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--play", "runner"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  ExpectOutputsSplit(run);
  const std::vector<std::string> out = run.OutLines();
  const auto road = std::find(out.begin(), out.end(), "scene: Runner");
  ASSERT_NE(road, out.end()) << run.out;
  const std::vector<std::string> run_(road, out.end());
  const auto count = [&](std::string_view start) {
    return std::count_if(run_.begin(), run_.end(), [&](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_EQ(count("runner: lane "), 5) << run.out;
  EXPECT_EQ(count("runner: jump"), 1) << run.out;
  // Two eaten in lane 2, one in lane 3, each by species and size.
  EXPECT_EQ(count("runner: ate "), 3) << run.out;
  EXPECT_EQ(count("runner: ate Comp small: "), 1) << run.out;
  EXPECT_EQ(count("runner: ate Comp tiny: "), 1) << run.out;
  EXPECT_EQ(count("runner: Checkpoint, follow speed "), 2) << run.out;
  EXPECT_GE(count("balance: "), 1) << run.out;
  EXPECT_TRUE(HasLine(run_, "runner: ate Troo medium: 2 credits, 9000 score, 2 chance games")) << run.out;
  // The creatures around the runner: asleep in the lanes, and a predator hunting a herd.
  EXPECT_TRUE(HasLine(run_, "runner: Troo goes ToWaypoint Troo Bed")) << run.out;
  EXPECT_GE(count("runner: Rex Hunter goes "), 1) << run.out;
  EXPECT_GE(count("runner: Oura "), 1) << run.out;
  EXPECT_TRUE(HasLine(run_, "runner: life gain 1")) << run.out;
  // The last heart, the death, the summary and the menu, in that order.
  // Unseeded, the small and the tiny creature's credits are drawn.
  std::vector<std::string> shown;
  std::copy_if(out.begin(), out.end(), std::back_inserter(shown),
               [](const std::string& line) { return line.find(" goes ") == std::string::npos; });
  std::vector<std::string> end(shown.end() - 5, shown.end());
  EXPECT_TRUE(end[3].starts_with("runner: summary: 3 shots, 3 kills, ")) << run.out;
  end[3] = "summary";
  EXPECT_EQ(end, (std::vector<std::string>{"runner: hearts 1", "runner: hearts 0", "runner: dead", "summary",
                                           "scene: MainMenu"}))
      << run.out;
}

TEST_F(GameExecutableTest, TheActionModeFightsARoundFromTheMenuToItsSummaryAndBack) {
  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--play", "action"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  ExpectOutputsSplit(run);
  const std::vector<std::string> out = run.OutLines();
  const auto arena = std::find(out.begin(), out.end(), "scene: Game");
  ASSERT_NE(arena, out.end()) << run.out;
  EXPECT_EQ(out.back(), "scene: MainMenu") << run.out;
  const auto first = [&](std::string_view start) {
    return std::find_if(arena, out.end(), [&](const std::string& line) { return line.starts_with(start); });
  };
  const auto count = [&](std::string_view start) {
    return std::count_if(arena, out.end(), [&](const std::string& line) { return line.starts_with(start); });
  };
  // Every fighter's death pays: its credits and earnings, and the chance games it asks for.
  const auto kill = first("action: ");
  ASSERT_NE(first("action: Raider killed by "), out.end()) << run.out;
  for (auto line = kill; line != out.end(); ++line) {
    if (line->find(" killed by ") == std::string::npos || line->starts_with("action: the player")) continue;
    EXPECT_NE(line->find(" credits, "), std::string::npos) << *line;
    EXPECT_NE(line->find(" earnings, "), std::string::npos) << *line;
    EXPECT_TRUE(line->ends_with(" chance games")) << *line;
  }
  // Each chance spin shows its grid and what it won.
  const auto spin = first("action: chance spin");
  ASSERT_NE(spin, out.end()) << run.out;
  const auto machine =
      std::find_if(spin, out.end(), [](const std::string& line) { return line.starts_with("slots: "); });
  ASSERT_NE(machine, out.end()) << run.out;
  EXPECT_TRUE(machine->starts_with("slots: spin bet ")) << run.out;
  EXPECT_GE(count("slots: grid "), 3 * count("action: chance spin")) << run.out;
  EXPECT_GE(count("slots: won "), count("action: chance spin")) << run.out;
  // The fighters come back until the player's last life: three deaths, a respawn with the lives
  // left after each of the first two.
  std::vector<std::string> lives;
  std::copy_if(arena, out.end(), std::back_inserter(lives), [](const std::string& line) {
    return line.starts_with("action: the player died, killed by ") || line.starts_with("action: the player respawned");
  });
  for (std::string& line : lives) {
    if (line.starts_with("action: the player died")) line = "died";
  }
  EXPECT_EQ(lives, (std::vector<std::string>{"died", "action: the player respawned, 2 lives left", "died",
                                             "action: the player respawned, 1 life left", "died"}))
      << run.out;
  // The last death, the balance as the bonuses are paid, the summary's counts and bonuses, and
  // the menu.
  auto death = out.end();
  for (auto line = arena; line != out.end(); ++line) {
    if (line->starts_with("action: the player died, killed by ")) death = line;
  }
  ASSERT_NE(death, out.end()) << run.out;
  const auto summary = first("action: summary: ");
  ASSERT_NE(summary, out.end()) << run.out;
  EXPECT_LT(death, summary);
  ASSERT_NE(std::next(summary), out.end());
  EXPECT_TRUE(std::next(summary)->starts_with("action: bonuses: ")) << run.out;
  EXPECT_EQ(count("action: summary: "), 1) << run.out;
  EXPECT_TRUE(std::any_of(death, summary, [](const std::string& line) { return line.starts_with("balance: "); }))
      << run.out;
}

TEST_F(GameExecutableTest, ANamedResourcesFolderIsReadInstead) {
  const std::filesystem::path resources = home.path() / "resources";
  std::filesystem::copy(test_support::ShippedResources(), resources, std::filesystem::copy_options::recursive);
  std::ofstream(resources / "localization" / "game_terms.tsv") << "Key\ten\nhint_loginComplete\tWelcome aboard\n";

  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--resources", resources.string(), "--play", "poker"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(HasLine(run.OutLines(), "status: Welcome aboard")) << run.out;
}

// At a short frame step the road takes many more frames than at the default one.
TEST_F(GameExecutableTest, TheFrameLimitFollowsGameTime) {
  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--frame-step", "0.005"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.OutLines().back(), "scene: MainMenu") << run.out;
  EXPECT_TRUE(HasLine(run.OutLines(), "scene: VideoPoker")) << run.out;
}

// At the longest frame step a mode still plays to its end: the table's deals and draws take
// more whole frames than their animations last, and the runner covers 15 metres a frame.
TEST_F(GameExecutableTest, AModePlaysThroughAtTheLongestFrameStep) {
  const struct {
    const char* mode;
    std::string_view shown;
  } cases[] = {
      {"poker", "poker: timed bonus closed"},
      {"runner", "runner: dead"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--frame-step", "1", "--play", c.mode}));

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(HasLine(run.OutLines(), c.shown)) << run.out;
    EXPECT_EQ(run.OutLines().back(), "scene: MainMenu") << run.out;
  }
}

// Not the command line but a file or folder it names: exit code 1, before anything plays.
TEST_F(GameExecutableTest, AFileOrFolderThatCannotServeEndsTheGameAtOnce) {
  const std::string file = File("a-file", "text");
  const std::string missing = (home.path() / "missing").string();
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"--guest-password-file", missing}, "game: no guest password on the first line of " + missing},
      {{"--data", file}, "game: --data: " + file + " is not a folder"},
      {{"--resources", file}, "game: --resources: " + file + " is not a folder"},
      {{"--input", missing}, "game: cannot read input script \"" + missing + "\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const GameRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.ErrLines().back(), c.err) << run.err;
  }
}

// Bytes of a script are quoted in its errors: a NUL must not cut the line, and bytes that are not
// UTF-8 must not reach the terminal raw.
TEST_F(GameExecutableTest, ScriptErrorsNameTheFileAndEscapeTheirBytes) {
  using namespace std::string_view_literals;
  const std::string input = File("road.txt",
                                 "0 ju\0mp\n1 key down Sp\xff"
                                 "ce\n"sv);
  const GameRun script = Run({"--input", input, "--fast"});
  EXPECT_EQ(script.exitCode, 1);
  std::vector<std::string> messages;
  std::ranges::copy_if(script.ErrLines(), std::back_inserter(messages),
                       [](const std::string& line) { return line.starts_with("game: "); });
  EXPECT_EQ(messages, (std::vector<std::string>{"game: " + input + ", line 1: unknown command \"ju\\x00mp\"",
                                                "game: " + input + ", line 2: unknown key \"Sp\\xffce\""}))
      << script.err;

  const std::filesystem::path resources = home.path() / "resources";
  std::filesystem::copy(test_support::ShippedResources(), resources, std::filesystem::copy_options::recursive);
  const std::filesystem::path play = resources / "plays" / "poker.play";
  std::ofstream(play) << "wait 1\0x\n"sv;
  const GameRun road = Run(GuestRoad(kGuestPassword, {"--fast", "--resources", resources.string(), "--play", "poker"}));
  EXPECT_EQ(road.exitCode, 1);
  EXPECT_EQ(road.ErrLines().back(),
            "game: " + play.string() + ", line 1: wait takes a number of seconds of 0 or more, not \"1\\x00x\"")
      << road.err;
}

// A mode that cannot play without a file ends the game before it starts; texts without their
// term table stay empty, and the warnings name the file and line to mend.
TEST_F(GameExecutableTest, ADamagedDataFileIsNamedWithItsFault) {
  const std::filesystem::path shipped = test_support::ShippedResources();
  const struct {
    const char* name;
    std::string file;  // under the resources folder; removed when `text` is empty
    std::string_view text;
    std::string play;
    int exitCode;
    std::string err;  // a line of standard error; RES stands for the resources folder
  } cases[] = {
      {"a bet that is no number", "jacksOrBetter.xml",
       R"(<payTable><row Hand="FLUSH" Bet1="6" Bet2="12" Bet3="x" Bet4="24" Bet5="30"/></payTable>)", "poker", 1,
       "game: the pay table RES/jacksOrBetter.xml is damaged: pay table row at offset 11: Bet3 \"x\" is not a "
       "decimal integer"},
      {"a pay table without rows", "jacksOrBetter.xml", "<payTable/>", "poker", 1,
       "game: the pay table RES/jacksOrBetter.xml is damaged: it has no rows"},
      {"no pay table", "jacksOrBetter.xml", "", "poker", 1, "game: no pay table \"jacksOrBetter\" in RES"},
      {"a mode that needs no pay table", "jacksOrBetter.xml", "<payTable/>", "runner", 0, ""},
      {"a term table that is not UTF-8", "localization/game_terms.tsv", "Key\xff\ten\n", "poker", 0,
       "Warning: RES/localization/game_terms.tsv:1: the line is not valid UTF-8"},
      {"a bad term line", "localization/game_terms.tsv", "Key\ten\n# note\nhint_loginComplete\tWelcome\tno\n", "poker",
       0,
       "Warning: RES/localization/game_terms.tsv:3: \"hint_loginComplete\" has 2 terms but the header names 1 "
       "languages"},
      {"no term table", "localization/game_terms.tsv", "", "poker", 0,
       "Warning: No term table in RES/localization: the game's texts stay empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path resources = home.path() / c.name;
    std::filesystem::copy(shipped, resources, std::filesystem::copy_options::recursive);
    std::filesystem::remove(resources / c.file);
    if (!c.text.empty()) std::ofstream(resources / c.file) << c.text;

    const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--resources", resources.string(), "--play", c.play}));

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode != 0) {
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.ErrLines().back(), std::regex_replace(c.err, std::regex("RES"), resources.string())) << run.err;
    } else if (!c.err.empty()) {
      EXPECT_TRUE(HasLine(run.ErrLines(), std::regex_replace(c.err, std::regex("RES"), resources.string()))) << run.err;
    }
  }
}

TEST_F(GameExecutableTest, RegisteringTakesOnlyWhatTheRegistrationFormTakes) {
  const struct {
    std::string user;
    std::string password;
    int exitCode;
    std::string err;
  } cases[] = {
      {"al", "abcd", 1, "game: the registration form refused it: The user name must have at least 3 characters"},
      {"alice", "abc", 1, "game: the registration form refused it: The password must have at least 4 characters"},
      {"alice", "abcd", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user + " " + c.password);
    const GameRun run = Run(GuestRoad("", {"--fast", "--play", "poker", "--register", "--user", c.user,
                                           "--password-file", File("password", c.password)}));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(peers.backend().accounts().FindByName(c.user).has_value(), c.exitCode == 0);
    if (c.exitCode != 0) {
      EXPECT_EQ(run.ErrLines().back(), c.err) << run.err;
    }
  }
}

// In real time, so that a pilot idling to the frame limit would not end within the bound.
TEST_F(GameExecutableTest, ALoginThatCannotProceedEndsAtOnceWithItsReason) {
  const struct {
    const char* name;
    std::string_view guestPassword;
    std::string message;
  } cases[] = {
      {"refused", "not-the-guest-password", "game: the login was refused: Wrong user name or password"},
      {"no guest password", "", "game: no guest password: give it with --guest-password-file FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun run = RunGame(GuestRoad(c.guestPassword), home.path(), 30s);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.ErrLines().back(), c.message) << run.err;
    ExpectOutputsSplit(run);
  }
}

// Nothing refused a login whose reply was dropped: the road ends saying the server cannot be
// reached, with the cause.
TEST_F(GameExecutableTest, ALoginWhoseReplyIsDroppedEndsSayingTheServerCannotBeReached) {
  peers.server().SetFault(std::string(peers::UsersScript::kPath), peers::PeerFault::Truncated(0));
  const GameRun run = RunGame(GuestRoad(kGuestPassword), home.path(), 30s);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.ErrLines().back().starts_with("game: the server cannot be reached: ")) << run.err;
  EXPECT_TRUE(HasLine(run.OutLines(), "status: The server cannot be reached. Please try again later.")) << run.out;
  ExpectOutputsSplit(run);
}

TEST_F(GameExecutableTest, AFastRunWaitsForASlowBackendInRealTime) {
  for (const std::string_view path :
       {peers::ServerScript::kPath, peers::UsersScript::kPath, peers::LeaderboardsScript::kPath,
        peers::ContactsScript::kPath, peers::AchievementsScript::kPath}) {
    peers.server().SetFault(std::string(path), peers::PeerFault::Slow(500ms));
  }

  const GameRun run = Run(GuestRoad(kGuestPassword, {"--fast", "--play", "poker"}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(HasLine(run.OutLines(), "status: Login complete")) << run.out;
  EXPECT_EQ(run.out.find("did not answer in time"), std::string::npos) << run.out;
}

TEST_F(GameExecutableTest, TheSigningKeyFileSignsEveryRequest) {
  Configure("run-key");
  const GameRun unsigned_ = Run(GuestRoad(kGuestPassword, {"--fast"}));
  EXPECT_EQ(unsigned_.exitCode, 1) << unsigned_.err;
  EXPECT_EQ(unsigned_.ErrLines().back(), "game: the login was refused: Invalid signature") << unsigned_.err;

  const GameRun signed_ =
      Run(GuestRoad(kGuestPassword, {"--fast", "--play", "poker", "--signing-key-file", File("key", "run-key")}));
  EXPECT_EQ(signed_.exitCode, 0) << signed_.err;
  EXPECT_TRUE(HasLine(signed_.OutLines(), "status: Login complete")) << signed_.out;
}

TEST_F(GameExecutableTest, TheRoadFetchesTheRewardsProgrammeFromTheAddressGiven) {
  peers.rewards().SetLeaderboardId(5);
  const GameRun run = Run(
      GuestRoad(kGuestPassword, {"--fast", "--play", "poker", "--rewards", peers.Url(peers::RewardsService::kBase)}));

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(HasLine(run.OutLines(), "scene: VideoPoker")) << run.out;
  for (const std::string_view path : {peers::RewardsService::kConfigPath, peers::RewardsService::kLeaderboardPath}) {
    EXPECT_EQ(peers.server().Requests(std::string(path)).size(), 1u) << path;
  }
  EXPECT_FALSE(HasLine(run.ErrLines(), "Info: There was a problem fetching the rewards config from server."))
      << run.err;
}

}  // namespace
}  // namespace apps_test
