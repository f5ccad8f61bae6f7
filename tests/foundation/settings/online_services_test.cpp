// The online services at launch and the remote settings they apply, against the loopback peer.
#include "foundation/settings/online_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/authentication.h"
#include "engine/services/services.h"
#include "foundation/scenes/scene_events.h"
#include "foundation/settings/remote_config.h"
#include "game/settings/game_settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/step_until.h"
#include "tests/support/temp_folder.h"

namespace foundation_testing {
namespace {

using KORVEX::Settings::OnlineServices;
using SolvaneGames::Settings::GameSettings;

// One string serves for the address given to the client, the injected fault and the request
// counts, so they refer to the same endpoint.
const std::string kPath(peers::RemoteConfigService::kPath);

// The device's data folder outlives the runtime, which may still write to it as it goes.
struct DeviceFolder {
  test_support::TempFolder device;
};

// DeviceFolder has to stay the first base: bases are destroyed in reverse order, so the folder is
// removed after the runtime is gone.
class OnlineServicesTest : public DeviceFolder, public test_support::PeersEngineTest {
 protected:
  // A launch of the game on the same device: a new Runtime, the same data folder.
  void Launch(bool internetReachable = true, bool refreshOnSceneChange = false,
              const std::filesystem::path& dataFolder = {}) {
    // Ends the previous launch with its objects, so the old services pointer is dead until it is
    // set again below.
    RestartRuntime();
    // Configured before the component is activated, since that sets off the fetch. An empty
    // dataFolder means the fixture's own folder, where the copy cached by one launch is found by
    // the next.
    engine::Services::Configure({.dataFolder = dataFolder.empty() ? device.path() : dataFolder,
                                 .remoteConfigAddress = peers.Url(kPath),
                                 .internetReachable = internetReachable});
    services = &AddServices(refreshOnSceneChange);
  }

  OnlineServices& AddServices(bool refreshOnSceneChange = false) {
    engine::SceneObject& object = engine::CreateObject("_OnlineServices");
    object.SetActive(false);
    auto& component = object.AddComponent<OnlineServices>();
    // When the remote document has no gateway address, the setting falls back to this host
    // followed by "/credits".
    component.purchaseGatewayHost = "pay.example";
    component._refreshOnSceneChange = refreshOnSceneChange;
    object.SetActive(true);
    return component;
  }

  // The fetch ends some frames after the launch, so this steps until its line appears and returns
  // false if it never does. Remote, cached and default values log different lines, which tells the
  // cases where the values came from.
  bool Logged(std::string_view line) {
    return test_support::StepUntil(runtime, [&] { return log.HasLine(engine::LogLevel::Info, line); });
  }

  OnlineServices* services = nullptr;
};

TEST_F(OnlineServicesTest, RemoteValuesAreAppliedToTheGameSettings) {
  // Set before the launch, because the fetch starts with it.
  peers.remoteConfig().SetDocument(
      {{"new_player_starting_coins", 2500}, {"continue_game_price", 40}, {"purchase_gateway_address", "shop.example"}});
  Launch();
  ASSERT_TRUE(Logged("Remote Values updated"));
  EXPECT_TRUE(engine::Services::isInitialized());
  EXPECT_TRUE(engine::Authentication::isSignedIn());
  EXPECT_EQ(GameSettings::Core::newPlayerStartingCoins.get(), 2500);
  EXPECT_EQ(GameSettings::Core::continueGamePrice.get(), 40);
  EXPECT_EQ(GameSettings::Purchases::gatewayAddress.get(), "shop.example");
  EXPECT_EQ(KORVEX::Settings::RemoteConfig::GetInt("continue_game_price"), 40);
  // The unqualified RemoteConfig reads the same values as the one in KORVEX::Settings, and the
  // string passed to GetHashCode does not affect its result.
  EXPECT_EQ(RemoteConfig::GetInt("continue_game_price"), 40);
  EXPECT_EQ(RemoteConfig::GetHashCode("ignored"), KORVEX::Settings::RemoteConfig::GetHashCode());
  EXPECT_EQ(OnlineServices::remoteConfig(), OnlineServices::instance()->remoteConfig());
}

TEST_F(OnlineServicesTest, MissingRemoteKeysTakeTheirDefaults) {
  peers.remoteConfig().SetDocument({{"new_player_starting_coins", 100}});
  Launch();
  ASSERT_TRUE(Logged("Remote Values updated"));
  // An absent number becomes 0, while the absent address is built from the component's host.
  EXPECT_EQ(GameSettings::Core::continueGamePrice.get(), 0);
  EXPECT_EQ(GameSettings::Purchases::gatewayAddress.get(), "pay.example/credits");
}

TEST_F(OnlineServicesTest, CachedAndDefaultValuesChangeNoGameSetting) {
  peers.remoteConfig().SetDocument({{"continue_game_price", 40}});
  Launch();
  ASSERT_TRUE(Logged("Remote Values updated"));

  // The next launch cannot reach the service and gets the cached copy of the last one.
  peers.server().SetFault(kPath, peers::PeerFault::Status(500));
  // The device is online here, so the request is made, gets status 500 and falls back to the
  // stored copy.
  Launch();
  ASSERT_TRUE(Logged("Cached values loaded"));
  EXPECT_EQ(RemoteConfig::GetInt("continue_game_price"), 40);
  // The first launch had set this to 40. Reading 0 shows that the restart reset the settings and
  // that cached values can be read through RemoteConfig without being applied.
  EXPECT_EQ(GameSettings::Core::continueGamePrice.get(), 0);

  // A device without cache nor connection gets the defaults.
  const test_support::TempFolder freshDevice;
  Launch(/*internetReachable=*/false, false, freshDevice.path());
  ASSERT_TRUE(Logged("Default values will be returned"));
  EXPECT_EQ(GameSettings::Core::continueGamePrice.get(), 0);
  // Even the host fallback is left out: it belongs to applying a remote document, which did not
  // happen.
  EXPECT_EQ(GameSettings::Purchases::gatewayAddress.get(), "");
}

TEST_F(OnlineServicesTest, WithoutAConnectionTheFetchIsAskedForWithoutStartingTheServices) {
  peers.remoteConfig().SetDocument({{"continue_game_price", 40}});
  Launch(/*internetReachable=*/false);
  ASSERT_TRUE(Logged("Default values will be returned"));
  EXPECT_FALSE(engine::Services::isInitialized());
  EXPECT_FALSE(engine::Authentication::isSignedIn());
  // The default values are reported without a single request reaching the peer.
  EXPECT_TRUE(peers.server().Requests(kPath).empty());
}

TEST_F(OnlineServicesTest, ASecondComponentIsDestroyedWithItsObjectAndAddsNoHandler) {
  Launch();
  OnlineServices& second = AddServices();
  // Taken at once, because the component and its object are destroyed during the steps below.
  const engine::Ref<engine::SceneObject> secondObject = second.sceneObject();
  ASSERT_TRUE(Logged("Remote Values updated"));
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(OnlineServices::instance().get(), services);
  // A second handler would apply each fetched document twice.
  EXPECT_EQ(engine::RemoteConfigService::fetchCompleted().listenerCount(), 1u);
}

TEST_F(OnlineServicesTest, EachCompletedSceneLoadFetchesAgainWhenAskedTo) {
  for (const bool refresh : {false, true}) {
    SCOPED_TRACE(refresh);
    // The peer keeps its requests across launches, so the second round has to count from where the
    // first ended.
    const std::size_t before = peers.server().Requests(kPath).size();
    Launch(true, refresh);
    // Waits for the launch's own fetch, so that the ones below come from the scene events alone.
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return peers.server().Requests(kPath).size() == before + 1; }));
    for (int load = 0; load < 3; ++load) KORVEX::SceneEvents::sceneLoadComplete.Raise();
    // With refresh on, one fetch at launch plus one for each of three loads makes 4; without it
    // the launch's fetch stays the only one.
    const std::size_t expected = before + (refresh ? 4 : 1);
    test_support::StepUntil(runtime, [&] { return peers.server().Requests(kPath).size() == expected; });
    // The wait ends as soon as the count matches, at once when refresh is off, so a few more
    // frames are run to catch surplus requests.
    runtime.StepFrames(5);
    EXPECT_EQ(peers.server().Requests(kPath).size(), expected);
  }
}

}  // namespace
}  // namespace foundation_testing
