/*
 * Turns one table of scenes into the engine's build list. RegisterBuildList makes the templates
 * once, puts them in a context beside the deployment, and registers each scene with a closure that
 * shares this context. A scene's content is made only when its closure is called; the row's lambda
 * then picks from the context what its builder needs.
 */
#include "content/build_list.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "content/scenes/demo_scenes.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/runner_scene.h"
#include "content/scenes/social_panel.h"
#include "content/scenes/video_poker_scene.h"
#include "content/templates/creature_templates.h"
#include "content/templates/game_templates.h"
#include "content/templates/slot_examples.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace content {
namespace {

// Held by the scene closures through a shared pointer, so it outlives RegisterBuildList. The
// deployment is a copy, since the caller's may be a temporary, as the default argument is.
struct BuildContext {
  Deployment deployment;
  GameTemplates templates;
};

// The builder is a plain function pointer, so the lambdas in the rows cannot capture; whatever
// they need has to come through the context. That also lets the table be constexpr.
struct SceneEntry {
  BuildIndex index;
  std::string_view name;
  void (*build)(engine::Scene&, const BuildContext&);
};

// The rows must stand in BuildIndex order without gaps, because a scene's index comes from its
// place in the registration: kVideoPokerScene is 9 and so is the tenth row. The array's size is
// deduced, so a new row needs no count changed, only its own enum value.
constexpr std::array kScenes{
    SceneEntry{kSplashScene, "Splash",
               [](engine::Scene& scene, const BuildContext& context) { BuildSplashScene(scene, context.deployment); }},
    SceneEntry{kLoginScene, kLoginSceneName,
               [](engine::Scene& scene, const BuildContext& context) {
                 BuildLoginScene(scene, context.deployment, context.templates);
               }},
    SceneEntry{kMainMenuScene, "MainMenu",
               [](engine::Scene& scene, const BuildContext& context) {
                 BuildMainMenuScene(scene, context.templates);
                 BuildSocialPanel(scene.CreateObject("SocialPanel"), context.deployment.leaderboardId);
               }},
    SceneEntry{kGameScene, "Game",
               [](engine::Scene& scene, const BuildContext& context) { BuildGameScene(scene, context.templates); }},
    SceneEntry{kDemoScene, "DrennicDemo",
               [](engine::Scene& scene, const BuildContext& context) { BuildDemoScene(scene, context.deployment); }},
    SceneEntry{
        kDemoMatchScene, "DrennicDemoMatch",
        [](engine::Scene& scene, const BuildContext& context) { BuildDemoMatchScene(scene, context.deployment); }},
    SceneEntry{
        kDemoMessagesScene, "DrennicDemoMessages",
        [](engine::Scene& scene, const BuildContext& context) { BuildDemoMessagesScene(scene, context.deployment); }},
    SceneEntry{
        kDemoShopScene, "DrennicDemoShop",
        [](engine::Scene& scene, const BuildContext& context) { BuildDemoShopScene(scene, context.deployment); }},
    SceneEntry{kDemoOutsideSiteScene, "DrennicDemoOutsideSite",
               [](engine::Scene& scene, const BuildContext& context) {
                 BuildDemoOutsideSiteScene(scene, context.deployment);
               }},
    SceneEntry{
        kVideoPokerScene, "VideoPoker",
        [](engine::Scene& scene, const BuildContext& context) { BuildVideoPokerScene(scene, context.templates); }},
    SceneEntry{kRunnerScene, "Runner",
               [](engine::Scene& scene, const BuildContext& context) { BuildRunnerScene(scene, context.templates); }},
};

}  // namespace

void RegisterBuildList(const Deployment& deployment) {
  auto context = std::make_shared<BuildContext>(BuildContext{deployment, {}});
  // Takes the context's copy of the deployment, which lives as long as the closures, rather than
  // the argument, which may end with this call.
  context->templates = CreateGameTemplates(context->deployment);
  RegisterVideoPokerResources();
  RegisterSlotExamples();
  RegisterCreatureTemplates();
  for (const SceneEntry& entry : kScenes) {
    // If the list already held one scene, "Splash" would come back as 1 instead of 0 and the first
    // pass would throw.
    const int index = engine::SceneManager::AddToBuildList(
        std::string(entry.name), [context, build = entry.build](engine::Scene& scene) { build(scene, *context); });
    // The indices above are what every scene setting points at; a shifted list would load the
    // wrong scenes silently.
    if (index != entry.index) throw std::logic_error("the build list must be registered into an empty list");
  }
}

}  // namespace content
