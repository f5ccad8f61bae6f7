// The rewards client against the loopback rewards service and backend.
#include "game/rewards/reward_system_listener.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tags.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/services/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/rewards/rewards_fixture.h"
#include "tests/support/step_until.h"

namespace game_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests wait for these lines to know that the client has dealt with a failure, so they must change
// together with the client's texts.
constexpr const char* kConfigFailure = "There was a problem fetching the rewards config from server.";
// The test of unreadable points waits for this line as well.
constexpr const char* kLeaderboardFailure = "There was a problem fetching the leaderboard from server.";

class RewardsClientTest : public RewardsTest {
 protected:
  // A control at the screen's bottom-left corner whose use counts as activity.
  void CreateActivityControl() {
    // Layer 8 and the tag are registered first, because the control is marked with both below.
    engine::LayerMask::SetLayerName(8, "UIControl");
    engine::Tags::Add("userinputcontrol");
    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& control = engine::CreateObject("Control", canvas.transform());
    auto& area = control.AddComponent<engine::RectTransform>();
    // With anchors and pivot in the corner, the control covers 0 to 100 on both axes: the pointer
    // at (50, 50) is over it, at (700, 700) it is not.
    area.anchorMin = area.anchorMax = area.pivot = engine::Vector2(0.0f);
    area.sizeDelta = {100.0f, 100.0f};
    control.AddComponent<engine::Image>();
    control.SetLayer(8);
    control.SetTag("userinputcontrol");
  }
  static void PointAtControl(bool over) {
    engine::Input::Feed().SetPointer(over ? engine::Vector2(50.0f) : engine::Vector2(700.0f));
  }
  // The requests recorded by the server outlive the restart, so a test with several cases must
  // compare with a count taken before it.
  void RestartWithClient() {
    RestartGame();
    CreateClient();
  }
  std::vector<peers::RecordedRequest> LeaderboardIdRequests() {
    return peers.server().Requests(std::string(peers::RewardsService::kLeaderboardPath));
  }
  // The client logs its failures at Info level too, so a search among warnings would miss them.
  bool Logged(const std::string& line) const { return log.HasLine(engine::LogLevel::Info, line); }
};

TEST_F(RewardsClientTest, TheConfigurationKeepsTheDefaultsItDoesNotNameAndThenTheLeaderboardIdIsFetched) {
  peers.rewards().SetConfig({{"Interval", 30}});
  peers.rewards().SetLeaderboardId(42);
  CreateClient();

  // The id is asked for only after the configuration has been read, so once 42 is there, Interval
  // is in place as well.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return client->leaderboardId == 42; }));
  EXPECT_EQ(client->clientConfig.Interval, 30);
  EXPECT_EQ(client->clientConfig.UpdateInterval, 60);
  EXPECT_EQ(client->clientConfig.Secondsvaluepoints, 10);
  EXPECT_EQ(client->clientConfig.MinInputEventsPerInterval, 5);
  EXPECT_FALSE(client->clientConfig.EnableCachedOutput);
  EXPECT_FALSE(client->clientConfig.Disabled);
  EXPECT_EQ(RewardSystemListener::instance().get(), client);
}

// The cases fail at different stages: a body that does not parse, a member of the wrong type, and
// a status without a usable answer. In each, Interval stays at its default 20.
TEST_F(RewardsClientTest, AConfigurationThatFailsLeavesTheDefaultsAndFetchesNoLeaderboardId) {
  const struct {
    const char* name;
    peers::PeerFault fault;
  } cases[] = {
      {"not JSON", peers::PeerFault::Body("Interval=30")},
      {"a member of the wrong kind", peers::PeerFault::Body(R"({"Interval":"thirty"})")},
      {"an HTTP error", peers::PeerFault::Status(503)},
  };
  // An id is on offer, so a leaderboardId of 0 means that the client did not ask, not that there
  // was nothing to get.
  peers.rewards().SetLeaderboardId(42);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peers.server().SetFault(std::string(peers::RewardsService::kConfigPath), c.fault);
    RestartWithClient();
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return Logged(kConfigFailure); }));
    // Lets open requests finish, so that an id request sent by mistake would be recorded before
    // the checks.
    AwaitRequests();
    EXPECT_EQ(client->clientConfig.Interval, 20);
    EXPECT_EQ(client->leaderboardId, 0);
  }
  EXPECT_THAT(LeaderboardIdRequests(), IsEmpty());
}

// Spaces around the number and a minus sign are accepted. A fraction, letters, an empty body and
// 99999999999, which is above the 32-bit maximum of 2147483647, are failures.
TEST_F(RewardsClientTest, ALeaderboardIdThatIsNotADecimal32BitIntegerIsAFailureAndTheIdStays) {
  const struct {
    const char* body;
    std::int32_t id;
  } cases[] = {{" 42 ", 42}, {"-7", -7}, {"12.5", 0}, {"abc", 0}, {"99999999999", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    peers.server().SetFault(std::string(peers::RewardsService::kLeaderboardPath), peers::PeerFault::Body(c.body));
    const std::size_t asked = LeaderboardIdRequests().size();
    RestartWithClient();
    // Waits for the request and not for the id, since a failing case leaves the id unchanged.
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return LeaderboardIdRequests().size() > asked; }));
    AwaitRequests();
    EXPECT_EQ(client->leaderboardId, c.id);
    // No valid case uses 0, so an id of 0 marks the cases that must log the failure.
    EXPECT_EQ(Logged(kLeaderboardFailure), c.id == 0);
  }
}

// Signing in fetches the points once for each player; only an opt-in of 1, as number or text,
// repeats it. With fetches at about 0, 10 and 20 seconds, 25 seconds give three requests, and one
// for the other cases.
TEST_F(RewardsClientTest, AnOptedInPlayersPointsAreFetchedEveryTenSecondsOfGameTime) {
  const struct {
    const char* name;
    // Null leaves the key out of the record altogether.
    nlohmann::json optIn;
    std::size_t asksIn25Seconds;
  } cases[] = {
      {"opted in", 1, 3},        {"opted in as text", "1", 3}, {"opted out", 0, 1},
      {"no answer", nullptr, 1}, {"not a number", "yes", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWithClient();
    // The case's place in the table gives each its own account, Player0 to Player4.
    const std::string name = std::string("Player") + std::to_string(&c - cases);
    const std::int64_t id = CreateAccount(
        name, c.optIn.is_null() ? nlohmann::json::object() : nlohmann::json{{"kovendrarewards_optIn", c.optIn}});
    peers.rewards().SetUserRewards(std::to_string(id), 250);
    const std::size_t asked = PointsRequests().size();
    SignIn(name);
    AwaitFollowed(id);
    // The first answer must be in before the 25 seconds start, so that the later requests fall
    // well inside them.
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return playerManager->currentRewardPoints == 250; }));
    PlayFor(25.0);
    AwaitRequests();
    EXPECT_EQ(PointsRequests().size() - asked, c.asksIn25Seconds);
    EXPECT_EQ(PointsRequests().back().target, "/rewards/api/v1/getuserrewards?userid=" + std::to_string(id));
    EXPECT_TRUE(Logged("UserId: " + std::to_string(id)));
    EXPECT_TRUE(Logged("User signed in start reward system."));
  }
}

TEST_F(RewardsClientTest, PointsThatDoNotReadAreAFailureAndThePointsStay) {
  CreateClient();
  // Opted out, so the points are fetched just once, at the sign-in.
  const std::int64_t id = CreateAccount("Ada", {{"kovendrarewards_optIn", 0}});
  playerManager->currentRewardPoints = 0;
  // Set before the sign-in, because the first fetch follows it directly.
  peers.server().SetFault(std::string(peers::RewardsService::kUserRewardsPath), peers::PeerFault::Body("lots"));
  SignIn("Ada");
  AwaitFollowed(id);
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return Logged(kLeaderboardFailure); }));
  EXPECT_EQ(playerManager->currentRewardPoints, 0);
}

// Time steps: who is signed in decides whether input counts at all.
struct ActivityCase {
  const char* name;
  bool signIn;
  const char* userName;
  nlohmann::json optIn;
  // Frames with the pointer over the control, from the moment the client follows the player.
  int hoveredFrames;
  // The events must exceed MinInputEventsPerInterval, which is 5 by default: six hovered frames
  // give one time step, five give none.
  std::size_t timeSteps;
  // Whether the activity interval runs at all.
  bool tracked;
};

class RewardsActivityTest : public RewardsClientTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(RewardsActivityTest, OnlyASignedInOptedInRegisteredPlayerReportsActiveIntervals) {
  const ActivityCase& c = GetParam();
  CreateActivityControl();
  CreateClient();
  const std::int64_t id = CreateAccount(c.userName, {{"kovendrarewards_optIn", c.optIn}});
  if (c.signIn) {
    SignIn(c.userName);
    AwaitFollowed(id);
  } else {
    // Nobody will be followed, so there is no event to wait for; the client just gets some time to
    // run.
    PlayFor(2.0);
  }
  // The hover starts once the client follows the player, so that each of the frames counts as one
  // input event.
  PointAtControl(true);
  runtime.StepFrames(c.hoveredFrames);
  PointAtControl(false);
  // Slightly more than the default interval of 20 seconds, so one interval ends and a second one
  // cannot.
  PlayFor(20.5);
  AwaitRequests();

  const std::vector<peers::TimeStep> steps = peers.rewards().TimeSteps();
  ASSERT_EQ(steps.size(), c.timeSteps);
  for (const peers::TimeStep& step : steps) {
    // The "20" is the length of the interval in seconds, sent as text.
    EXPECT_EQ(step, (peers::TimeStep{std::to_string(id), "20", kGameId, engine::Device::uniqueIdentifier()}));
  }
  EXPECT_EQ(Logged("Updating timesteps"), c.timeSteps > 0);
  EXPECT_EQ(Logged("Timestep update complete!"), c.timeSteps > 0);
  // Sending nothing is not enough here: despite 50 hovered frames, neither the time nor the events
  // may have been counted. The case with five frames is tracked and only misses the threshold.
  if (!c.tracked) {
    EXPECT_EQ(client->timeElapsed, 0.0f);
    EXPECT_EQ(client->inputEventsPerInterval, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Players, RewardsActivityTest,
                         ::testing::Values(ActivityCase{"OptedIn", true, "Ada", 1, 6, 1, true},
                                           ActivityCase{"OptedInFiveFrames", true, "Ada", 1, 5, 0, true},
                                           ActivityCase{"SignedOut", false, "Ada", 1, 50, 0, false},
                                           ActivityCase{"Guest", true, "guest", 1, 50, 0, false},
                                           ActivityCase{"OptedOut", true, "Ada", 0, 50, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardsClientTest, TheActiveScenesEventSystemIsLookedUpAgainWhenItIsGone) {
  CreateActivityControl();
  // Named differently from the "EventSystem" object that the client makes, so that Find can tell
  // whether the client made one.
  engine::SceneObject& own = engine::CreateObject("SceneEvents");
  own.AddComponent<engine::EventSystem>();
  CreateClient();
  const std::int64_t id = CreateAccount("Ada", {{"kovendrarewards_optIn", 1}});
  SignIn("Ada");
  AwaitFollowed(id);
  PointAtControl(true);
  runtime.Step();
  EXPECT_EQ(client->currentEventSystem.get(), own.GetComponent<engine::EventSystem>().get());
  EXPECT_EQ(client->inputEventsPerInterval, 1);
  EXPECT_FALSE(engine::Find("EventSystem")) << "the scene has one";

  engine::Destroy(own);
  // The count goes from 1 to 3 over these two frames, so no hovered frame is lost while the event
  // system is replaced.
  runtime.StepFrames(2);
  const engine::Ref<engine::SceneObject> made = engine::Find("EventSystem");
  ASSERT_TRUE(made);
  EXPECT_EQ(client->currentEventSystem.get(), made->GetComponent<engine::EventSystem>().get());
  // The new object belongs to the active scene, like the one it replaces.
  EXPECT_EQ(made->scene(), engine::SceneManager::GetActiveScene());
  EXPECT_EQ(client->inputEventsPerInterval, 3);
}

TEST_F(RewardsClientTest, CachedTimeStepsArePostedOneEveryUpdateInterval) {
  // Short intervals of 2 seconds fill the cache quickly. A minimum of 0 still asks for at least
  // one event, since the count must exceed it.
  peers.rewards().SetConfig(
      {{"Interval", 2}, {"MinInputEventsPerInterval", 0}, {"EnableCachedOutput", true}, {"UpdateInterval", 15}});
  CreateActivityControl();
  CreateClient();
  const std::int64_t id = CreateAccount("Ada", {{"kovendrarewards_optIn", 1}});
  // Signing in earlier could start the tracking with the default interval of 20 seconds and
  // without the cache.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return client->clientConfig.EnableCachedOutput; }));
  SignIn("Ada");
  AwaitFollowed(id);
  PointAtControl(true);
  PlayFor(4.5);
  // The pointer leaves at 4.5 seconds, so the interval from 4 to 6 still holds input and is
  // cached. Later ones are empty and add nothing, which is why the cache only shrinks from here:
  // 3, 2, 1.
  PointAtControl(false);
  PlayFor(2.5);
  EXPECT_THAT(peers.rewards().TimeSteps(), IsEmpty()) << "cached, not posted";
  ASSERT_EQ(client->CachedTimesteps.size(), 3u) << "at 2, 4 and 6 seconds";

  // The first post comes 15 s after the configuration arrived, the next 15 s later.
  PlayFor(7.0);
  // 14 seconds have been played since the player was followed; the sign-in before them counts as
  // well, because the timer runs from the configuration. The post took one entry from the cache.
  EXPECT_EQ(peers.rewards().TimeSteps().size(), 1u);
  EXPECT_EQ(client->CachedTimesteps.size(), 2u);
  PlayFor(15.0);
  EXPECT_EQ(peers.rewards().TimeSteps().size(), 2u);
  EXPECT_EQ(client->CachedTimesteps.size(), 1u);
}

TEST_F(RewardsClientTest, AnotherAccountIsFollowedAfterALogoutAndALogin) {
  CreateClient();
  const std::int64_t first = CreateAccount("Ada", {{"kovendrarewards_optIn", 1}});
  const std::int64_t second = CreateAccount("Bob", {{"kovendrarewards_optIn", 1}});
  // Different points, 100 and 7, show whose account an answer belongs to.
  peers.rewards().SetUserRewards(std::to_string(first), 100);
  peers.rewards().SetUserRewards(std::to_string(second), 7);
  SignIn("Ada");
  AwaitFollowed(first);
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return playerManager->currentRewardPoints == 100; }));

  SignOut();
  // One frame is enough for the client to notice the logout and clear the id, the opt-in and the
  // points, so nothing of the first account carries over to the second.
  runtime.Step();
  EXPECT_EQ(client->currentUserId, 0);
  EXPECT_EQ(client->trackplayerrewards, 0);
  EXPECT_EQ(playerManager->currentRewardPoints, 0);

  SignIn("Bob");
  AwaitFollowed(second);
  EXPECT_EQ(client->trackplayerrewards, 1);
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return playerManager->currentRewardPoints == 7; }));
  // Long enough for a repeated fetch after 10 seconds. A timer still bound to the first account
  // would show in the last request's target.
  PlayFor(10.5);
  AwaitRequests();
  EXPECT_EQ(PointsRequests().back().target, "/rewards/api/v1/getuserrewards?userid=" + std::to_string(second));
  EXPECT_EQ(playerManager->currentRewardPoints, 7);
}

// The first client keeps the instance. A later one removes only its own component, because its
// object also carries managers that must live on.
TEST_F(RewardsClientTest, TheClientOfTheNextPersistentObjectTakesOverAndALaterOneLeavesItsObjectAlone) {
  RewardSystemListener& first = CreateClient();
  engine::SceneObject& firstObject = first.sceneObject();
  RewardSystemListener& later = CreateClient();
  // Taken before the frame runs, because the later client is gone after it and its reference can
  // no longer be used.
  engine::SceneObject& laterObject = later.sceneObject();
  runtime.Step();
  EXPECT_EQ(RewardSystemListener::instance().get(), &first);
  EXPECT_FALSE(laterObject.GetComponent<RewardSystemListener>());
  EXPECT_TRUE(laterObject.GetComponent<UserManager>()) << "the object and its managers stay";

  engine::Destroy(firstObject);
  engine::Destroy(laterObject);
  // Lets the destruction complete. The instance must then be empty rather than point to the
  // destroyed client, or the next one could not take over.
  runtime.Step();
  EXPECT_FALSE(RewardSystemListener::instance());
  RewardSystemListener& next = CreateClient();
  EXPECT_EQ(RewardSystemListener::instance().get(), &next);
}

}  // namespace
}  // namespace game_test
