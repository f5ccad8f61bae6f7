// The main menu's social panel and its account values, over loopback HTTP.
#include "content/scenes/social_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "backend/drennic_manager.h"
#include "backend/json/backend_json_extensions.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/net/http_client.h"
#include "engine/storage/preferences.h"
#include "game/accounts/persistant_values.h"
#include "game/accounts/social_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/step_until.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace {

using ::testing::ElementsAre;

// Seeds accounts straight into the loopback backend, signs in through the real client, builds the
// panel and then steps frames until a label or a backend record shows the result. The player
// objects and the manager live in the active scene for the whole test.
class SocialPanelTest : public test_support::PeersEngineTest {
 protected:
  SocialPanelTest() {
    Drennic::DrennicSettings settings;
    // Both roots point at the loopback server, so a request reaches it whichever of the two the
    // client picks.
    settings.urlRootProduction = peers.Url("/backend/");
    settings.urlRootStage = settings.urlRootProduction;
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    engine::SceneObject& managers = scene.CreateObject("_PlayerManagers");
    player = managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
    player->playerInfo = profile;
    login = managers.AddComponent<UserManager>();
    scene.CreateObject("Drennic").AddComponent<Drennic::DrennicManager>(settings);
    // A constructor cannot use the fatal ASSERT macros, because they return from the function, so
    // a failed start is recorded with EXPECT and the test body still runs.
    EXPECT_TRUE(Await([] { return Drennic::DrennicManager::isInitialized(); }));
  }

  bool Await(const std::function<bool()>& done) { return test_support::StepUntil(runtime, done); }

  // Writes the account into the backend without a request, so it adds nothing to what Posts
  // counts. The digest is made from "pass", the password SignIn sends, and the two must stay the
  // same. `data` becomes the account's custom data.
  std::int64_t Register(const std::string& name, nlohmann::json data = nlohmann::json::object()) {
    return peers.backend().accounts().Create(name, peers::PasswordDigest("pass"), "", data)->id;
  }
  // The callback just marks that a reply came, whatever its result; isAuthenticated then decides
  // whether the login worked. `done` is captured by reference, so the wait has to finish before
  // this function returns.
  void SignIn(const std::string& name) {
    bool done = false;
    Drennic::DrennicManager::platform()->Authenticate(name, "pass", [&](bool, const std::string&) { done = true; });
    ASSERT_TRUE(Await([&] { return done; }));
    ASSERT_TRUE(Drennic::DrennicManager::isAuthenticated());
  }
  // The "7" given to the builder is the leaderboard id under which the leaderboard test stores its
  // scores, so the two have to change together.
  SocialManager& Panel() {
    engine::SceneObject& root = engine::SceneManager::GetActiveScene().CreateObject("SocialPanel");
    content::BuildSocialPanel(root, "7");
    return *root.GetComponent<SocialManager>();
  }
  static void Type(const engine::Ref<engine::RichTextInputField>& field, const std::string& text) {
    field->SetText(text);
  }
  // Frames until the label no longer shows "Loading...".
  std::string Shown(const engine::Ref<engine::RichTextLabel>& label) {
    // Any text other than "Loading..." ends the wait. The call made before this one must therefore
    // have put that text in the label already, or the old text would be returned as the result.
    EXPECT_TRUE(Await([&] { return label->text != "Loading..."; }));
    return label->text;
  }
  // Every request has had its reply.
  bool Idle() {
    return Await([] { return engine::HttpClient::Current().pendingCount() == 0; });
  }
  // A running total since the server started, so a test takes the count before an action and
  // compares it afterwards to prove that nothing was sent.
  std::size_t Posts(const std::string& script) { return peers.server().Requests("/backend/" + script).size(); }

  engine::Ref<SolvaneGames::Managers::PlayerManager> player;
  engine::Ref<SolvaneGames::PlayerInfo> profile;
  engine::Ref<UserManager> login;
};

TEST_F(SocialPanelTest, ListsShowTheirItemsTheEmptyListAndFailures) {
  Register("reader");
  SignIn("reader");
  SocialManager& panel = Panel();
  panel.NewsLoad();
  EXPECT_EQ(Shown(panel.textNews), "List is empty");
  // The entries are seeded oldest first, but the expected text has the June entry ahead of the May
  // one. A blank line parts them, and the stored time of day is not shown.
  peers.backend().news().AddNews("Launch", "We are live", "2024-05-06 07:08:09");
  peers.backend().news().AddNews("Patch", "Fixes", "2024-06-01 00:00:00");
  panel.NewsLoad();
  EXPECT_EQ(Shown(panel.textNews), "Patch - 1 June 2024\nFixes\n\nLaunch - 6 May 2024\nWe are live");

  // Three kinds of failure give three texts: an HTTP error shows its status line, valid JSON
  // without the list is called an invalid reply, and a body that is not JSON gives a fixed
  // sentence without details.
  peers.server().SetFault("/backend/news.php", peers::PeerFault::Status(500));
  panel.NewsLoad();
  EXPECT_EQ(Shown(panel.textNews), "Failed: HTTP/1.1 500 Internal Server Error");
  peers.server().SetFault("/backend/mail.php", peers::PeerFault::Body(R"({"total":0})"));
  panel.MessagesLoad();
  EXPECT_EQ(Shown(panel.textMail), "Failed: Invalid list reply");
  peers.server().SetFault("/backend/contacts.php", peers::PeerFault::Body("oops"));
  panel.UserFriends();
  EXPECT_EQ(Shown(panel.textContacts), "Failed to load the list");
  peers.server().ClearFaults();
  // The same call that has just failed now succeeds, so a failure must leave nothing behind that
  // blocks the next load.
  panel.UserFriends();
  EXPECT_EQ(Shown(panel.textContacts), "List is empty");
}

TEST_F(SocialPanelTest, FriendsAreAddedAndRemovedByTheirTrimmedName) {
  Register("host");
  Register("pal");
  SignIn("host");
  SocialManager& panel = Panel();
  // A marker: if the add did not switch this label to "Loading...", Shown would return "before"
  // and the later check for "pal" would fail.
  panel.textContacts->text = "before";
  Type(panel.contactUsername, "   ");
  // Three blanks trim to an empty name, which has to be refused in the panel itself, so the
  // request count stays where it was.
  const std::size_t before = Posts("contacts.php");
  panel.UserFriendsAdd();
  EXPECT_EQ(panel.contactError->text, "Digit the username");
  EXPECT_EQ(Posts("contacts.php"), before);
  Type(panel.contactUsername, " pal ");
  panel.UserFriendsAdd();
  EXPECT_EQ(Shown(panel.textContacts), "pal");
  // Nothing is typed between the add and the remove, so a successful add must leave the name in
  // the field.
  panel.UserFriendsRemove();
  EXPECT_EQ(Shown(panel.textContacts), "List is empty");
  Type(panel.contactUsername, "ghost");
  panel.UserFriendsAdd();
  // Waits for the error label to fill, which works only if the successful calls cleared the
  // earlier "Digit the username"; otherwise the wait would end at once on the old text.
  ASSERT_TRUE(Await([&] { return !panel.contactError->text.empty(); }));
  EXPECT_EQ(panel.contactError->text, "No such user");
  EXPECT_EQ(panel.textContacts->text, "List is empty");
}

TEST_F(SocialPanelTest, MailGoesToEveryCommaSeparatedNameAndIsListed) {
  Register("me");
  SignIn("me");
  SocialManager& panel = Panel();
  Type(panel.mailRecipient, "me");
  // Subject and message are still empty here, so one filled field out of three is not enough to
  // send.
  panel.MessagesPost();
  EXPECT_EQ(panel.mailError->text, "Enter To, Subject and Message");
  Type(panel.mailRecipient, "me,, me");
  Type(panel.mailSubject, "Hi");
  Type(panel.mailMessage, "there");
  panel.MessagesPost();
  ASSERT_TRUE(Await([&] { return panel.mailError->text != "Loading..."; }));
  // The empty name and the one with a leading blank reach the backend as they were typed.
  EXPECT_EQ(panel.mailError->text, "Send failed: No such user");
  // The recipient is read by position as the fourth posted field, so a new field placed ahead of
  // it in the form breaks this check.
  const auto fields = peers.server().Requests("/backend/mail.php").back().fields;
  EXPECT_EQ(fields[3].second, "me,, me");
  // Just the recipient is typed again, so a refused send must keep the subject and the message;
  // the successful one then empties the subject.
  Type(panel.mailRecipient, "me");
  panel.MessagesPost();
  EXPECT_EQ(Shown(panel.mailError), "Message has been sent");
  EXPECT_EQ(panel.mailSubject->text(), "");
  panel.MessagesLoad();
  const std::string shown = Shown(panel.textMail);
  // The text between the square brackets is left out of the comparison: the first check ends at
  // the opening bracket and the second starts at the closing one.
  EXPECT_THAT(shown, ::testing::StartsWith("<color=#EB96F2>id:1</color> <color=#6DD67D>me</color> <color=#B1B5B2>["));
  EXPECT_THAT(shown, ::testing::EndsWith("]</color> <color=#83E8FC>Hi</color> there"));
}

TEST_F(SocialPanelTest, AchievementProgressMustBeAPositiveNumber) {
  Register("climber");
  SignIn("climber");
  peers.backend().achievements().AddAchievement(3, "Climb", "");
  SocialManager& panel = Panel();
  const std::size_t before = Posts("achievements.php");
  // Zero, a negative number and a word cover both ways to be refused: a number that is too small
  // and text that is no number. The achievement id is still empty, yet the message is about the
  // progress.
  for (const char* progress : {"0", "-4", "word"}) {
    Type(panel.achievementProgress, progress);
    panel.AchievementsPost();
    EXPECT_EQ(panel.achievementError->text, "Progress must be a number greater than 0") << progress;
  }
  EXPECT_EQ(Posts("achievements.php"), before);
  Type(panel.achievementId, "3");
  Type(panel.achievementProgress, "40");
  panel.AchievementsPost();
  EXPECT_EQ(Shown(panel.achievementError), "Progress registered");
  // No load is called for this list, so the successful post has to refresh it by itself.
  EXPECT_EQ(Shown(panel.textAchievements), "[3] Climb: 40% (completed 0 times)");
}

TEST_F(SocialPanelTest, CustomDataIsPostedAndListed) {
  Register("keeper");
  SignIn("keeper");
  SocialManager& panel = Panel();
  panel.CustomDataPost();
  EXPECT_EQ(panel.customError->text, "Enter the data key");
  Type(panel.customKey, "color");
  Type(panel.customValue, "blue");
  panel.CustomDataPost();
  // The list is read right after this wait without another one, so it must already be filled when
  // the status text appears.
  ASSERT_TRUE(Await([&] { return panel.customError->text == "Data was registered"; }));
  EXPECT_EQ(panel.textCustom->text, "color: blue");
  EXPECT_EQ(peers.backend().accounts().FindByName("keeper")->customData["color"], "blue");
}

// A panel taken down before its reply leaves the reply nothing to show.
TEST_F(SocialPanelTest, APanelGoneBeforeItsReplyIsLeftAlone) {
  Register("quick");
  SignIn("quick");
  SocialManager& panel = Panel();
  // A Ref turns empty when its object is destroyed, so it can be tested after the panel is gone,
  // where a plain reference could not.
  const engine::Ref<engine::RichTextLabel> news = panel.textNews;
  panel.NewsLoad();
  // No frame runs between the request and this call, so the reply has to arrive for a panel that
  // is already being removed.
  engine::Destroy(panel.sceneObject());
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(news);
}

TEST_F(SocialPanelTest, RegistrationFillsTheLoginFieldsWithoutLoggingIn) {
  Register("current");
  SignIn("current");
  SocialManager& panel = Panel();
  Type(panel.registerUsername, "fresh");
  Type(panel.registerPassword, "one");
  Type(panel.confirmPassword, "two");
  Type(panel.registerEmail, "fresh@example.org");
  panel.UserRegister();
  EXPECT_EQ(panel.registerError->text, "Your passwords do not match!");
  // Just the confirmation changes, so the refused attempt must have kept the name, the first
  // password and the address.
  Type(panel.confirmPassword, "one");
  panel.UserRegister();
  ASSERT_TRUE(Await([&] { return panel.registerError->text == "Account created!"; }));
  // Name and password move to the login fields while the register field ends up empty, so they
  // have to be copied before the form is cleared.
  EXPECT_EQ(panel.LoginUsername->text(), "fresh");
  EXPECT_EQ(panel.LoginPassword->text(), "one");
  EXPECT_EQ(panel.registerUsername->text(), "");
  EXPECT_EQ(Drennic::DrennicManager::localUser()->userName, "current");
  EXPECT_TRUE(peers.backend().accounts().FindByName("fresh"));
}

TEST_F(SocialPanelTest, LeaderboardRowsShowScoresAboveZero) {
  const std::int64_t ann = Register("ann");
  const std::int64_t bob = Register("bob");
  SignIn("ann");
  peers.backend().leaderboards().AddScore("7", *peers.backend().accounts().FindById(ann), 50);
  peers.backend().leaderboards().AddScore("7", *peers.backend().accounts().FindById(bob), 0);
  SocialManager& panel = Panel();
  panel.LeaderboardsScores();
  engine::Transform& rows = panel.LeaderboardEntryContainer->transform();
  ASSERT_TRUE(Await([&] { return rows.childCount() > 0; }));
  // The score of 50 makes a row and the score of 0 makes none. ASSERT stops the test here if the
  // count is wrong, before GetChild(0) is used.
  ASSERT_EQ(rows.childCount(), 1);
  // The row's parts are found by object name, so "User" and "score" must match the template letter
  // for letter.
  EXPECT_EQ(rows.GetChild(0).Find("User")->sceneObject().GetComponent<engine::RichTextLabel>()->text, "ann");
  EXPECT_EQ(rows.GetChild(0).Find("score")->sceneObject().GetComponent<engine::RichTextLabel>()->text, "50");
}

TEST_F(SocialPanelTest, AccountValuesLeaveCoinsAndTheBalanceAlone) {
  Register("player", {{"Coins", 777}, {"betAmountIndex", 0}, {"CurrentPlayRound", 4}, {"ShowBloodSpray", "FALSE"}});
  SignIn("player");
  // The login gate loads the profile (its balance from "Coins") first.
  ASSERT_TRUE(Await([&] { return profile->credits == 777; }));
  // Moves the balance away from the stored 777, so the checks below can tell which of the two
  // numbers was read or written.
  profile->SetCredits(4321);
  SocialManager& panel = Panel();
  auto& values = *panel.sceneObject().GetComponent<PersistantValues>();
  runtime.Step();  // Start loads the values, and saves them with the first aim sensitivity
  ASSERT_TRUE(Idle());
  EXPECT_EQ(values.PlayerAccountBalance, 4321);
  EXPECT_EQ(values.BetPerLine, 10);
  EXPECT_EQ(values.CurrentPlayRound, 4);
  // The account holds the text "FALSE", so reading must accept capitals; the save further down
  // writes it back as "false".
  EXPECT_FALSE(values.ShowBloodSpray);
  EXPECT_EQ(values.AimSensitivity, 3);
  EXPECT_EQ(engine::Preferences::GetInt("AimSens"), 3);

  values.CurrentPlayRound = 1;
  values.SaveAccountData();
  ASSERT_TRUE(Idle());
  const nlohmann::json stored = peers.backend().accounts().FindByName("player")->customData;
  EXPECT_EQ(stored["Coins"], 777);
  // The seeded account has no such key, so the save also writes values that were not loaded from
  // it.
  EXPECT_EQ(stored["LinesSelected"], 15);
  EXPECT_EQ(stored["CurrentPlayRound"], 1);
  EXPECT_EQ(stored["ShowBloodSpray"], "false");
  EXPECT_TRUE(stored["ShowAdOffers"].is_null());
  EXPECT_EQ(profile->credits, 4321);
  // The post reports the balance.
  ASSERT_TRUE(Await([&] {
    // The list may still be empty on early frames, so that is tested before back(). The balance is
    // expected as the last field of the newest post.
    const auto posts = peers.server().Requests("/backend/leaderboards.php");
    return !posts.empty() && posts.back().fields.back().second == "4321";
  }));
}

TEST_F(SocialPanelTest, TheGuestHasNoAccountValues) {
  // The stored 9 differs from the 1 expected below, so a load that wrongly took place for this
  // account would show.
  Register("Guest", {{"CurrentPlayRound", 9}});
  SignIn("Guest");
  SocialManager& panel = Panel();
  auto& values = *panel.sceneObject().GetComponent<PersistantValues>();
  // Counted after the login, so requests made while signing in are not held against the panel.
  const std::size_t before = Posts("users.php");
  runtime.Step();
  values.SaveAccountData();
  // A request that must not happen cannot be waited for, so ten frames are run to give a wrong one
  // time to reach the server.
  runtime.StepFrames(10);
  EXPECT_EQ(values.CurrentPlayRound, 1);
  EXPECT_EQ(Posts("users.php"), before);
  EXPECT_FALSE(peers.backend().accounts().FindByName("Guest")->customData.contains("LinesSelected"));
}

}  // namespace
