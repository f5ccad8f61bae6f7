/*
 * Exercises the blocking side of the HTTP client against local peers whose replies can be delayed.
 * Most tests start requests on the fixture's own client, then hold in Wait or Poll and check the
 * result, the callback count and what is still pending. Wait finishes the one request it is given,
 * while others complete in a later Poll. In deterministic mode Poll itself holds until the reply
 * or the request's time-out, which ties completion to a frame rather than to the speed of the
 * peer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/step_until.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using peers::PeerFault;
using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr std::string_view kPath = peers::RemoteConfigService::kPath;
constexpr std::string_view kOtherPath = peers::ServerScript::kPath;

class HttpWaitTest : public test_support::PeersEngineTest {
 protected:
  std::string Url(std::string_view path = kPath) const { return peers.Url(path); }
  // Driven by hand through Wait and Poll. The frame test uses HttpClient::Current() instead, as
  // its requests must complete through runtime steps.
  HttpClient client;
};

TEST_F(HttpWaitTest, AReplyBeforeTheTimeOutCompletesTheRequestAndRunsItsCallback) {
  peers.remoteConfig().SetDocument({{"rewards_visible", true}});
  // The delay keeps the reply from being there when Wait begins, so Wait really has to hold, yet
  // it is far below the 5 s limit.
  peers.server().SetFault(std::string(kPath), PeerFault::Slow(100ms));
  int calls = 0;
  const HttpRequest request = client.Get(Url(), [&](const HttpRequest&) { ++calls; });
  client.Wait(request, 5.0);
  EXPECT_EQ(request.result(), HttpResult::Success);
  EXPECT_EQ(request.text(), R"({"rewards_visible":true})");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.pendingCount(), 0u);
  // A done request returns at once and is not called back again.
  client.Wait(request, 5.0);
  client.Poll();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpWaitTest, APeerSlowerThanTheTimeOutCompletesAsAConnectionFailureAfterTheTimeOut) {
  peers.server().SetFault(std::string(kPath), PeerFault::Slow(60s));
  int calls = 0;
  const HttpRequest request = client.Get(Url(), [&](const HttpRequest&) { ++calls; });
  const auto start = std::chrono::steady_clock::now();
  client.Wait(request, 0.3);
  const auto held = std::chrono::steady_clock::now() - start;
  // The lower bound shows that Wait did not give up early; without it an immediate failure would
  // pass the checks on the result.
  EXPECT_GE(held, 300ms);
  // Generous, for a loaded machine: it must not sit out the peer's 60 s, nor curl's own 30 s.
  EXPECT_LT(held, 20s);
  EXPECT_EQ(request.result(), HttpResult::ConnectionError);
  // Only the two ends of the message are matched, because the number of milliseconds between them
  // varies from run to run.
  EXPECT_THAT(request.error(), StartsWith("Operation timed out after "));
  EXPECT_THAT(request.error(), testing::EndsWith(" milliseconds with 0 bytes received"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.pendingCount(), 0u) << "the transfer was abandoned";
}

TEST_F(HttpWaitTest, ASecondRequestThatFinishesMeanwhileCompletesAtTheNextPoll) {
  // Long enough for the other reply to arrive even on a loaded machine.
  peers.server().SetFault(std::string(kPath), PeerFault::Slow(2s));
  std::vector<std::string> completed;
  WebForm form;
  form.AddField("action", "ping");
  const HttpRequest other =
      client.Post(Url(kOtherPath), form, [&](const HttpRequest&) { completed.push_back("other"); });
  const HttpRequest waited = client.Get(Url(), [&](const HttpRequest&) { completed.push_back("waited"); });
  // The ping was posted first and its reply is in long before the 2 s are over, yet Wait runs only
  // the callback of the request it was given. The ping stays pending until Poll, hence the count
  // of 1 and the order "waited", "other".
  client.Wait(waited, 5.0);
  EXPECT_THAT(completed, ElementsAre("waited"));
  EXPECT_FALSE(other.isDone()) << "its reply arrived during the wait, but it completes in a poll";
  EXPECT_EQ(client.pendingCount(), 1u);
  client.Poll();
  EXPECT_THAT(completed, ElementsAre("waited", "other"));
  EXPECT_EQ(other.result(), HttpResult::Success);
}

TEST_F(HttpWaitTest, ARefusedRequestCompletesAtOnce) {
  const HttpRequest refused = client.Get("not a url");
  client.Wait(refused, 1.0);
  // A malformed address is reported through the result, not by an exception from Get or Wait, and
  // it leaves nothing pending.
  EXPECT_EQ(refused.result(), HttpResult::ConnectionError);
  EXPECT_EQ(client.pendingCount(), 0u);
}

class Fetcher : public Behaviour {
  ENGINE_COMPONENT(Fetcher)

 public:
  std::string url;
  int startedInFrame = -1;
  std::vector<int> completedInFrames;

  void Update() override {
    // Update runs every frame, so the recorded frame number doubles as the guard that lets only
    // the first call send the two requests.
    if (startedInFrame >= 0) return;
    startedInFrame = Time::frameCount();
    for (int i = 0; i < 2; ++i) {
      HttpClient::Current().Get(url, [this](const HttpRequest&) { completedInFrames.push_back(Time::frameCount()); });
    }
  }
};

TEST_F(HttpWaitTest, InTheDeterministicModeARequestCompletesInTheFrameAfterItStarted) {
  // An instant and a slow reply must give the same frame numbers, and so must a repeated run.
  for (const auto delay : {0ms, 150ms}) {
    SCOPED_TRACE(delay.count());
    for (int run = 0; run < 2; ++run) {
      // The restart comes before the settings and the object, so that each run sets up both afresh
      // in the new runtime.
      RestartRuntime();
      peers.server().SetFault(std::string(kPath), PeerFault::Slow(delay));
      HttpClient::Current().SetSettings({.deterministic = true});
      Fetcher& fetcher = SceneManager::GetActiveScene().CreateObject("Fetcher").AddComponent<Fetcher>();
      fetcher.url = Url();
      runtime.Step();
      ASSERT_GE(fetcher.startedInFrame, 0);
      EXPECT_TRUE(fetcher.completedInFrames.empty());
      runtime.Step();
      // Both requests complete in the same step: if they start in frame N, the list reads N + 1, N
      // + 1, whether the peer took 0 or 150 ms.
      EXPECT_THAT(fetcher.completedInFrames, ElementsAre(fetcher.startedInFrame + 1, fetcher.startedInFrame + 1));
    }
  }
}

TEST_F(HttpWaitTest, TheDeterministicWaitIsBoundedByTheRequestsTimeOut) {
  peers.server().SetFault(std::string(kPath), PeerFault::Slow(60s));
  client.SetSettings({.requestTimeoutSeconds = 0.3, .deterministic = true});
  const HttpRequest request = client.Get(Url());
  const auto start = std::chrono::steady_clock::now();
  // A single Poll has to finish the request. It holds for the configured 0.3 s rather than the
  // peer's 60 s, and the 20 s bound leaves room for a loaded machine.
  client.Poll();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), HttpResult::ConnectionError);
}

}  // namespace
}  // namespace engine
