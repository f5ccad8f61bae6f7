/*
 * Checks how the runtime's HTTP client delivers its completions while frames are stepped. Each
 * test starts requests through HttpClient::Current(), then lets StepUntil run frames until a
 * condition holds. One path goes through a routine that awaits the request, the other through
 * plain callbacks of which one throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/step_until.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Downloader : public Behaviour {
  ENGINE_COMPONENT(Downloader)

 public:
  Routine Download(std::string url) {
    const HttpRequest done = co_await HttpClient::Current().Get(
        std::move(url), [this](const HttpRequest&) { completedInFrame = Time::frameCount(); });
    // Nothing suspends between this store and resumedInFrame, so a test that sees received set
    // after a step finds both written.
    received = done.text();
    resumedInFrame = Time::frameCount();
  }

  std::optional<std::string> received;
  // Stays at -1 if the callback never runs, which cannot equal the real frame number the routine
  // stores on resuming.
  int completedInFrame = -1;
  int resumedInFrame = -1;
};

class HttpRuntimeTest : public test_support::PeersEngineTest {
 protected:
  std::string Url() const { return peers.Url(peers::RemoteConfigService::kPath); }
};

TEST_F(HttpRuntimeTest, ARoutineResumesInTheFrameItsRequestCompletes) {
  peers.remoteConfig().SetDocument({{"rewards_visible", false}});
  Downloader& downloader = SceneManager::GetActiveScene().CreateObject("Downloader").AddComponent<Downloader>();
  downloader.StartRoutine(downloader.Download(Url()));
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return downloader.received.has_value(); }));
  EXPECT_EQ(*downloader.received, R"({"rewards_visible":false})");
  EXPECT_EQ(downloader.resumedInFrame, downloader.completedInFrame);
}

TEST_F(HttpRuntimeTest, ACompletionThatThrowsIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> completed;
  HttpClient::Current().Get(Url(), [](const HttpRequest&) { throw std::runtime_error("reply handler broke"); });
  HttpClient::Current().Get(Url(), [&](const HttpRequest& request) { completed.push_back(request.text()); });
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return HttpClient::Current().pendingCount() == 0; }));
  // No document is set in this test, and the peer then answers with an empty JSON object.
  EXPECT_THAT(completed, ElementsAre("{}"));
  EXPECT_THAT(TakeErrors(), ElementsAre("HTTP completion: reply handler broke"));
}

}  // namespace
}  // namespace engine
