/*
 * Creates the templates for the rewards leaderboard and onboarding screens, hands them to the UI
 * manager, and fills in the rewards client and the main menu's points panel.
 * CreateRewardsTemplates comes first, since it registers the activity layer and yields the
 * templates that UseRewardsTemplates stores. The buttons made here pass through one helper that
 * marks them as activity, and those that end a screen destroy its root object.
 */
#include "content/templates/rewards_templates.h"

#include "content/scenes/activity_controls.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/managers/ui_manager.h"
#include "game/rewards/reward_system_listener.h"
#include "game/rewards/rewards_buttons.h"
#include "game/rewards/rewards_display.h"
#include "game/rewards/rewards_leaderboard.h"
#include "game/rewards/rewards_onboarding.h"
#include "game/rewards/slide_animation.h"

namespace content {
namespace {

using ui::Child;
using ui::Label;

constexpr float kScreenWidth = 800.0f;
constexpr float kScreenHeight = 600.0f;

// A button whose use counts as activity for the rewards programme.
engine::Button& ActivityButton(engine::SceneObject& parent, std::string name) {
  engine::SceneObject& object = Child(parent, std::move(name));
  CountsAsActivity(object);
  return object.AddComponent<engine::Button>();
}

// The button's click takes the screen's whole object away.
void ClosesScreen(engine::Button& button, engine::SceneObject& screen) {
  // The Ref is tested because a click may arrive when the screen has already been destroyed.
  button.onClick.Bind([screen = engine::Ref(screen)] {
    if (screen) engine::Destroy(*screen);
  });
}

}  // namespace

RewardsTemplates CreateRewardsTemplates(const MenuTemplates& menus) {
  RegisterActivityLayer();
  // The lambda copies menus, because it runs whenever the template is instantiated, which can be
  // after the caller's argument is gone. The onboarding needs no menu templates, so its builder is
  // passed directly.
  return {engine::CreateTemplate("RewardsLeaderboard",
                                 [menus](engine::SceneObject& root) { BuildRewardsLeaderboard(root, menus); }),
          engine::CreateTemplate("RewardsOnboarding", &BuildRewardsOnboarding)};
}

void UseRewardsTemplates(SolvaneGames::Managers::UIManager& uiManager, const RewardsTemplates& templates) {
  uiManager.rewardsLeaderboardPrefab = templates.leaderboard;
  uiManager.rewardsOnboardingPrefab = templates.onboarding;
}

void BuildRewardsClient(engine::SceneObject& root, const RewardsDeployment& deployment) {
  auto& client = root.AddComponent<RewardSystemListener>();
  // Both endpoints are filled in whatever the deployment; isdevelopment carries the choice between
  // them.
  client.production_endpoint = deployment.productionEndpoint;
  client.staging_endpoint = deployment.stagingEndpoint;
  client.isdevelopment = deployment.useStaging;
  client.gameid = deployment.gameId;
}

void BuildRewardsDisplay(engine::SceneObject& menuRoot) {
  engine::SceneObject& panel = Child(menuRoot, "RewardsPanel");
  auto& display = panel.AddComponent<RewardsDisplay>();
  display.scoreValue = Label(panel, "Points", "0");
  ActivityButton(panel, "LeaderboardButton").sceneObject().AddComponent<RewardsButton>();
  ActivityButton(panel, "AboutButton").sceneObject().AddComponent<RewardsOnboardingButton>();
  panel.AddComponent<RewardsFirstChecker>();
}

void BuildRewardsLeaderboard(engine::SceneObject& root, const MenuTemplates& menus) {
  root.AddComponent<engine::RectTransform>().sizeDelta = {kScreenWidth, kScreenHeight};
  auto& screen = root.AddComponent<RewardsLeaderboard>();
  engine::SceneObject& board = Child(root, "Board");
  // The canvas sits on the Board child and not on the root. The loading cue is a sibling of the
  // board, so turning one of the two off leaves the other as it is.
  screen.boardCanvas = board.AddComponent<engine::Canvas>();
  screen.boardCanvas->sortingOrder = 20;
  screen.leaderboardEntryContainer = Child(board, "Rows");
  screen.leaderboardEntryStamp = menus.leaderboardRow;
  screen.loadingCue = Child(root, "Loading");
  Label(*screen.loadingCue, "Message", "Loading...");
  screen.firstPlaceIcon = "leaderboard_gold";
  screen.secondPlaceIcon = "leaderboard_silver";
  screen.thirdPlaceIcon = "leaderboard_bronze";
  screen.winnerMaterial = "RewardsWinnerGlow";
  ClosesScreen(ActivityButton(root, "CloseButton"), root);
}

void BuildRewardsOnboarding(engine::SceneObject& root) {
  // A higher order than the leaderboard board's 20, so the onboarding is drawn above it.
  root.AddComponent<engine::Canvas>().sortingOrder = 30;
  engine::SceneObject& panel = ui::Area(root, "Panel", kScreenWidth, kScreenHeight);
  auto& slide = panel.AddComponent<PanelSlideAnimation>();
  slide.slideInFrom = SlideAnchor::Bottom;
  slide.actWhenEnabled = true;
  Label(panel, "Title", "Rewards");
  auto& onboarding = root.AddComponent<RewardsOnboarding>();
  // OptIn and OptOut need the same signature, because both pairs must have one type for this list
  // to compile.
  for (const auto& [name, answer] :
       {std::pair{"OptInButton", &RewardsOnboarding::OptIn}, std::pair{"OptOutButton", &RewardsOnboarding::OptOut}}) {
    engine::Button& button = ActivityButton(panel, name);
    // The click gets two handlers: this one passes the answer to the component, the next removes
    // the root that holds it.
    button.onClick.Bind(onboarding, answer);
    ClosesScreen(button, root);
  }
  ClosesScreen(ActivityButton(panel, "CloseButton"), root);
}

}  // namespace content
