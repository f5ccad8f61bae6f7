// The game executable as a person runs it: from a folder of their own, against the loopback
// peers, reading what it prints on each output and its exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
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
      {{"--fast", "--backend"}, 2, "", "game: --backend needs a value\n" + usage},
      {{"--frame-step", "1e300"},
       2,
       "",
       "game: --frame-step takes a number of seconds above 0 and at most 1, not \"1e300\"\n"},
      {{"--frames", "inf"}, 2, "", "game: --frames takes a whole number above 0, not \"inf\"\n"},
      {{"--seed", "-1"}, 2, "", "game: --seed takes a whole number from 0 to 4294967295, not \"-1\"\n"},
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
  std::vector<std::string> start;
  std::copy_if(out.begin(), out.begin() + std::min<std::ptrdiff_t>(5, std::ssize(out)), std::back_inserter(start),
               [](const std::string& line) { return !line.starts_with("status: Logging in"); });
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
  // script's four spins are paid; the arena's kills may add free chance spins between them.
  const auto spins = count("slots: spin bet ");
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
