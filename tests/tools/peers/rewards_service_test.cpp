/*
 * Drives a rewards service over HTTP and checks both its replies and the state it keeps. The
 * fixture's client talks to the server of the peers object inherited from the base class, while
 * the tests reach into that same object to set values or read back stored steps. Storage is proved
 * by stopping those peers and opening a second set on the same data folder.
 */
#include "tools/peers/server/rewards_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/peers_test.h"

namespace peers {
namespace {

class RewardsServiceTest : public test_support::PeersTest {
 protected:
  httplib::Client client{"127.0.0.1", peers.server().port()};
};

TEST_F(RewardsServiceTest, StoresPostedTimeStepsAcrossARestart) {
  const httplib::Params step{{"userid", "42"}, {"interval", "20"}, {"gameid", "slots"}, {"hardwareid", "dev-1"}};
  const auto reply = client.Post(std::string(RewardsService::kTimeStepPath), step);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  const std::vector<TimeStep> expected{{"42", "20", "slots", "dev-1"}};
  EXPECT_EQ(peers.rewards().TimeSteps(), expected);

  // The first peers stop before others open their folder, so the steps compared below come from
  // stored data and not from the first object's memory.
  peers.Stop();
  LoopbackPeers reopened({.dataFolder = peersData.path()});
  EXPECT_EQ(reopened.rewards().TimeSteps(), expected);
}

TEST_F(RewardsServiceTest, RefusesATimeStepWithAMissingField) {
  const auto reply = client.Post(std::string(RewardsService::kTimeStepPath),
                                 httplib::Params{{"userid", "42"}, {"interval", "20"}, {"gameid", "slots"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 400);
  EXPECT_EQ(reply->body, "hardwareid is required");
  // A refused step must leave nothing behind, not even the three fields that were given.
  EXPECT_TRUE(peers.rewards().TimeSteps().empty());
}

TEST_F(RewardsServiceTest, AnswersConfigLeaderboardAndUserRewards) {
  peers.rewards().SetLeaderboardId(1234);
  // Only user 42 gets rewards, so the query for user 7 below shows that an unknown user is
  // answered with 0 and status 200, unlike a query without a userid.
  peers.rewards().SetUserRewards("42", 870);
  const struct {
    std::string target;
    std::string body;
  } cases[] = {
      {std::string(RewardsService::kConfigPath),
       R"({"Disabled":false,"EnableCachedOutput":false,"Interval":20,"MinInputEventsPerInterval":5,)"
       R"("Secondsvaluepoints":10,"UpdateInterval":60})"},
      {std::string(RewardsService::kLeaderboardPath), "1234"},
      {std::string(RewardsService::kUserRewardsPath) + "?userid=42", "870"},
      {std::string(RewardsService::kUserRewardsPath) + "?userid=7", "0"},
  };
  for (const auto& c : cases) {
    const auto reply = client.Get(c.target);
    ASSERT_TRUE(reply) << c.target;
    EXPECT_EQ(reply->status, 200) << c.target;
    EXPECT_EQ(reply->body, c.body) << c.target;
  }
  EXPECT_EQ(client.Get(std::string(RewardsService::kUserRewardsPath))->status, 400);
}

}  // namespace
}  // namespace peers
