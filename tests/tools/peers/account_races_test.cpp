// Requests that race on one account each get an answer the client can read.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/peers/backend_post.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace peers {
namespace {

class AccountRacesTest : public BackendPostTest {
 protected:
  // Runs `work(thread)` on `threads` threads at once and waits for all of them.
  static void RunTogether(int threads, const std::function<void(int)>& work) {
    // Holds the threads until the last one has arrived, so their work overlaps instead of running
    // in start order.
    std::latch start(threads);
    // Declared after the latch: the jthreads join when this vector is destroyed, before the latch
    // and the captured references go.
    std::vector<std::jthread> running;
    for (int thread = 0; thread < threads; ++thread) {
      // The index is captured by value because the loop changes it while threads are already
      // running.
      running.emplace_back([&, thread] {
        start.arrive_and_wait();
        work(thread);
      });
    }
  }

  // Atomic because several threads count at once; it is checked after they have been joined.
  std::atomic<int> unreadable{0};
  void Count(const Reply& reply) {
    if (!reply.readable()) ++unreadable;
  }
};

TEST_F(AccountRacesTest, SignInsRacingDeletesOfTheSameAccountAreAllAnswered) {
  ASSERT_TRUE(Succeeds("users.php", Create("racer", "pw")));
  RunTogether(4, [&](int thread) {
    for (int round = 0; round < 150; ++round) {
      // Thread 0 keeps deleting and recreating the account while the other three use it.
      if (thread == 0) {
        Count(Post("users.php", Delete("racer", "pw")));
        Count(Post("users.php", Create("racer", "pw")));
        continue;
      }
      const Reply login = Post("users.php", Login("racer", "pw"));
      Count(login);
      // A refused login is a fair outcome while the account is gone; it has been counted as
      // readable or not already.
      if (!login.success()) continue;
      const auto account = nlohmann::json::parse(login.message());
      const std::string id = std::to_string(account["Id"].get<std::int64_t>());
      // The account may vanish between the login and these posts, so success is not required, just
      // a readable reply.
      Count(Post("users.php",
                 {{"UID", id}, {"UGUID", account["GUID"]}, {"action", "update"}, {"Id", id}, {"Username", "racer"}}));
      // Sets the same password again, so later logins and deletes with "pw" keep matching.
      Count(Post(
          "users.php",
          {{"UID", id}, {"UGUID", account["GUID"]}, {"action", "change_pwd"}, {"Password", PasswordDigest("pw")}}));
    }
  });
  EXPECT_EQ(unreadable, 0);
  EXPECT_TRUE(Succeeds("server.php", {{"action", "ping"}}));
}

TEST_F(AccountRacesTest, OfTwoRegistrationsOfOneNameAtOnceOneIsTaken) {
  for (int round = 0; round < 60; ++round) {
    const std::string name = "twin" + std::to_string(round);
    std::atomic<int> created{0};
    std::atomic<int> taken{0};
    RunTogether(2, [&](int) {
      const Reply reply = Post("users.php", Create(name, "pw"));
      Count(reply);
      if (reply.success()) ++created;
      // The loser must be told the name is taken; with one success and one such message, both
      // requests are accounted for.
      if (reply.message() == "Username already taken") ++taken;
    });
    ASSERT_EQ(unreadable, 0) << name;
    EXPECT_EQ(created, 1) << name;
    EXPECT_EQ(taken, 1) << name;
  }
}

}  // namespace
}  // namespace peers
