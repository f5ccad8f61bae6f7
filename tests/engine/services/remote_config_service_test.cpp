/*
 * Runs remote configuration fetches against a local peer server and checks where the values came
 * from: the peer, the cache of an earlier run, or the caller's defaults. Each session restarts the
 * runtime but keeps the device folder, so whatever a later session still knows was read from disk.
 * Fetch drives the runtime until the task completes, and the completion event is recorded in a
 * list that tests compare with the task's result.
 */
#include "engine/services/remote_config_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/services/services.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/step_until.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using peers::PeerFault;
using ::testing::HasSubstr;
using ::testing::Matcher;

const std::string kPath(peers::RemoteConfigService::kPath);

class RemoteConfigServiceTest : public test_support::PeersEngineTest {
 protected:
  RemoteConfigServiceTest() { StartSession(); }

  // A fresh run of the game on the same device: a new Runtime, the same data folder.
  void StartSession(bool internetReachable = true) {
    RestartRuntime();
    Services::Configure(
        {.dataFolder = device.path(), .remoteConfigAddress = peers.Url(kPath), .internetReachable = internetReachable});
    // The handler is added again for each session. Fetch expects exactly one recorded response, so
    // a handler surviving from an earlier session would show up as a second one.
    RemoteConfigService::fetchCompleted().Add([this](const ConfigResponse& response) { heard.push_back(response); });
  }

  ConfigResponse Fetch() {
    heard.clear();
    const Task<ConfigResponse> fetch = RemoteConfigService::FetchConfigs();
    // The task completes while the runtime steps, so its result is read after this loop and not
    // straight after the call.
    EXPECT_TRUE(test_support::StepUntil(runtime, [&] { return fetch.IsCompleted(); }));
    EXPECT_EQ(heard.size(), 1u);
    return fetch.Result();
  }

  // Outlives the restarts made by StartSession, which is what carries the cache from one session
  // to the next.
  test_support::TempFolder device;
  std::vector<ConfigResponse> heard;
};

TEST_F(RemoteConfigServiceTest, RemoteValuesComeFromThePeer) {
  peers.remoteConfig().SetDocument({{"new_player_starting_coins", 2500}, {"purchase_gateway_address", "pay.example"}});
  const ConfigResponse response = Fetch();
  EXPECT_EQ(response.origin, ConfigOrigin::Remote);
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(heard[0].origin, ConfigOrigin::Remote);
  EXPECT_EQ(RemoteConfigService::origin(), ConfigOrigin::Remote);
  EXPECT_EQ(RemoteConfigService::appConfig().GetInt("new_player_starting_coins", 0), 2500);
  EXPECT_EQ(RemoteConfigService::appConfig().GetString("purchase_gateway_address", ""), "pay.example");
  // The document lacks this key, so the caller's own 7 comes back even though the fetch succeeded.
  EXPECT_EQ(RemoteConfigService::appConfig().GetInt("continue_game_price", 7), 7);
  EXPECT_EQ(peers.server().Requests(kPath).size(), 1u);
}

TEST_F(RemoteConfigServiceTest, AFailedFetchFallsBackToTheCacheOfAnEarlierRun) {
  peers.remoteConfig().SetDocument({{"continue_game_price", 40}});
  // This success fills the cache that the rounds below fall back to.
  ASSERT_EQ(Fetch().origin, ConfigOrigin::Remote);

  const struct {
    const char* name;
    PeerFault fault;
    // A matcher rather than a string: the first three texts must be equal in full, while the last
    // is checked for a part of the message.
    Matcher<const std::string&> error;
  } failures[] = {
      {"HTTP error", PeerFault::Status(500), Matcher<const std::string&>("HTTP/1.1 500 Internal Server Error")},
      {"not JSON", PeerFault::Body("<html>"), Matcher<const std::string&>("Remote configuration is not valid JSON")},
      {"not an object", PeerFault::Body("[1]"),
       Matcher<const std::string&>("Remote configuration is not a JSON object")},
      {"cut short", PeerFault::Truncated(4), HasSubstr("transfer closed")},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.name);
    // Starting anew before each fault means the 40 read below cannot be left over in memory from
    // the previous round.
    StartSession();
    peers.server().SetFault(kPath, failure.fault);
    const ConfigResponse response = Fetch();
    EXPECT_EQ(response.origin, ConfigOrigin::Cached);
    EXPECT_THAT(response.error, failure.error);
    EXPECT_EQ(RemoteConfigService::appConfig().GetInt("continue_game_price", 0), 40);
  }

  StartSession(/*internetReachable=*/false);
  EXPECT_EQ(Fetch().origin, ConfigOrigin::Cached);
}

TEST_F(RemoteConfigServiceTest, WithoutRemoteOrCachedValuesReadsGiveDefaults) {
  peers.Stop();
  const ConfigResponse refused = Fetch();
  EXPECT_EQ(refused.origin, ConfigOrigin::Default);
  EXPECT_THAT(refused.error, HasSubstr("Failed to connect to 127.0.0.1"));
  EXPECT_EQ(RemoteConfigService::appConfig().GetInt("new_player_starting_coins", 0), 0);
  EXPECT_FALSE(RemoteConfigService::appConfig().HasKey("new_player_starting_coins"));
  // A failed fetch must not leave a cache file, or the next run would report its contents as
  // cached values.
  EXPECT_FALSE(std::filesystem::exists(device.path() / "remote_config.json"));
}

TEST_F(RemoteConfigServiceTest, OfflineFetchSendsNothingAndCompletesInALaterFrame) {
  StartSession(/*internetReachable=*/false);
  const Task<ConfigResponse> fetch = RemoteConfigService::FetchConfigs();
  // Being offline is known at once, yet the task and the event still wait for the next step, so a
  // caller gets the answer the same way as from a real fetch.
  EXPECT_FALSE(fetch.IsCompleted());
  EXPECT_TRUE(heard.empty());
  runtime.Step();
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_EQ(fetch.Result().origin, ConfigOrigin::Default);
  EXPECT_EQ(fetch.Result().error, "No internet connection");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(peers.server().Requests(kPath).empty());
}

}  // namespace
}  // namespace engine
