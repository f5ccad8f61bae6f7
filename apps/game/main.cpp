// The game executable: boots the build list from scene 0 and plays headless, printing what a
// player would see. Without an input script it plays the road to the game scene: the guest's
// login, or a registered user's, then the main menu's leaderboard and betting panel. See README.md ("apps/game") for
// the flags.
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "apps/game/game_options.h"
#include "apps/game/login_pilot.h"
#include "apps/game/menu_pilot.h"
#include "apps/game/session_view.h"
#include "content/build_list.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "engine/services/services.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"

namespace {

content::Deployment DeploymentFor(const GameOptions& options) {
  content::Deployment deployment;
  deployment.backend.urlRootProduction = options.backendRoot;
  deployment.backend.urlRootStage = options.backendRoot;
  deployment.backend.guestUsername = "Guest";
  deployment.backend.guestPassword = options.guestPassword;
  return deployment;
}

// Keeps each frame at least one frame step long in real time, so network replies and the
// game's real-time waits meet as they would on a device.
class FramePacer {
 public:
  FramePacer(double frameStep, bool enabled)
      : step_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameStep))),
        enabled_(enabled),
        next_(Clock::now()) {}

  void Wait() {
    if (!enabled_) return;
    next_ += step_;
    std::this_thread::sleep_until(next_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration step_;
  bool enabled_;
  Clock::time_point next_;
};

int Play(const GameOptions& options) {
  engine::Runtime runtime;
  runtime.SetFrameStep(options.frameStep);
  if (!options.dataFolder.empty()) {
    engine::Preferences::Open({options.dataFolder});
    engine::Credentials::Open({options.dataFolder});
  }
  engine::Services::Configure({.dataFolder = options.dataFolder, .remoteConfigAddress = options.remoteConfig});
  std::optional<engine::InputScriptPlayer> script;
  if (!options.inputScript.empty()) {
    engine::InputScript parsed = engine::LoadInputScript(options.inputScript);
    for (const engine::InputScriptError& error : parsed.errors) std::fprintf(stderr, "%s\n", error.Describe().c_str());
    if (!parsed.ok()) return 2;
    script.emplace(std::move(parsed));
  }
  content::RegisterBuildList(DeploymentFor(options));
  engine::SceneManager::LoadScene(content::kSplashScene);

  SessionView view(stdout);
  LoginPilot pilot(options);
  MenuPilot menu;
  FramePacer pacer(options.frameStep, options.realTime);
  for (int frame = 0; frame < options.maxFrames && !runtime.hasQuit(); ++frame) {
    if (script) script->Feed(engine::Input::Feed(), static_cast<float>(options.frameStep));
    runtime.Step();
    view.Observe();
    if (script) continue;
    switch (pilot.Act()) {
      case LoginPilot::Outcome::ReachedMenu:
        if (menu.Act() == MenuPilot::Outcome::ReachedGame) return 0;
        break;
      case LoginPilot::Outcome::Failed:
        std::fprintf(stderr, "game: %s\n", pilot.failure().c_str());
        return 1;
      case LoginPilot::Outcome::Playing:
        break;
    }
    pacer.Wait();
  }
  if (script) return 0;
  std::fprintf(stderr, "game: the game scene was not reached in %d frames\n", options.maxFrames);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseGameOptions(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "game: %s\n%s", parsed.error.c_str(), kGameUsage);
    return 2;
  }
  try {
    return Play(*parsed.options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "game: %s\n", error.what());
    return 1;
  }
}
