// The profile's handler of a completed remote-settings fetch, called as nothing subscribes it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/remote_config_service.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "game/settings/game_settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/step_until.h"

namespace game_test {
namespace {

using SolvaneGames::Settings::GameSettings;

// Runs the profile's handler against a real fetch from a test peer. Apply does the whole round: it
// publishes a document, waits for the fetch and hands the response to the profile.
class RemoteSettingsHandlerTest : public test_support::PeersEngineTest {
 protected:
  RemoteSettingsHandlerTest() {
    engine::Preferences::Close();
    // The application version given here reads as 120, the number that production versions are
    // compared with.
    engine::Services::Configure(
        {.remoteConfigAddress = peers.Url(peers::RemoteConfigService::kPath), .applicationVersion = "1.2.0"});
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    // Player manager and profile sit on one object and are both in place before it is activated.
    managers.SetActive(false);
    playerManager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    managers.SetActive(true);
  }

  ~RemoteSettingsHandlerTest() override { engine::Preferences::Close(); }

  // Fetches `document` from the peer and hands the completed fetch to the profile.
  void Apply(nlohmann::json document) {
    // Must come before the fetch starts, or the response would carry the previous document.
    peers.remoteConfig().SetDocument(std::move(document));
    const engine::Task<engine::ConfigResponse> fetch = engine::RemoteConfigService::FetchConfigs();
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return fetch.IsCompleted(); }));
    // Drops what the fetch itself logged, so the tests see only the handler's lines from the
    // latest call.
    log.Clear();
    profile->ApplyRemoteSettings(fetch.Result());
  }

  SolvaneGames::Managers::PlayerManager* playerManager = nullptr;
  SolvaneGames::PlayerInfo* profile = nullptr;
};

TEST_F(RemoteSettingsHandlerTest, TakesItsThreeKeysAndLogsThem) {
  // The dots are dropped and the digits read as one number, so "1.1.9" becomes 119.
  Apply({{"new_player_starting_coins", 2500}, {"rewards_visible", true}, {"production_version", "1.1.9"}});
  EXPECT_EQ(GameSettings::Core::newPlayerStartingCoins.get(), 2500);
  EXPECT_EQ(playerManager->startingMoney, 2500);
  EXPECT_TRUE(profile->rewardsVisible);
  EXPECT_EQ(profile->productionVersion, 119);
  // 119 is below the application's 120.
  EXPECT_TRUE(profile->isBeta());
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"New Player starting Coins set to 2500", "Display Rewards: True",
                                      "Production version: 119"}));

  // The two keys missing from this document are reset to 0 and false instead of keeping their
  // earlier values.
  Apply({{"production_version", "1.2.0"}});
  EXPECT_EQ(GameSettings::Core::newPlayerStartingCoins.get(), 0);
  EXPECT_EQ(playerManager->startingMoney, 0);
  EXPECT_FALSE(profile->rewardsVisible);
  EXPECT_EQ(profile->productionVersion, 120);
  // Beta needs a production version strictly below the application's; at 120 against 120 it is
  // off.
  EXPECT_FALSE(profile->isBeta());
}

TEST_F(RemoteSettingsHandlerTest, AnUnreadableProductionVersionChangesNothingAndWarns) {
  Apply({{"production_version", "1.1.9"}});
  // Three ways to be unreadable: a letter among the digits, a number beyond the 32-bit range, and
  // a JSON number where text is expected.
  for (const nlohmann::json& unreadable : {nlohmann::json("1.x"), nlohmann::json("99999999999"), nlohmann::json(7)}) {
    SCOPED_TRACE(unreadable.dump());
    Apply({{"production_version", unreadable}});
    EXPECT_EQ(profile->productionVersion, 119);
    // The number stays at 119, which would count as beta after a readable fetch, yet the beta flag
    // goes off.
    EXPECT_FALSE(profile->isBeta());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "Production version: 119"));
  }
  // The log was cleared by the last call, so this is the warning for the JSON number 7, which is
  // quoted as an empty text.
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning, "Unreadable version \"\" of production_version"));
}

TEST_F(RemoteSettingsHandlerTest, AnUnreadableApplicationVersionLeavesItOutOfBeta) {
  // Replaces the fixture's application version. Without its dot it becomes "20-rc", the form
  // quoted in the warning, and with no number to compare against the profile is never in beta.
  engine::Services::Configure(
      {.remoteConfigAddress = peers.Url(peers::RemoteConfigService::kPath), .applicationVersion = "2.0-rc"});
  Apply({{"production_version", "1.0.0"}});
  EXPECT_EQ(profile->productionVersion, 100);
  EXPECT_FALSE(profile->isBeta());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"Unreadable version \"20-rc\" of the application"});
}

TEST_F(RemoteSettingsHandlerTest, NothingSubscribesItAndADestroyedProfileLeavesTheService) {
  // The handler is added by hand here, since activating the profile does not do it.
  engine::RemoteConfigService::fetchCompleted().Add(*profile, &SolvaneGames::PlayerInfo::ApplyRemoteSettings);
  engine::Destroy(profile->sceneObject());
  runtime.Step();
  // Zero covers both claims: the handler added above went with its profile, and no other listener
  // was there.
  EXPECT_EQ(engine::RemoteConfigService::fetchCompleted().listenerCount(), 0u);
}

}  // namespace
}  // namespace game_test
