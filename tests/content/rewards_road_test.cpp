// The rewards programme in the game's own scenes: the client on the persistent object, the main
// menu's points with the buttons that open the rewards screens, over loopback HTTP.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/layer_mask.h"
#include "game/managers/ui_manager.h"
#include "game/menus/leaderboard_entry.h"
#include "game/rewards/reward_system_listener.h"
#include "game/rewards/rewards_display.h"
#include "game/rewards/rewards_leaderboard.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace content_test {
namespace {

using SolvaneGames::Managers::UIManager;

// The service is told this id and the scores are stored under it as a string, so both sides must
// use the same constant. The client starts without it and has to learn it from the service.
constexpr std::int64_t kRewardsBoard = 3;

class RewardsRoadTest : public LoginRoadTest {
 protected:
  RewardsRoadTest() {
    deployment.rewards.productionEndpoint = peers.Url(peers::RewardsService::kBase);
    deployment.rewards.gameId = "casino-road";
    peers.rewards().SetLeaderboardId(kRewardsBoard);
  }
};

TEST_F(RewardsRoadTest, TheMenuShowsThePointsAndOpensTheRewardsScreens) {
  // The accounts come first because the lookup by name is dereferenced at once. Both scores are
  // stored before the guest enters, so the board opened later already has its two rows to fetch.
  for (const auto& [name, points] : {std::pair{"Aurora", 900}, std::pair{"Blaze", 450}}) {
    CreateAccount(name, "pass");
    peers.backend().leaderboards().AddScore(std::to_string(kRewardsBoard), *peers.backend().accounts().FindByName(name),
                                            points);
  }
  GuestToTheMenu();
  const engine::Ref<RewardSystemListener> client = RewardSystemListener::instance();
  ASSERT_TRUE(client);
  EXPECT_EQ(client->gameid, "casino-road");
  EXPECT_EQ(&client->sceneObject(), &Player()->sceneObject()) << "beside the profile";
  // The id arrives over HTTP some frames after the client exists, so it is waited for, not read at
  // once.
  ASSERT_TRUE(StepUntil([&] { return client->leaderboardId == kRewardsBoard; }));

  const engine::Ref<RewardsDisplay> display = engine::FindObjectOfType<RewardsDisplay>();
  ASSERT_TRUE(display);
  EXPECT_EQ(display->scoreValue->text, "0");
  const engine::Ref<UIManager> ui = engine::FindObjectOfType<UIManager>();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ui->rewardsOnboardingInstance()); }))
      << "the guest has not answered the programme";

  Press(display->sceneObject(), "LeaderboardButton");
  ASSERT_TRUE(ui->rewardsLeaderboardInstance());
  const engine::Ref<RewardsLeaderboard> board = ui->rewardsLeaderboardInstance()->GetComponent<RewardsLeaderboard>();
  ASSERT_TRUE(StepUntil([&] { return board->boardCanvas->enabled(); }));
  // The size is asserted, not just expected, because the next lines index the entries. The guest
  // has no score and adds no third row; the higher score stands first.
  ASSERT_EQ(board->leaderboardEntries.size(), 2u);
  EXPECT_EQ(board->leaderboardEntries[0].name, "Aurora");
  EXPECT_EQ(board->leaderboardEntries[1].value, 450);

  const engine::SceneObject& button = display->sceneObject().transform().Find("LeaderboardButton")->sceneObject();
  EXPECT_EQ(button.layer(), engine::LayerMask::NameToLayer("UIControl"));
  EXPECT_EQ(button.tag(), "userinputcontrol");
}

TEST_F(RewardsRoadTest, ALogoutTakesTheClientAndTheNextLoginBringsItsOwn) {
  GuestToTheMenu();
  // This reference is kept across the logout on purpose: it turns false once its client is
  // destroyed, which shows that the later instance is a new one.
  const engine::Ref<RewardSystemListener> first = RewardSystemListener::instance();
  ASSERT_TRUE(first);
  Login()->LogoutUser();
  ASSERT_TRUE(Reaches(content::kLoginScene));
  // Reaching the login scene does not yet mean its client is there, so the instance is awaited
  // before the old and the new one are compared.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(RewardSystemListener::instance()); }));
  EXPECT_FALSE(first);
  EXPECT_EQ(&RewardSystemListener::instance()->sceneObject(), &Login()->sceneObject());
}

}  // namespace
}  // namespace content_test
