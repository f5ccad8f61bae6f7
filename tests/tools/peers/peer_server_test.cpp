/*
 * Exercises the peer server over real loopback connections: a test sets up faults or routes, sends
 * requests with an HTTP client, then compares the replies with what the server recorded. Most
 * tests use the server the fixture provides; those that need special options or routes build their
 * own and start it themselves. Several depend on threads, and there the order matters: a request
 * must have reached the server before it is stopped, and clients must be joined before their
 * counts are read.
 */
#include "tools/peers/server/peer_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>
#include <vector>

#include "tests/support/network_guard.h"
#include "tests/support/peers_test.h"
#include "tests/tools/peers/listen_queue.h"

namespace peers {
namespace {

using namespace std::chrono_literals;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;

// Base classes are constructed before members, so `peers` exists when `client` asks for its port.
// The port must already be known at that moment.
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
  // Requested while the fault is still set, which shows that it is tied to the one path.
  EXPECT_EQ(client.Get(std::string(RewardsService::kLeaderboardPath))->status, 200);

  peers.server().ClearFaults();
  EXPECT_EQ(client.Get(path)->status, 200);
}

TEST_F(PeerServerTest, ATruncatedReplyHangsUpEarly) {
  // The document has to be longer than the 4 passed to Truncated, or nothing would be cut off and
  // the client would see a complete reply.
  peers.remoteConfig().SetDocument({{"key", "a long enough value"}});
  peers.server().SetFault(path, PeerFault::Truncated(4));
  const auto reply = client.Get(path);
  EXPECT_FALSE(reply);
}

TEST_F(PeerServerTest, RecordsRequestsWithFieldsInSentOrder) {
  // The names are out of alphabetical order, so storing them in a sorted map would fail the test.
  // The values cover form decoding: "+" becomes a space, "%21" becomes "!", and "c=" stays as a
  // field with an empty value.
  const std::string body = "b=2&a=x+y%21&c=";
  client.Post(std::string(ServerScript::kPath) + "?q=1", body, "application/x-www-form-urlencoded");
  // The lookup goes by path alone, while the recorded target keeps its "?q=1".
  const auto requests = peers.server().Requests(std::string(ServerScript::kPath));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, std::string(ServerScript::kPath) + "?q=1");
  EXPECT_EQ(requests[0].body, body);
  EXPECT_THAT(requests[0].fields, ElementsAre(Pair("b", "2"), Pair("a", "x y!"), Pair("c", "")));
  EXPECT_TRUE(peers.server().Requests(path).empty());
}

TEST_F(PeerServerTest, SecretsAreMaskedInTheRecord) {
  const std::string script(ServerScript::kPath);
  // "Passwords" checks that a field is masked by its whole name and not by a prefix. The two
  // secrets have 8 and 6 characters, yet both become eight asterisks, so the mask does not give
  // away a length.
  client.Post(script, "action=ping&Password=0123abcd&Code=123456&UGUID=t&Passwords=kept",
              "application/x-www-form-urlencoded");
  const auto requests = peers.server().Requests(script);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, "action=ping&Password=********&Code=********&UGUID=t&Passwords=kept");
  EXPECT_THAT(requests[0].fields, ElementsAre(Pair("action", "ping"), Pair("Password", "********"),
                                              Pair("Code", "********"), Pair("UGUID", "t"), Pair("Passwords", "kept")));

  // The same secret sent as multipart takes another route into the record: it must be gone from
  // the raw body and from the parsed parts.
  const httplib::MultipartFormDataItems parts{{"action", "ping", "", ""}, {"Password", "0123abcd", "", ""}};
  client.Post(script, parts);
  const auto multipart = peers.server().Requests(script);
  // The form post above is still in the log, so the multipart request is the second entry, at
  // index 1.
  ASSERT_EQ(multipart.size(), 2u);
  EXPECT_THAT(multipart[1].body, Not(HasSubstr("0123abcd")));
  for (const RecordedPart& part : multipart[1].parts) {
    EXPECT_EQ(part.content, part.name == "Password" ? "********" : "ping") << part.name;
  }
}

TEST(PeerServer, KeepsOnlyTheLatestRequestsAcrossPaths) {
  // Five requests against a limit of 3 leave n=3, n=4 and n=5. The limit spans all paths: a limit
  // for each path would also have kept n=1 for `config` and n=2 for `board`.
  LoopbackPeers small({.requestLogLimit = 3});
  small.Start();
  httplib::Client client("127.0.0.1", small.server().port());
  const std::string config(RemoteConfigService::kPath);
  const std::string board(RewardsService::kLeaderboardPath);
  for (const std::string& target :
       {config + "?n=1", board + "?n=2", config + "?n=3", board + "?n=4", config + "?n=5"}) {
    // Each reply is awaited before the next request goes out, which fixes the order of the log.
    ASSERT_TRUE(client.Get(target));
  }
  std::vector<std::string> kept;
  for (const RecordedRequest& request : small.server().Requests(config)) kept.push_back(request.target);
  EXPECT_THAT(kept, ElementsAre(config + "?n=3", config + "?n=5"));
  EXPECT_EQ(small.server().Requests(board).size(), 1u);
}

// A thrown exception's text (here an SQL error naming a table) would tell a client how the
// server is built; only whoever runs the peers reads it.
TEST(PeerServer, AFailingHandlerAnswersABare500) {
  PeerServer server({});
  server.routes().Get("/fails", [](const auto&, auto&) {
    throw std::runtime_error("SQL error: UNIQUE constraint failed: backend_accounts.username");
  });
  server.Start();
  ::testing::internal::CaptureStderr();
  // Capturing starts after the server does and ends once the reply is in, so the exact comparison
  // below sees just what this request printed.
  const auto reply = httplib::Client("127.0.0.1", server.port()).Get("/fails");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 500);
  EXPECT_EQ(reply->body, "Internal Server Error");
  // The headers are searched as well as the body, since the exception's text could reach a client
  // through either.
  for (const auto& [name, value] : reply->headers) {
    EXPECT_THAT(name + ": " + value, Not(HasSubstr("constraint")));
  }
  EXPECT_EQ(printed, "peers: GET /fails failed: SQL error: UNIQUE constraint failed: backend_accounts.username\n");
}

// Fifty connections at once fit the listen queue: none is dropped (a dropped one would wait
// for the client's SYN retry, about a second), and each gets its reply.
TEST_F(PeerServerTest, ABurstOfConnectionsFitsTheListenQueue) {
  // "Connection: close" makes the server end each connection after its reply, and that end is what
  // BurstOfRequests waits for.
  const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  // This also proves that the listening socket is found: an empty optional does not equal 0, so a
  // failed lookup cannot pass for "no drops".
  ASSERT_EQ(ListenDrops(peers.server().port()), 0u);
  EXPECT_THAT(BurstOfRequests(peers.server().port(), request, 50), Each(std::string("HTTP/1.1 200 OK")));
  EXPECT_EQ(ListenDrops(peers.server().port()), 0u);
}

// More clients than the server has workers, each keeping its connection open between its
// requests and after them, for longer than the test lasts: every client is served, since a
// connection waiting for its next request holds no worker. The time-outs only guard against a
// hang; a request is served in milliseconds.
TEST(PeerServer, MoreKeptAliveClientsThanWorkersAreAllServed) {
  PeerServer server({.idleSeconds = 600});
  server.routes().Get("/ping", [](const auto&, auto& response) { response.set_content("pong", "text/plain"); });
  server.Start();
  // The count follows the pool size: 4 workers, for example, would give 3 * 4 + 8 = 20 clients, so
  // at least 16 of them would be without a worker of their own.
  constexpr int kClients = 3 * static_cast<int>(PeerServer::kWorkers) + 8;
  constexpr int kRequestsPerClient = 5;
  std::atomic<int> served{0};
  std::atomic<int> failed{0};
  std::latch allDone(kClients);
  {
    // The vector is destroyed at the end of this block, which joins every thread. The counters are
    // final when they are checked, and the captured references outlive their users.
    std::vector<std::jthread> clients;
    for (int each = 0; each < kClients; ++each) {
      clients.emplace_back([&] {
        httplib::Client client("127.0.0.1", server.port());
        client.set_keep_alive(true);
        client.set_connection_timeout(30s);
        client.set_read_timeout(30s);
        client.set_write_timeout(30s);
        for (int request = 0; request < kRequestsPerClient; ++request) {
          const auto reply = client.Get("/ping");
          if (!reply || reply->status != 200 || reply->body != "pong") {
            ++failed;
            // Leaves only the request loop. The thread must still reach the latch, or the other
            // clients would wait there for ever.
            break;
          }
          ++served;
        }
        // Holds `client`, and with it the open connection, until the last client has finished.
        allDone.arrive_and_wait();
      });
    }
  }
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(served, kClients * kRequestsPerClient);
}

TEST_F(PeerServerTest, StopCutsASlowReplyShort) {
  peers.server().SetFault(path, PeerFault::Slow(60s));
  // The request blocks until it is answered, so it needs a thread of its own while this one stops
  // the server.
  auto reply = std::async(std::launch::async, [&] { return client.Get(path); });
  // Bounded wait for the request to reach the peer before stopping it.
  test_support::WaitUntil([&] { return !peers.server().Requests(path).empty(); });
  peers.Stop();
  // Ten seconds is far below the 60 of the fault, so a reply within it shows that stopping cut the
  // delay short.
  ASSERT_EQ(reply.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(reply.get()->status, 200);
}

TEST_F(PeerServerTest, AStoppedServerRefusesConnections) {
  peers.Stop();
  const auto reply = client.Get(path);
  ASSERT_FALSE(reply);
  // The kind of error matters: the connection itself must fail, not a read on a connection that
  // was accepted.
  EXPECT_EQ(reply.error(), httplib::Error::Connection);
}

TEST(PeerServer, ListensOnAChosenPort) {
  LoopbackPeers first({});
  first.Start();
  // A port that has just been in use is a good candidate for one that can be bound. It is read
  // before Stop, and `first` must be stopped before `chosen` can take the port over.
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
