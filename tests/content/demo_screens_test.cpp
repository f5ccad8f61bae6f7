// The backend's demo screens, each loaded from the build list, against the loopback peers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/transform.h"
#include "game/accounts/demo/drennic_demo.h"
#include "game/accounts/demo/drennic_demo_match.h"
#include "game/accounts/demo/drennic_demo_messages.h"
#include "game/accounts/demo/drennic_demo_outside_site.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend/outside_site_script.h"

namespace content_test {
namespace {

using ::testing::ElementsAre;

// Shared steps for the demo screens: open a scene, sign in, and read a label once its reply has
// arrived. The outside site's tests build on it as well.
class DemoScreensTest : public LoginRoadTest {
 protected:
  // The demo scene with its backend manager up.
  template <class Screen>
  engine::Ref<Screen> Open(int buildIndex) {
    // The deployment is handed over here, so a test that changes its settings must do so before it
    // calls Open.
    content::RegisterBuildList(deployment);
    engine::SceneManager::LoadScene(buildIndex);
    EXPECT_TRUE(Reaches(buildIndex));
    // Reaching the scene is not enough: the backend manager may still be starting, and a sign-in
    // must not run before it is ready. The expectations do not stop the helper, so callers assert
    // the returned reference where a null would matter.
    EXPECT_TRUE(StepUntil([] { return Drennic::DrennicManager::isInitialized(); }));
    return engine::FindObjectOfType<Screen>();
  }
  // Creates the account on the peer first, so each name can be used for one call per test. The
  // password is "pass" for every account made here.
  void SignIn(Drennic::DrennicDemoScene& screen, const std::string& name) {
    CreateAccount(name, "pass");
    Type(screen.loginUsername, name);
    Type(screen.loginPassword, "pass");
    screen.UserLogin();
    // The error label reads "Loading..." while the request is under way. An empty text afterwards
    // means that the sign-in went through.
    EXPECT_TRUE(StepUntil([&] { return screen.loginError->text != "Loading..."; }));
    EXPECT_EQ(screen.loginError->text, "");
  }
  // Works as a wait only when the operation has already put "Loading..." in the label. With any
  // other text it returns what the label holds at that moment.
  std::string Shown(const engine::Ref<engine::RichTextLabel>& label) {
    EXPECT_TRUE(StepUntil([&] { return label->text != "Loading..."; }));
    return label->text;
  }
  // Long enough for any panel to open or close.
  void Settle() { runtime.StepFrames(60); }
};

TEST_F(DemoScreensTest, TheLoginPanelGivesWayToTheMenuOnceSignedIn) {
  const engine::Ref<Drennic::DrennicDemo> demo = Open<Drennic::DrennicDemo>(content::kDemoScene);
  ASSERT_TRUE(demo);
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "Drennic Client Version: 2.1.8"));
  // Kept in a local reference because openPanel() will name another panel after the sign-in, and
  // the test still has to see this one close.
  const engine::Ref<engine::Animator> loginPanel = demo->openPanel();
  ASSERT_TRUE(loginPanel);
  EXPECT_EQ(loginPanel->sceneObject().name(), "LoginPanel");
  Press(demo->sceneObject(), "LoginButton");
  // Read without stepping a frame: empty fields are refused on the spot, before any request could
  // be answered.
  EXPECT_EQ(demo->loginError->text, "Enter your credentials");

  CreateAccount("ann", "right");
  Type(demo->loginUsername, "ann");
  Type(demo->loginPassword, "wrong");
  Press(demo->sceneObject(), "LoginButton");
  EXPECT_EQ(Shown(demo->loginError), "Login failed: Wrong user name or password");
  Type(demo->loginPassword, "right");
  Press(demo->sceneObject(), "LoginButton");
  EXPECT_EQ(Shown(demo->loginError), "");
  // The menu counts as the open panel as soon as the sign-in is answered, while the login panel's
  // object is only checked for being inactive after Settle has given it time to close.
  EXPECT_EQ(demo->openPanel(), demo->panelMenu);
  EXPECT_EQ(demo->loginUsername->text(), "");
  Settle();
  EXPECT_FALSE(loginPanel->sceneObject().activeSelf());
  EXPECT_TRUE(demo->panelMenu->sceneObject().activeSelf());
  // Opening the open panel changes nothing.
  demo->OpenPanel(demo->panelMenu);
  EXPECT_EQ(demo->openPanel(), demo->panelMenu);
}

TEST_F(DemoScreensTest, TheMainDemoRegistersPostsScoresAndSharesTheSocialOperations) {
  const engine::Ref<Drennic::DrennicDemo> demo = Open<Drennic::DrennicDemo>(content::kDemoScene);
  Press(demo->sceneObject(), "RegisterButton");
  EXPECT_EQ(demo->registerError->text, "Enter your credentials");
  Type(demo->registerUsername, "newbie");
  Type(demo->registerPassword, "pw");
  demo->UserRegister();
  EXPECT_EQ(Shown(demo->registerError), "Account created!");
  EXPECT_EQ(demo->registerUsername->text(), "");
  SignIn(*demo, "scorer");

  demo->LeaderboardsPost();
  // The score field is still empty here, so the post is refused at once and the label can be read
  // directly.
  EXPECT_EQ(demo->leaderboardError->text, "Enter a score");
  // The board is added under the id that the deployment names, so the score posted next has a
  // place to land.
  peers.backend().leaderboards().AddLeaderboard(deployment.leaderboardId, "Top", "");
  Type(demo->leaderboardScore, "42");
  demo->LeaderboardsPost();
  EXPECT_EQ(Shown(demo->leaderboardError), "score registered");
  // The test makes no separate call for the list: the scores appear as a result of the post. The
  // rank comes first, then the user and the score.
  EXPECT_EQ(Shown(demo->textLeaderboardScores), "1) scorer: 42");

  // Two spaces count as no name at all, so a blank entry is refused in the same way as an empty
  // one.
  Type(demo->contactUsername, "  ");
  demo->UserFriendsAdd();
  EXPECT_EQ(demo->contactError->text, "Digit the username");
  // Text that is not a number gets the same message as a progress of zero or less would, judging
  // by its wording, and no reply is waited for.
  Type(demo->achievementProgress, "abc");
  demo->AchievementsPost();
  EXPECT_EQ(demo->achievementError->text, "Progress must be a number greater than 0");
  demo->NewsLoad();
  EXPECT_EQ(Shown(demo->textNews), "List is empty");
}

// Needs neither a scene nor a peer, because LogMatch is static and works from the parsed match
// alone.
TEST_F(DemoScreensTest, LogMatchShowsEachRoundsPlayersAndScores) {
  // Two rounds are declared, but ann has an entry for the first only and bob has no Rounds field
  // at all. Ann's 12 therefore shows in round 1, and the other three places read [NA].
  Drennic::Match match(
      R"({"Id":7,"Rounds":2,"Users":[)"
      R"({"Id":1,"User":{"Id":1,"Username":"ann"},"Rounds":[{"Id":1,"score":12,"DateScore":"2024-01-01 00:00:00"}]},)"
      R"({"Id":2,"User":{"Id":2,"Username":"bob"}}]})");
  EXPECT_EQ(Drennic::DrennicDemoMatch::LogMatch(match),
            "Match ID: 7\n- Round 1 > ann-bob = 12-[NA]\n- Round 2 > ann-bob = [NA]-[NA]");
}

TEST_F(DemoScreensTest, TheMatchScreenPlaysMatchesAndTournamentsAgainstThePeer) {
  const engine::Ref<Drennic::DrennicDemoMatch> screen = Open<Drennic::DrennicDemoMatch>(content::kDemoMatchScene);
  // The quick match does not pick this account. It is here to be the third user when the
  // tournament is made, and it must exist by then.
  CreateAccount("rival", "pass");
  SignIn(*screen, "player");
  screen->MatchList();
  EXPECT_EQ(Shown(screen->textMatch), "No active Matches");
  screen->QuickMatch();
  // The peer pairs the player with the first other account: the shared guest.
  EXPECT_THAT(Shown(screen->textMatch),
              ::testing::MatchesRegex("Match ID: [0-9]+\n- Round 1 > player-Guest = \\[NA\\]-\\[NA\\]"));
  // The prefix "Match ID: " is 10 characters long, so the id runs from index 10 to the line break.
  // For "Match ID: 7" the break is at 11, which gives a length of 1 and the id "7".
  const std::string id = screen->textMatch->text.substr(10, screen->textMatch->text.find('\n') - 10);
  Type(screen->matchId, id);
  Type(screen->matchScore, "8");
  screen->MatchScore();
  // The reply's result is put in front of the match, and the 8 takes the player's place in round 1
  // while the guest's stays [NA].
  EXPECT_EQ(Shown(screen->textMatch), "score: True\nMatch ID: " + id + "\n- Round 1 > player-Guest = 8-[NA]");
  Type(screen->matchId, "0");
  // An id of 0 is refused before anything is sent, so the error is there without a wait.
  screen->MatchScore();
  EXPECT_EQ(screen->errorMatch->text, "Invalid Match");

  screen->TournamentsList();
  EXPECT_EQ(Shown(screen->textTournament), "No active Tournaments");
  screen->QuickTournament();
  // Waits for the final wording itself, so whatever the label shows before the tournament is saved
  // cannot end the wait early.
  ASSERT_TRUE(StepUntil([&] { return screen->textTournament->text.starts_with("Tournament saved"); }));
  // The player, the shared guest and the rival: every ordered pair of the three.
  EXPECT_EQ(screen->textTournament->text, "Tournament saved: True - matches: 6");
  screen->TournamentsList();
  EXPECT_THAT(Shown(screen->textTournament),
              ::testing::MatchesRegex("Tournament ID: [0-9]+ - Matches: 6 \\(IN PROGRESS\\)"));
  Type(screen->tournamentId, "999");
  screen->TournamentMatches();
  // The refusal is awaited by its text appearing, since the check for 999 does not have to be
  // answered in the same frame.
  ASSERT_TRUE(StepUntil([&] { return !screen->errorTournament->text.empty(); }));
  EXPECT_EQ(screen->errorTournament->text, "Invalid Tournament");
}

TEST_F(DemoScreensTest, TheMessagesScreenListsConversationsWithUnreadCounts) {
  const engine::Ref<Drennic::DrennicDemoMessages> screen =
      Open<Drennic::DrennicDemoMessages>(content::kDemoMessagesScene);
  CreateAccount("friend", "pass");
  SignIn(*screen, "writer");
  Type(screen->sendTo, "friend");
  Type(screen->sendText, "hello there");
  screen->MailSendNew();
  // The sent mail shows up as the writer's own first conversation, which proves that it was stored
  // before the logout below.
  ASSERT_TRUE(StepUntil([&] { return screen->conversations().size() == 1; }));
  EXPECT_EQ(screen->sendError->text, "");

  // The friend signs in on the same screen and sees one unread mail from the writer.
  screen->UserLogout();
  Type(screen->loginUsername, "friend");
  Type(screen->loginPassword, "pass");
  screen->UserLogin();
  engine::Transform& buttons = screen->tfmRecipients->transform();
  // Reads the first button afresh on each call, because the list is rebuilt between the two users.
  // It must be called only when a child exists, which is why the wait below tests childCount()
  // first.
  const auto label = [&buttons] {
    return buttons.GetChild(0).sceneObject().GetComponentInChildren<engine::RichTextLabel>()->text;
  };
  // The writer's own button goes at the end of the frame; the friend's list replaces it.
  ASSERT_TRUE(StepUntil([&] { return buttons.childCount() == 1 && label() == "writer (1)"; }));
  // The click goes through the button's own event, as a player's would, and opens the conversation
  // whose messages are then awaited.
  buttons.GetChild(0).sceneObject().GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return screen->messages().size() == 1; }));
  EXPECT_EQ(screen->textMessages->text, "writer: hello there");
  Type(screen->sendCurrentText, "hi back");
  screen->MailSendCurrent();
  ASSERT_TRUE(StepUntil([&] { return screen->messages().size() == 2; }));
  // The newest message comes first, so the reply stands above the mail it answers.
  EXPECT_EQ(screen->textMessages->text, "friend: hi back\nwriter: hello there");

  // The name belongs to no account, so the refusal has to come from the backend. It is therefore
  // read through Shown.
  Type(screen->sendTo, "nobody");
  Type(screen->sendText, "lost");
  screen->MailSendNew();
  EXPECT_EQ(Shown(screen->sendError), "ERROR: No such user");
}

class OutsideSiteTest : public DemoScreensTest {
 protected:
  // Returns what the peer server recorded for the outside site's path alone, so requests to the
  // rest of the backend do not disturb the counts.
  std::vector<peers::RecordedRequest> SiteRequests() {
    return peers.server().Requests(peers::OutsideSiteScript::Path());
  }
};

TEST_F(OutsideSiteTest, SignsInThroughTheSiteWithThePasswordAsTyped) {
  // Must be set before Open passes the deployment on, or the "Sending:" line checked below would
  // not be logged.
  deployment.backend.logDebugInfo = true;
  const engine::Ref<Drennic::DrennicDemoOutsideSite> screen =
      Open<Drennic::DrennicDemoOutsideSite>(content::kDemoOutsideSiteScene);
  // The account stores the digest of the password while the screen is given the clear text, so the
  // sign-in succeeds only if the site receives the password as typed. The id is kept to show that
  // the right account was signed in.
  const std::int64_t id = peers.backend().accounts().Create("site-user", peers::PasswordDigest("typed"), "", {})->id;
  Type(screen->loginUsername, "site-user");
  Type(screen->loginPassword, "typed");
  screen->UserLogin();
  EXPECT_EQ(Shown(screen->loginError), "");
  EXPECT_TRUE(Drennic::DrennicManager::isAuthenticated());
  EXPECT_EQ(Drennic::DrennicManager::localUser()->id, id);
  EXPECT_EQ(screen->textOutsideSiteUserId->text, "site-" + std::to_string(id));
  EXPECT_EQ(screen->openPanel(), screen->panelMenu);
  ASSERT_EQ(SiteRequests().size(), 1u);
  // The client's debug log and the peers' own both mask the password.
  const std::string url = peers.Url(peers::OutsideSiteScript::Path());
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "Sending: " + url + "?Username=site-user&Password=********"));
  EXPECT_THAT(SiteRequests()[0].fields, ElementsAre(std::pair<std::string, std::string>("Username", "site-user"),
                                                    std::pair<std::string, std::string>("Password", "********")));
  // The deployment must use the same login path as default settings do.
  EXPECT_EQ(deployment.backend.outsideSiteLoginPath, Drennic::DrennicSettings{}.outsideSiteLoginPath);
}

TEST_F(OutsideSiteTest, RefusalsAndRepliesWithoutAnAccountAreShown) {
  const engine::Ref<Drennic::DrennicDemoOutsideSite> screen =
      Open<Drennic::DrennicDemoOutsideSite>(content::kDemoOutsideSiteScene);
  Type(screen->loginUsername, "who");
  Type(screen->loginPassword, "wrong");
  screen->UserLogin();
  EXPECT_EQ(Shown(screen->loginError), "Wrong user name or password");
  // The reply claims success, but its message is an empty JSON object with no account in it. The
  // screen must not treat that as a sign-in.
  peers.server().SetFault(peers::OutsideSiteScript::Path(),
                          peers::PeerFault::Body(R"({"success":true,"message":"{}"})"));
  // The typed fields are still filled in, so this repeats the same credentials and only the reply
  // differs.
  screen->UserLogin();
  EXPECT_EQ(Shown(screen->loginError), "Invalid account in reply");
  EXPECT_FALSE(Drennic::DrennicManager::isAuthenticated());
}

TEST_F(OutsideSiteTest, APlainRemoteRootSendsNothing) {
  // Both roots are set, so the plain address is used whichever of the two the backend picks.
  deployment.backend.urlRootProduction = "http://backend.example.org/";
  deployment.backend.urlRootStage = deployment.backend.urlRootProduction;
  const engine::Ref<Drennic::DrennicDemoOutsideSite> screen =
      Open<Drennic::DrennicDemoOutsideSite>(content::kDemoOutsideSiteScene);
  // Taking the errors also shows that opening the scene logs exactly this one.
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to get Drennic server info"));
  Type(screen->loginUsername, "who");
  Type(screen->loginPassword, "typed");
  screen->UserLogin();
  // The refusal comes before any request, so it is read at once, and the peer's record must stay
  // empty.
  EXPECT_EQ(screen->loginError->text, "Secure connection required");
  EXPECT_TRUE(SiteRequests().empty());
}

class OutsideSiteAddressTest : public test_support::EngineTest {};

TEST_F(OutsideSiteAddressTest, OnlyHttpsOrLoopbackCarriesTheClearPassword) {
  // The scheme is compared without regard to case, and the host has to match as a whole:
  // 127.0.0.1.example.org begins like a loopback address but is another host. A loopback host does
  // not help when the scheme is neither http nor https.
  const std::pair<const char*, bool> cases[] = {
      {"https://site.example.org/x", true},
      {"HTTPS://SITE/x", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/x", true},
      {"http://site.example.org/x", false},
      {"http://127.0.0.1.example.org/", false},
      {"ftp://localhost/x", false},
      {"no-scheme", false},
  };
  for (const auto& [url, secure] : cases)
    EXPECT_EQ(Drennic::DrennicDemoOutsideSite::IsSecureEnough(url), secure) << url;
}

}  // namespace
}  // namespace content_test
