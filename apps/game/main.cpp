// The game executable: boots the build list from scene 0 and plays headless, printing what a
// player would see on standard output and every log line on standard error. Without an input
// script it plays the road: the guest's login, or a registered user's, the main menu's
// leaderboard, then each bundled mode in turn (all of them unless --play names some). See
// README.md ("apps/game") for the flags.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/game/action_view.h"
#include "apps/game/frame_pacer.h"
#include "apps/game/game_options.h"
#include "apps/game/login_pilot.h"
#include "apps/game/menu_pilot.h"
#include "apps/game/mode_data.h"
#include "apps/game/mode_pilot.h"
#include "apps/game/poker_view.h"
#include "apps/game/printable_text.h"
#include "apps/game/resources_folder.h"
#include "apps/game/runner_view.h"
#include "apps/game/session_view.h"
#include "apps/game/slots_view.h"
#include "casino/slots/solvane_games_rng_provider.h"
#include "content/build_list.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "engine/math/numeric_conversion.h"
#include "engine/math/session_seed.h"
#include "engine/net/http_client.h"
#include "engine/services/services.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"

namespace {

// The game's own messages, escaped, since they quote bytes of files and of the command line.
void Report(std::string_view message) { std::fprintf(stderr, "game: %s\n", PrintableText(message).c_str()); }

content::Deployment DeploymentFor(const GameOptions& options) {
  content::Deployment deployment;
  deployment.backend.urlRootProduction = options.backendRoot;
  deployment.backend.urlRootStage = options.backendRoot;
  deployment.backend.secretKey = options.signingKey;
  deployment.backend.guestUsername = "Guest";
  deployment.backend.guestPassword = options.guestPassword;
  deployment.rewards.productionEndpoint = options.rewardsRoot;
  deployment.rewards.stagingEndpoint = options.rewardsRoot;
  return deployment;
}

// The named folder, else the first default one that exists; none when there is none.
std::optional<std::filesystem::path> ResourcesFolder(const GameOptions& options) {
  if (!options.resourcesFolder.empty()) return options.resourcesFolder;
  const std::vector<std::filesystem::path> folders = DefaultResourcesFolders();
  const auto found = std::find_if(folders.begin(), folders.end(), [](const std::filesystem::path& folder) {
    return std::filesystem::is_directory(folder);
  });
  if (found == folders.end()) return std::nullopt;
  return *found;
}

std::string Listed(const std::vector<std::filesystem::path>& folders) {
  std::string text;
  for (const std::filesystem::path& folder : folders) text += (text.empty() ? "" : " or ") + folder.string();
  return text;
}

bool RequestInFlight(engine::Runtime& runtime) {
  const engine::HttpClient* http = runtime.FindModule<engine::HttpClient>();
  return http && http->pendingCount() > 0;
}

// Where a seeded session's wall clock starts.
const engine::DateTime kSeededStart(2026, 1, 1, 12, 0, 0);

int Play(const GameOptions& options, const std::filesystem::path& resources) {
  engine::Runtime runtime;
  runtime.SetFrameStep(options.frameStep);
  if (options.seed) {
    engine::SessionSeed::Set(*options.seed);
    runtime.SetWallClock(kSeededStart);
    engine::HttpSettings settings = engine::HttpClient::Current().settings();
    settings.deterministic = true;
    engine::HttpClient::Current().SetSettings(settings);
  }
  engine::Resources::SetFolder(resources);
  if (!options.dataFolder.empty()) {
    engine::Preferences::Open({options.dataFolder});
    engine::Credentials::Open({options.dataFolder});
  }
  engine::Services::Configure({.dataFolder = options.dataFolder, .remoteConfigAddress = options.remoteConfig});
  std::optional<engine::InputScriptPlayer> script;
  if (!options.inputScript.empty()) {
    engine::InputScript parsed = engine::LoadInputScript(options.inputScript);
    for (const engine::InputScriptError& error : parsed.errors) {
      // A script that cannot be read at all has no line, and its message names the file.
      Report(error.lineNumber > 0 ? options.inputScript.string() + ", " + error.Describe() : error.Describe());
    }
    if (!parsed.ok()) return 1;
    script.emplace(std::move(parsed));
  }
  std::optional<ModePilot> modes;
  if (!options.playModes.empty()) {
    std::vector<std::string> errors;
    modes = ModePilot::Load(options.playModes, resources, errors);
    for (const std::string& error : errors) Report(error);
    if (!modes) return 1;
  }
  // An input script may lead to any mode.
  const std::vector<std::string> problems = ModeDataProblems(script ? KnownPlayModes() : options.playModes);
  for (const std::string& problem : problems) Report(problem);
  if (!problems.empty()) return 1;
  SolvaneGamesRNGSettings randomNumbers;
  if (!options.rngBase.empty()) randomNumbers.baseAddress = options.rngBase;
  // Before the scenes are built: their result relays take the service's address when made.
  SolvaneGamesRNGProvider::Configure(randomNumbers);
  content::RegisterBuildList(DeploymentFor(options));
  engine::SceneManager::LoadScene(content::kSplashScene);

  SessionView view(stdout);
  PokerView poker(stdout);
  ActionView action(stdout);
  SlotsView slots(stdout);
  RunnerView runner(stdout);
  LoginPilot pilot(options);
  MenuPilot menu;
  FramePacer pacer(options.frameStep, options.realTime);
  for (int frame = 0; frame < options.maxFrames && !runtime.hasQuit(); ++frame) {
    if (script) script->Feed(engine::Input::Feed(), static_cast<float>(options.frameStep));
    runtime.Step();
    action.Observe();
    view.Observe();
    poker.Observe();
    slots.Observe();
    runner.Observe();
    if (!script) {
      switch (pilot.Act()) {
        case LoginPilot::Outcome::ReachedMenu:
          if (menu.Act() == MenuPilot::Outcome::Done && modes &&
              modes->Act(static_cast<float>(options.frameStep)) == ModePilot::Outcome::Done) {
            return 0;
          }
          break;
        case LoginPilot::Outcome::Failed:
          Report(pilot.failure());
          return 1;
        case LoginPilot::Outcome::Playing:
          break;
      }
    }
    pacer.Wait(RequestInFlight(runtime));
  }
  if (script) return 0;
  Report("the modes were not played through in " + std::to_string(options.maxFrames) + " frames (" +
         std::to_string(engine::FloatToInt(options.maxFrames * options.frameStep)) + " seconds of game time)");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseGameOptions(argc, argv);
  switch (parsed.outcome) {
    case ParsedOptions::Outcome::ShowUsage:
      std::fputs(GameUsage().c_str(), stdout);
      return 0;
    case ParsedOptions::Outcome::Refused:
      Report(parsed.error);
      if (parsed.withUsage) std::fputs(GameUsage().c_str(), stderr);
      return 2;
    case ParsedOptions::Outcome::Unusable:
      Report(parsed.error);
      return 1;
    case ParsedOptions::Outcome::Play:
      break;
  }
  if (parsed.options.checkOnly) return 0;
  engine::Log::PrintAllToStandardError();
  const std::optional<std::filesystem::path> resources = ResourcesFolder(parsed.options);
  if (!resources) {
    Report("no resources folder at " + Listed(DefaultResourcesFolders()) + "; name one with --resources DIR");
    return 1;
  }
  try {
    return Play(parsed.options, *resources);
  } catch (const std::exception& error) {
    Report(error.what());
    return 1;
  }
}
