// Twenty clients at once, two thousand requests, sign-ins racing deletes and registrations of a
// few shared accounts: every request is answered, none fails inside the server, no connection is
// dropped, and the database holds together afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "tests/tools/peers/backend_post.h"
#include "tests/tools/peers/listen_queue.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace peers {
namespace {

constexpr int kClients = 20;
constexpr int kRequestsPerClient = 100;
// Far fewer names than clients, so that several clients keep working on the same account at once.
constexpr int kNames = 5;

std::string NameOf(int index) { return "load" + std::to_string(index); }
std::string PasswordOf(const std::string& name) { return name + "-pw"; }

class PeersLoadTest : public BackendPostTest {
 protected:
  // One client: its own kept-alive connection, a seeded choice of actions, and the sessions
  // its own sign-ins opened.
  void RunClient(int client) {
    httplib::Client connection("127.0.0.1", peers.server().port());
    connection.set_keep_alive(true);
    // Turns off Nagle's algorithm, so small requests go out without waiting for earlier data to be
    // acknowledged.
    connection.set_tcp_nodelay(true);
    // Seeding with the client's number gives each client the same draws in every run; only the
    // interleaving of the threads varies.
    std::mt19937 random(static_cast<std::uint32_t>(client));
    std::map<std::string, std::pair<std::string, std::string>> sessions;  // name: id, token
    for (int request = 0; request < kRequestsPerClient; ++request) {
      const std::string name = NameOf(static_cast<int>(random() % kNames));
      const std::string digest = PasswordDigest(PasswordOf(name));
      httplib::Params form{{"Username", name}, {"Password", digest}};
      const auto session = sessions.find(name);
      // Of six equally likely draws, one creates, one deletes, two sign in and two act within a
      // session. The last two fall back to signing in while this client holds no session for the
      // name.
      switch (random() % 6) {
        case 0:
          form.emplace("action", "create");
          break;
        case 1:
          form.emplace("action", "delete");
          break;
        case 2:
        case 3:
          form.emplace("action", "login");
          break;
        default:
          if (session == sessions.end()) {
            form.emplace("action", "login");
            break;
          }
          const auto& [id, token] = session->second;
          // Replaces the whole form, so the action has to be added afterwards. The session may be
          // stale by now, because another client can have deleted the account or signed in to it.
          // The digest is the one the account was registered with, which the check of the stored
          // digests at the end relies on.
          form = {{"UID", id},          {"UGUID", token},        {"Id", id},          {"Username", name},
                  {"Password", digest}, {"PlatformKey", "load"}, {"PlatformId", name}};
          const char* signedIn[] = {"update", "link_platform", "change_pwd", "logout"};
          form.emplace("action", signedIn[random() % 4]);
      }
      const auto reply = connection.Post("/backend/users.php", form);
      // A missing reply counts as status 0. Passing false to parse turns invalid JSON into a
      // discarded value instead of an exception, which would end the process if it left this
      // thread.
      Reply answer{reply ? reply->status : 0, reply ? nlohmann::json::parse(reply->body, nullptr, false) : nullptr};
      ++statuses[answer.status == 200 ? 0 : answer.status == 500 ? 1 : 2];
      if (!answer.readable()) ++unreadable;
      // A refused sign-in is an expected outcome of the races and just leaves the known sessions
      // as they are.
      if (form.find("action")->second != "login" || !answer.success()) continue;
      // The message is itself JSON text inside the JSON reply, hence the second parse.
      const auto account = nlohmann::json::parse(answer.message());
      sessions[name] = {std::to_string(account["Id"].get<std::int64_t>()), account["GUID"]};
    }
  }

  // Shared by all client threads, hence atomic.
  std::atomic<int> statuses[3] = {0, 0, 0};  // 200, 500, anything else or no reply
  std::atomic<int> unreadable{0};
};

TEST_F(PeersLoadTest, TwentyClientsRacingOnSharedAccountsLeaveTheServerWhole) {
  // Registering all names first gives the early sign-ins and deletes something to race on.
  for (int name = 0; name < kNames; ++name)
    ASSERT_TRUE(Succeeds("users.php", Create(NameOf(name), PasswordOf(NameOf(name)))));
  {
    // Leaving this block joins the clients, so the counts and the database are looked at only
    // after the last request.
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) clients.emplace_back([this, client] { RunClient(client); });
  }
  // All 20 * 100 = 2000 replies must have status 200: a refusal, such as creating a name that
  // exists, is reported in the body and not by the status.
  EXPECT_EQ(statuses[0], kClients * kRequestsPerClient);
  EXPECT_EQ(statuses[1], 0);
  EXPECT_EQ(statuses[2], 0);
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(ListenDrops(peers.server().port()), 0u);

  PeerDatabase& database = peers.server().database();
  EXPECT_EQ(database.Query("PRAGMA integrity_check"), std::vector<SqlRow>{{"ok"}});
  // Looks for platform links whose account is gone, as a link racing a delete of the same account
  // could leave behind.
  EXPECT_THAT(database.Query("SELECT account_id FROM backend_platforms WHERE account_id NOT IN "
                             "(SELECT id FROM backend_accounts)"),
              ::testing::IsEmpty());
  // Every account left is one of the shared names, kept as registered, and still signs in.
  for (const BackendAccount& account : peers.backend().accounts().All()) {
    SCOPED_TRACE(account.username);
    EXPECT_THAT(account.username, ::testing::MatchesRegex("load[0-4]"));
    EXPECT_EQ(account.passwordDigest, PasswordDigest(PasswordOf(account.username)));
    EXPECT_TRUE(account.customData.is_object());
    // The empty alternative before the bar allows an account without a token; otherwise it must be
    // exactly 32 lowercase hex digits.
    EXPECT_THAT(account.sessionToken, ::testing::MatchesRegex("|[0-9a-f]{32}"));
    EXPECT_TRUE(Succeeds("users.php", Login(account.username, PasswordOf(account.username))));
  }
}

}  // namespace
}  // namespace peers
