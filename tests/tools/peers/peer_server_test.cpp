#include "tools/peers/server/peer_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "tests/support/peers_test.h"

namespace peers {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::Pair;

class PeerServerTest : public test_support::PeersTest {
 protected:
  httplib::Client client{"127.0.0.1", peers.server().port()};
  const std::string path{RemoteConfigService::kPath};
};

TEST_F(PeerServerTest, FaultsHitOnlyTheirPathUntilCleared) {
  peers.server().SetFault(path, PeerFault::Status(503, "busy"));
  const auto faulted = client.Get(path);
  ASSERT_TRUE(faulted);
  EXPECT_EQ(faulted->status, 503);
  EXPECT_EQ(faulted->body, "busy");
  EXPECT_EQ(client.Get(std::string(RewardsService::kLeaderboardPath))->status, 200);

  peers.server().ClearFaults();
  EXPECT_EQ(client.Get(path)->status, 200);
}

TEST_F(PeerServerTest, ATruncatedReplyHangsUpEarly) {
  peers.remoteConfig().SetDocument({{"key", "a long enough value"}});
  peers.server().SetFault(path, PeerFault::Truncated(4));
  const auto reply = client.Get(path);
  EXPECT_FALSE(reply);
}

TEST_F(PeerServerTest, RecordsRequestsWithFieldsInSentOrder) {
  const std::string body = "b=2&a=x+y%21&c=";
  client.Post(std::string(ServerScript::kPath) + "?q=1", body, "application/x-www-form-urlencoded");
  const auto requests = peers.server().Requests(std::string(ServerScript::kPath));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, std::string(ServerScript::kPath) + "?q=1");
  EXPECT_EQ(requests[0].body, body);
  EXPECT_THAT(requests[0].fields, ElementsAre(Pair("b", "2"), Pair("a", "x y!"), Pair("c", "")));
  EXPECT_TRUE(peers.server().Requests(path).empty());
}

TEST_F(PeerServerTest, StopCutsASlowReplyShort) {
  peers.server().SetFault(path, PeerFault::Slow(60s));
  auto reply = std::async(std::launch::async, [&] { return client.Get(path); });
  // Bounded wait for the request to reach the peer before stopping it.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (peers.server().Requests(path).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  peers.Stop();
  ASSERT_EQ(reply.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(reply.get()->status, 200);
}

TEST_F(PeerServerTest, AStoppedServerRefusesConnections) {
  peers.Stop();
  const auto reply = client.Get(path);
  ASSERT_FALSE(reply);
  EXPECT_EQ(reply.error(), httplib::Error::Connection);
}

TEST(PeerServer, ListensOnAChosenPort) {
  LoopbackPeers first({});
  first.Start();
  const int port = first.server().port();
  first.Stop();
  LoopbackPeers chosen({.port = port});
  chosen.Start();
  EXPECT_EQ(chosen.server().port(), port);
  EXPECT_EQ(chosen.Url("/x"), "http://127.0.0.1:" + std::to_string(port) + "/x");
  EXPECT_TRUE(httplib::Client("127.0.0.1", port).Get(std::string(RemoteConfigService::kPath)));
}

}  // namespace
}  // namespace peers
