/*
 * Runs the client manager against the loopback peer and checks both what callers are told and what
 * was really sent. A typical test adjusts `settings`, starts the manager, makes a call, runs
 * frames until its callback has come and then reads the peer's record. Faults make a path slow,
 * failing or answer with a given body, and must be in place before the request they are meant for.
 * Once the manager runs, its own `settings` are the ones to change.
 */
#include "backend/drennic_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "backend/social/drennic_platform.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "foundation/events/player_events.h"
#include "game/managers/user_manager.h"
#include "tests/backend/client/backend_test.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace Drennic {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::StartsWith;

// Server information and pings share this script, so a fault on it hits both and its recorded
// requests mix the two.
constexpr const char* kServerPath = "/backend/server.php";

using DrennicManagerTest = BackendTest;

// A login manager with its finding-server panel, for the manager to find when it is created.
engine::SceneObject& AddFindingServerPanel(bool showing) {
  // Has to run before StartManager, as the manager looks for the login manager when it is created.
  // The panel is reached through that component's reference, not by its name.
  engine::Scene scene = engine::SceneManager::GetActiveScene();
  UserManager& userManager = scene.CreateObject("Login").AddComponent<UserManager>();
  engine::SceneObject& panel = scene.CreateObject("FindingServer");
  panel.SetActive(showing);
  userManager.findingServerPanel = engine::Ref<engine::SceneObject>(&panel);
  return panel;
}

TEST_F(DrennicManagerTest, ServerInformationInitialisesTheClientAndRaisesTheConnection) {
  peers.serverScript().SetVersion("2.1.10");
  peers.serverScript().SetTime("2026-03-04 05:06:07");
  int connections = 0;
  PlayerEvents::eventConnectToServer.Add([&] { ++connections; });
  engine::LogCapture log;
  // There is no manager yet, and the call throws instead of reporting through its callback.
  EXPECT_THROW(User::Exists("anyone", "", nullptr), NotInitializedError);

  const DrennicManager& manager = StartManager();
  EXPECT_EQ(connections, 1);
  EXPECT_EQ(manager.serverInfo()->version, "2.1.10");
  // The peer's 2026-03-04 05:06:07 is logged month first, on a twelve-hour clock, without leading
  // zeros or seconds.
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                          "[Drennic Server Info] Version: 2.1.10 (lower: 2.1.8) | Time: 3/4/2026 5:06 AM"));
  // With nobody signed in, no key and no timezone, the action travels alone.
  EXPECT_THAT(LastFields("server.php"), ElementsAre(Pair("action", "info")));
}

TEST_F(DrennicManagerTest, NothingIsSentBeforeTheServerInformationArrives) {
  // The delay holds the reply back beyond the single Step below, which leaves time to look at the
  // client while it waits.
  peers.server().SetFault(kServerPath, peers::PeerFault::Slow(std::chrono::milliseconds(300)));
  // Created by hand because StartManager would return only after the wait that this test wants to
  // observe.
  engine::SceneManager::GetActiveScene().CreateObject("Drennic").AddComponent<DrennicManager>(settings);
  runtime.Step();
  EXPECT_FALSE(DrennicManager::isInitialized());
  EXPECT_THROW(DrennicManager::platform()->Authenticate("someone", "pw", nullptr), NotInitializedError);
  EXPECT_THROW(DrennicManager::platform()->LoadScores("board", nullptr), NotInitializedError);
  EXPECT_THROW(DrennicManager::localUser()->Update(nullptr), NotInitializedError);
  bool pinged = false;
  // Unlike the calls above, an early ping does not throw. It is dropped, not kept for later: two
  // frames after the client is ready its callback still has not run.
  DrennicManager::instance()->Ping(false, [&](bool) { pinged = true; });
  ASSERT_TRUE(Await([] { return DrennicManager::isInitialized(); }));
  runtime.StepFrames(2);
  EXPECT_FALSE(pinged);
  EXPECT_TRUE(Requests("users.php").empty());
}

TEST_F(DrennicManagerTest, FailedServerInformationStillInitialisesAndShowsTheFindingServerPanel) {
  engine::SceneObject& panel = AddFindingServerPanel(false);
  peers.server().SetFault(kServerPath, peers::PeerFault::Status(500));
  int connections = 0;
  PlayerEvents::eventConnectToServer.Add([&] { ++connections; });

  const DrennicManager& manager = StartManager();
  EXPECT_TRUE(DrennicManager::isInitialized());
  // The information object exists even after a failure, with its version left empty.
  EXPECT_EQ(manager.serverInfo()->version, "");
  EXPECT_EQ(connections, 0);
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Failed to get Drennic server info"));
  EXPECT_TRUE(panel.activeSelf());
}

// A backend that takes the connection and never answers ends the wait after the settings'
// time-out, as a failure in the transport's words.
TEST_F(DrennicManagerTest, AServerThatNeverAnswersTimesOutAndShowsTheFindingServerPanel) {
  // Half a second against a peer that stays silent for an hour: only the client's own limit can
  // end the wait.
  settings.requestTimeoutSeconds = 0.5;
  engine::SceneObject& panel = AddFindingServerPanel(false);
  peers.server().SetFault(kServerPath, peers::PeerFault::Slow(std::chrono::hours(1)));

  StartManager();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to get Drennic server info"));
  // Set after the start, to show that the limit holds for an ordinary request as well as for the
  // server information.
  peers.server().SetFault("/backend/users.php", peers::PeerFault::Slow(std::chrono::hours(1)));
  Outcome outcome;
  User::ResetPassword("nobody", outcome.Callback());
  // Only the beginning is compared, because the text goes on with the measured time.
  EXPECT_THAT(Awaited(outcome).error, StartsWith("Operation timed out after"));
}

TEST_F(DrennicManagerTest, ArrivingServerInformationHidesAShowingPanel) {
  engine::SceneObject& panel = AddFindingServerPanel(true);
  StartManager();
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(DrennicManagerTest, RootsGetATrailingSlashAndScriptsResolveAgainstTheChosenRoot) {
  DrennicManager& manager = StartManager();
  // The production root was set without its slash and gains one, while the stage root had one and
  // must not get a second.
  EXPECT_EQ(manager.settings.urlRootProduction, peers.Url("/backend/"));
  EXPECT_EQ(manager.settings.urlRootStage, peers.Url("/stage/"));
  EXPECT_EQ(manager.GetUrl("users.php"), peers.Url("/backend/users.php"));
  // The root is chosen anew at each GetUrl, so switching after the start takes effect at once.
  manager.settings.useStage = true;
  EXPECT_EQ(manager.GetUrl("users.php"), peers.Url("/stage/users.php"));
}

TEST_F(DrennicManagerTest, ASecondManagerRemovesItsComponentAndLeavesTheFirst) {
  DrennicManager& first = StartManager();
  engine::SceneObject& other = engine::SceneManager::GetActiveScene().CreateObject("Other");
  other.AddComponent<DrennicManager>(settings);
  // The surplus component is gone after this frame. Its object stays, since it may carry other
  // components.
  runtime.Step();
  EXPECT_EQ(DrennicManager::instance().get(), &first);
  EXPECT_FALSE(other.GetComponent<DrennicManager>());
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(&other));
}

TEST_F(DrennicManagerTest, ThePlatformBecomesTheActiveSocialPlatformOnlyWhenAsked) {
  StartManager();
  EXPECT_EQ(engine::Social::Active(), nullptr);
  EXPECT_EQ(DrennicManager::instance()->defaultSocialPlatform(), nullptr);
}

TEST_F(DrennicManagerTest, TheAdapterCanBeTheActiveSocialPlatform) {
  // Must be set before the start, as the manager is created with these settings.
  settings.setAsDefaultSocialPlatform = true;
  StartManager();
  EXPECT_EQ(engine::Social::Active(), DrennicManager::platform());
}

struct PingCase {
  std::string body;
  bool success;
};

// Each case is a whole reply body and the answer the caller should get for it.
class PingReplyTest : public BackendTest, public ::testing::WithParamInterface<PingCase> {};

TEST_P(PingReplyTest, TheReplysSuccessDecides) {
  StartManager();
  // Placed only after the start: earlier it would have replaced the server information, which
  // comes from the same script.
  peers.server().SetFault(kServerPath, peers::PeerFault::Body(GetParam().body));
  std::optional<bool> answer;
  DrennicManager::instance()->Ping(false, [&](bool success) { answer = success; });
  ASSERT_TRUE(Await([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, GetParam().success);
}

// Success may be a boolean or text, where case and surrounding spaces do not matter, and a leading
// UTF-8 byte order mark is skipped. Everything else here answers false: other text, a missing
// field, an array instead of an object, and a body that is not JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies, PingReplyTest,
    ::testing::Values(PingCase{R"({"success":true})", true}, PingCase{R"({"success":" TRUE "})", true},
                      PingCase{"\xEF\xBB\xBF{\"success\":true}", true}, PingCase{R"({"success":"maybe"})", false},
                      PingCase{R"({"message":"hello"})", false}, PingCase{R"({"success":false})", false},
                      PingCase{R"([true])", false}, PingCase{"not json", false}));

TEST_F(DrennicManagerTest, APingOnlyIfAuthenticatedWithNobodySignedInAnswersFalseWithoutARequest) {
  StartManager();
  const std::size_t before = peers.server().Requests(kServerPath).size();
  std::optional<bool> answer;
  DrennicManager::instance()->Ping(true, [&](bool success) { answer = success; });
  // No frame runs between the call and this check, so the callback must have been called from
  // within Ping.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(peers.server().Requests(kServerPath).size(), before);
}

// The schedule runs on real time: a paused menu (time scale 0) still pings, and a failed ping
// while signed in drops the local user.
TEST_F(DrennicManagerTest, TheAutomaticPingRunsOnRealTimeAndDropsTheUserWhenItFails) {
  settings.pingIntervalSeconds = 10.0f;
  StartManager();
  const std::shared_ptr<User> signedIn = SignIn("pinger", "pw");
  // Counts by the action in the body, because the path also holds the request for the server
  // information. The comparison adds 1 for a match and 0 otherwise.
  auto pings = [&] {
    std::size_t count = 0;
    for (const auto& request : peers.server().Requests(kServerPath))
      count += request.body.find("action=ping") != std::string::npos;
    return count;
  };
  const std::size_t before = pings();
  engine::Time::SetTimeScale(0.0f);
  // Twenty seconds at an interval of ten make two pings due, although game time stands still.
  runtime.AdvanceSeconds(20.0);
  ASSERT_TRUE(Await([&] { return pings() >= before + 2; }));
  // The wait above accepts two or more; this rejects a third.
  EXPECT_EQ(pings(), before + 2);
  EXPECT_TRUE(DrennicManager::isAuthenticated());
  // The ping of a signed-in user carries the session, ahead of the action.
  EXPECT_THAT(LastFieldNames("server.php"), ElementsAre("UID", "UGUID", "action"));

  peers.server().SetFault(kServerPath, peers::PeerFault::Status(503));
  runtime.AdvanceSeconds(10.0);
  ASSERT_TRUE(Await([] { return !DrennicManager::isAuthenticated(); }));
  // The dropped user is replaced by a fresh one with id 0, so localUser still gives an object.
  // `signedIn` keeps the old one alive for the comparison.
  EXPECT_NE(DrennicManager::localUser(), signedIn);
  EXPECT_EQ(DrennicManager::localUser()->id, 0);
}

TEST_F(DrennicManagerTest, DisablingTheManagerStopsTheAutomaticPing) {
  settings.pingIntervalSeconds = 5.0f;
  DrennicManager& manager = StartManager();
  SignIn("quiet", "pw");
  manager.SetEnabled(false);
  // Counted after disabling. The twenty seconds that follow would otherwise bring four pings at an
  // interval of five.
  const std::size_t before = peers.server().Requests(kServerPath).size();
  runtime.AdvanceSeconds(20.0);
  runtime.StepFrames(5);
  EXPECT_EQ(peers.server().Requests(kServerPath).size(), before);
}

// A cancel ends every request waiting at that moment, each once, and drops its transfer; later
// ones go on.
TEST_F(DrennicManagerTest, ACancelEndsEveryWaitingRequestOnceAndNoLaterOne) {
  DrennicManager& manager = StartManager();
  peers.server().SetFault("/backend/users.php", peers::PeerFault::Slow(std::chrono::hours(1)));
  // Four requests to be cancelled and a fifth made afterwards. Each keeps a list of its endings,
  // so one that ended twice would show two entries where a flag would hide it.
  std::vector<std::vector<std::string>> endings(5);
  const auto ending = [&](std::size_t request) {
    return [&endings, request](bool, const std::string& error) { endings[request].push_back(error); };
  };
  for (std::size_t request = 0; request < 4; ++request) User::ResetPassword("nobody", ending(request));
  // Lets the requests get under way, so that the cancel meets real transfers.
  runtime.StepFrames(2);
  EXPECT_TRUE(manager.isDownloading());
  manager.CancelRequest();
  // The transfers go at once, but the manager still counts as cancelling until later frames have
  // run.
  EXPECT_TRUE(manager.isCancelling());
  EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 0u) << "their transfers are dropped, not left to run on";
  peers.server().ClearFaults();
  // Made while the cancel is still in progress, and with the fault cleared so that it can be
  // answered. It must get its own reply, not the cancellation.
  User::ResetPassword("nobody", ending(4));

  ASSERT_TRUE(Await([&] { return !endings[4].empty(); }));
  // A few more frames give a wrong second ending the chance to appear.
  runtime.StepFrames(3);
  for (std::size_t request = 0; request < 4; ++request) {
    EXPECT_THAT(endings[request], ElementsAre("Request cancelled")) << request;
  }
  EXPECT_THAT(endings[4], ElementsAre("No such user"));
  EXPECT_FALSE(manager.isDownloading());
  EXPECT_FALSE(manager.isCancelling());
}

TEST_F(DrennicManagerTest, TransportFailuresReachTheCallerAsTheTransportsText) {
  StartManager();
  peers.server().SetFault("/backend/users.php", peers::PeerFault::Status(500, "broken"));
  Outcome outcome;
  User::ResetPassword("nobody", outcome.Callback());
  // The caller gets the HTTP status line; the body "broken" is not passed on.
  EXPECT_EQ(Awaited(outcome).error, "HTTP/1.1 500 Internal Server Error");
}

TEST_F(DrennicManagerTest, TheTimezoneFollowsTheOperationsFields) {
  settings.timezone = "Europe/Berlin";
  StartManager();
  Outcome outcome;
  User::ResetPassword(42, outcome.Callback());
  Awaited(outcome);
  // The whole form in order: the action, its own field, then the timezone. Nobody is signed in and
  // no key is set, so nothing stands before or after them.
  EXPECT_THAT(LastFields("users.php"),
              ElementsAre(Pair("action", "reset_pwd"), Pair("Id", "42"), Pair("Timezone", "Europe/Berlin")));
}

TEST_F(DrennicManagerTest, WithoutAKeyNothingIsSigned) {
  StartManager();
  Outcome outcome;
  User::ResetPassword(7, outcome.Callback());
  Awaited(outcome);
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("action", "Id"));
}

// The ticks are the machine's local time, even with the wall clock pinned a year back (out of the
// peer's window); the crc joins the ticks, the session token the form carries (none without
// "UID"/"UGUID") and the key.
TEST_F(DrennicManagerTest, WithAKeyEveryRequestIsSignedWithTheTokenItCarries) {
  settings.secretKey = "deployment-key";
  // Taken from the system clock before the engine's clock is moved, as the lower bound for the
  // signed time.
  const engine::DateTime before = engine::DateTime::FromLocalTime(std::chrono::system_clock::now());
  runtime.SetWallClock(before.AddDays(-365));
  StartManager();
  Outcome anonymous;
  User::ResetPassword(7, anonymous.Callback());
  EXPECT_EQ(Awaited(anonymous).error, "No such user");  // past the signature check
  FormFields fields = LastFields("users.php");
  // Action, Id, time and digest. The fixed places 2 and 3 used below depend on this count.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[2].first, "sig_time");
  EXPECT_GE(std::stoll(fields[2].second), before.Ticks());
  // A time taken from the pinned clock would lie about a year below these bounds.
  EXPECT_LT(std::stoll(fields[2].second), before.AddSeconds(60).Ticks());
  // Nobody is signed in, so the digest covers the ticks directly followed by the key.
  EXPECT_THAT(fields[3], Pair("sig_crc", peers::Sha1Hex(fields[2].second + "deployment-key")));

  // A local user that is not signed in sends no "UGUID", so a token it still holds signs nothing.
  auto unauthenticated = std::make_shared<User>();
  // An id and a token are set by hand but no sign-in took place, so the user is not authenticated.
  unauthenticated->id = 12;
  unauthenticated->sessionToken = "left-over-token";
  DrennicManager::platform()->SetLocalUser(unauthenticated);
  Outcome stale;
  User::ResetPassword(7, stale.Callback());
  EXPECT_EQ(Awaited(stale).error, "No such user");
  fields = LastFields("users.php");
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("action", "Id", "sig_time", "sig_crc"));
  // If the stale token had entered the digest, this would differ and the peer would have answered
  // "Invalid signature".
  EXPECT_THAT(fields[3], Pair("sig_crc", peers::Sha1Hex(fields[2].second + "deployment-key")));

  const std::shared_ptr<User> user = SignIn("signed", "pw");
  Outcome saved;
  user->Update(saved.Callback());
  EXPECT_TRUE(Awaited(saved).success) << saved.error;
  fields = LastFields("users.php");
  // A signed-in request begins with UID and UGUID, which puts the token in the second place.
  EXPECT_THAT(fields[1], Pair("UGUID", user->sessionToken));
  // The update's own fields stand between the session and the signature, so the time and the
  // digest are found from the end.
  EXPECT_EQ(fields.back().second,
            peers::Sha1Hex(fields[fields.size() - 2].second + user->sessionToken + "deployment-key"));
}

TEST_F(DrennicManagerTest, ThePeerRefusesABadSignature) {
  settings.secretKey = "deployment-key";
  StartManager();
  // The peer was given the first key by StartManager. Changing only the manager's copy now leaves
  // the two sides with different keys.
  DrennicManager::instance()->settings.secretKey = "another-key";
  Outcome outcome;
  User::ResetPassword("Guest", outcome.Callback());
  EXPECT_EQ(Awaited(outcome).error, "Invalid signature");
}

// Debug logging shows requests and replies, never a password, session token or reset code.
TEST_F(DrennicManagerTest, TheDebugLogShowsNoSecret) {
  settings.logDebugInfo = true;
  StartManager();
  // Starts before the sign-in, so that the login request and its reply, which carries the token,
  // are both captured.
  engine::LogCapture log;
  const std::shared_ptr<User> user = SignIn("logged", "hunter2");
  Outcome changed;
  // Only the log matters, so the test waits for the outcome without asking whether the change
  // succeeded.
  User::ChangePassword(0, "logged", "123456", "new-secret", changed.Callback());
  Awaited(changed);

  const std::string token = user->sessionToken;
  ASSERT_FALSE(token.empty());
  bool sawLoginReply = false;
  for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    // Passwords travel as digests, so it is the digest that could show up in a line.
    EXPECT_EQ(line.find(peers::PasswordDigest("hunter2")), std::string::npos) << line;
    EXPECT_EQ(line.find(peers::PasswordDigest("new-secret")), std::string::npos) << line;
    EXPECT_EQ(line.find("123456"), std::string::npos) << line;
    // The logged reply is itself quoted, hence the backslashes before its quotes. Finding the
    // masked token shows that the login reply was logged at all; an empty log would pass the
    // checks above.
    sawLoginReply |= line.starts_with("TEXT: ") && line.find(R"(\"GUID\":\"********\")") != std::string::npos;
  }
  EXPECT_TRUE(sawLoginReply);
  // Token, password and code are each masked with eight asterisks whatever their length, while the
  // user's id and name stay readable.
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                          "Sending: " + peers.Url("/backend/users.php") + "?UID=" + user->IdText() +
                              "&UGUID=********&action=change_pwd&Password=********&Username=logged&Code=********"));
}

}  // namespace
}  // namespace Drennic
