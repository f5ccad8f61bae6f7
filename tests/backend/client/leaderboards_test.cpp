/*
 * Drives the client's score, leaderboard and achievement calls against a peer backend and checks
 * both ends: the form fields a request carried and the objects its callback handed over. A test
 * signs players in or posts scores, starts an asynchronous call and waits with Await until the
 * callback has filled an optional, where an empty optional means that no answer has come yet.
 * Replies that need an unusual body are set as faults on the peer's server. The signed-in player
 * is state shared through DrennicManager, so the latest sign-in decides who posts and whose entry
 * is the local one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/social/drennic_platform.h"
#include "engine/core/scene_manager.h"
#include "tests/backend/client/backend_test.h"

namespace Drennic {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// A scene's leaderboard screen: what the platform's show operation opens.
class LeaderboardScreen : public engine::Behaviour {
  ENGINE_COMPONENT(LeaderboardScreen)

 public:
  int shown = 0;

 private:
  // The table ties the text "Open" to the private method, so a message sent by name can reach it.
  // The text must stay equal to the leaderboardUIFunction that the show test sets.
  static void RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("Open", &LeaderboardScreen::Open); }
  void Open() { ++shown; }
};

class LeaderboardsTest : public BackendTest {
 protected:
  // The manager has to run before any test body, because platform() dereferences what
  // DrennicManager holds.
  LeaderboardsTest() { StartManager(); }

  DrennicPlatform& platform() { return *DrennicManager::platform(); }

  // Turns the asynchronous post into a plain result: it waits for the callback and returns its
  // flag. If no answer comes, the expectation fails and the result is false, so a caller that
  // expects false still sees the test fail.
  bool Report(const std::string& score, const std::string& board, const std::string& username = "") {
    std::optional<bool> reported;
    platform().ReportScore(score, board, username, [&](bool success) { reported = success; });
    EXPECT_TRUE(Await([&] { return reported.has_value(); }));
    return reported.value_or(false);
  }
  // Signs the named player in and posts the scores under the board.
  void Post(const std::string& player, std::initializer_list<int> scores) {
    // The player stays signed in afterwards, so with several Post calls in a row the last player
    // named is the local user. Each score is awaited before the next is sent.
    SignIn(player, "pw");
    for (int score : scores) EXPECT_TRUE(Report(std::to_string(score), "slots"));
  }
  bool Load(Leaderboard& board) {
    std::optional<bool> loaded;
    board.LoadScores([&](bool success) { loaded = success; });
    // Loading must already be true when LoadScores returns and false once the callback has run. A
    // load that finished inside the call would fail the first check.
    EXPECT_TRUE(board.loading());
    EXPECT_TRUE(Await([&] { return loaded.has_value(); }));
    EXPECT_FALSE(board.loading());
    return loaded.value_or(false);
  }
};

TEST_F(LeaderboardsTest, AScorePostCarriesTheNameTheBoardAndTheWholeNumber) {
  const std::shared_ptr<User> user = SignIn("shooter", "pw");
  EXPECT_TRUE(Report("1500", "slots", "Lucky"));
  // ElementsAre compares order as well as content: the session pair comes first, then the action,
  // then the operation's own fields.
  EXPECT_THAT(LastFields("leaderboards.php"),
              ElementsAre(Pair("UID", user->IdText()), Pair("UGUID", user->sessionToken), Pair("action", "score"),
                          Pair("Username", "Lucky"), Pair("IdLeaderboard", "slots"), Pair("Score", "1500")));
  std::optional<bool> reported;
  // The overload for whole numbers takes no name. The form then leaves Username out instead of
  // sending it empty, which the list of field names below shows.
  platform().ReportScore(std::int64_t{42}, "slots", [&](bool success) { reported = success; });
  ASSERT_TRUE(Await([&] { return reported.has_value(); }));
  EXPECT_THAT(LastFieldNames("leaderboards.php"), ElementsAre("UID", "UGUID", "action", "IdLeaderboard", "Score"));
}

TEST_F(LeaderboardsTest, AScoreTextThatIsNotA32BitIntegerSendsNothing) {
  SignIn("shooter", "pw");
  // 4294967296 is 2 to the power of 32, a whole number but too large for 32 bits. The others are a
  // fraction, a word and an empty text.
  for (const std::string text : {"12.5", "abc", "", "4294967296"}) {
    std::optional<bool> reported;
    platform().ReportScore(text, "slots", [&](bool success) { reported = success; });
    // There is no wait here, so the callback must have run inside ReportScore. An empty optional
    // does not equal false, which means a callback that never ran fails this check too.
    EXPECT_EQ(reported, false) << text;
  }
  EXPECT_TRUE(Requests("leaderboards.php").empty());
}

// Without a session the post still answers through its callback, with false, so Report returns
// instead of running into its own wait expectation.
TEST_F(LeaderboardsTest, AScoreOfNobodySignedInFails) { EXPECT_FALSE(Report("10", "slots")); }

TEST_F(LeaderboardsTest, LoadScoresRanksThePageAndTheLocalEntry) {
  Post("ann", {300});
  Post("bob", {500, 100});
  Post("cy", {400});
  auto shared = std::make_shared<Leaderboard>();
  shared->SetId("slots");
  // Page 1 with two entries a page. With one entry per player the ranking is bob 500, cy 400, ann
  // 300; bob's 100 drops out and ann falls to the second page.
  shared->SetRange({1, 2});
  shared->highestScorePerPlayer = true;
  EXPECT_TRUE(Load(*shared));
  // Three ranked players at two a page fill two pages; the four posted scores and the three
  // players would both give another number.
  EXPECT_EQ(shared->maxRange(), 2u);
  ASSERT_EQ(shared->drennicScores().size(), 2u);
  EXPECT_EQ(shared->drennicScores()[0]->rank(), 1);
  EXPECT_EQ(shared->drennicScores()[0]->value(), 500);
  EXPECT_EQ(shared->drennicScores()[0]->user()->userName, "bob");
  EXPECT_EQ(shared->drennicScores()[1]->user()->userName, "cy");
  EXPECT_EQ(shared->drennicScores()[1]->leaderboardID(), "slots");
  // The local user is cy, whose Post came last, so the local entry is rank 2 with 400.
  ASSERT_NE(shared->localUserScore(), nullptr);
  EXPECT_EQ(shared->localUserScore()->rank(), 2);
  EXPECT_EQ(shared->localUserScore()->value(), 400);
  EXPECT_EQ(shared->localUserScore()->userID(), DrennicManager::localUser()->IdText());
  // No time scope was set on this board, so Interval shows its default, the same "2" that the
  // cases further down expect for Week. GroupPlayer is the trace of highestScorePerPlayer in the
  // form.
  EXPECT_THAT(LastFields("leaderboards.php"),
              ElementsAre(Pair("UID", DrennicManager::localUser()->IdText()),
                          Pair("UGUID", DrennicManager::localUser()->sessionToken), Pair("action", "highscore"),
                          Pair("IdLeaderboard", "slots"), Pair("Interval", "2"), Pair("Page", "1"), Pair("Limit", "2"),
                          Pair("GroupPlayer", "1")));
}

// One row of the interval table: the two scopes set on a board and the text expected in the form's
// Interval field.
struct IntervalCase {
  engine::TimeScope scope;
  eLeaderboardTimeScope custom;
  std::string interval;
};

class LeaderboardIntervalTest : public LeaderboardsTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(LeaderboardIntervalTest, TheIntervalFollowsTheScopes) {
  auto board = std::make_shared<Leaderboard>();
  board->SetId("slots");
  board->SetTimeScope(GetParam().scope);
  board->customTimeScope = GetParam().custom;
  // The result of the load is ignored because the form alone matters. Nobody is signed in, so the
  // form starts with action and IdLeaderboard and Interval sits at index 2; a session would move
  // it to index 4.
  Load(*board);
  EXPECT_THAT(LastFields("leaderboards.php")[2], Pair("Interval", GetParam().interval));
}

// With None as the custom scope the engine's scope decides. A custom Month wins over it: Today
// alone gives "3", Today with Month gives "1", and AllTime with Month gives "1" as well.
INSTANTIATE_TEST_SUITE_P(Scopes, LeaderboardIntervalTest,
                         ::testing::Values(IntervalCase{engine::TimeScope::AllTime, eLeaderboardTimeScope::None, "0"},
                                           IntervalCase{engine::TimeScope::Week, eLeaderboardTimeScope::None, "2"},
                                           IntervalCase{engine::TimeScope::Today, eLeaderboardTimeScope::None, "3"},
                                           IntervalCase{engine::TimeScope::Today, eLeaderboardTimeScope::Month, "1"},
                                           IntervalCase{engine::TimeScope::AllTime, eLeaderboardTimeScope::Month,
                                                        "1"}));

TEST_F(LeaderboardsTest, ARangeCountOf0SendsNoLimitAndTheFiltersGoLast) {
  auto board = std::make_shared<Leaderboard>();
  board->SetId("slots");
  // The second number is the count. Zero drops the Limit field from the form while Page is still
  // sent.
  board->SetRange({3, 0});
  board->sumScoresPerPlayer = true;
  // The ids are joined with a comma into one field, "4,9", which must stay the last one even
  // though SumPlayer is set too.
  board->SetUserFilter({"4", "9"});
  Load(*board);
  EXPECT_THAT(LastFieldNames("leaderboards.php"),
              ElementsAre("action", "IdLeaderboard", "Interval", "Page", "SumPlayer", "IdUsers"));
  EXPECT_THAT(LastFields("leaderboards.php").back(), Pair("IdUsers", "4,9"));
}

TEST_F(LeaderboardsTest, ARepliesWithoutLocalScoreOrReadableCountsReplaceTheOldPage) {
  Post("ann", {300});
  auto board = std::make_shared<Leaderboard>();
  board->SetId("slots");
  ASSERT_TRUE(Load(*board));
  // The first load has to yield a local entry, otherwise the null after the second load would not
  // show that the old one was cleared.
  ASSERT_NE(board->localUserScore(), nullptr);

  // The total arrives as the text "1" and the load still succeeds, so a number in quotes counts as
  // readable. The empty results array then has to empty the page.
  peers.server().SetFault("/backend/leaderboards.php",
                          peers::PeerFault::Body(R"({"total":"1","pages":1,"results":[]})"));
  EXPECT_TRUE(Load(*board));
  EXPECT_EQ(board->localUserScore(), nullptr);
  EXPECT_TRUE(board->scores().empty());

  // Four ways to lack a readable count: total is a word, total is absent, pages is a word, and the
  // reply is an array instead of an object. Each must fail the load and leave maxRange at 0.
  for (const std::string body :
       {R"({"total":"many","pages":1})", R"({"pages":1})", R"({"total":1,"pages":"x"})", "[]"}) {
    peers.server().SetFault("/backend/leaderboards.php", peers::PeerFault::Body(body));
    EXPECT_FALSE(Load(*board)) << body;
    EXPECT_EQ(board->maxRange(), 0u);
  }
}

TEST_F(LeaderboardsTest, TheAdaptersLoadGivesTheFirstPageOfAllTime) {
  Post("ann", {300, 700});
  std::optional<std::vector<std::shared_ptr<engine::IScore>>> scores;
  platform().LoadScores("slots", [&](std::vector<std::shared_ptr<engine::IScore>> page) { scores = std::move(page); });
  ASSERT_TRUE(Await([&] { return scores.has_value(); }));
  // Both entries belong to ann, so this load does not group by player, and the higher score comes
  // first although it was posted second.
  ASSERT_EQ(scores->size(), 2u);
  EXPECT_EQ((*scores)[0]->value(), 700);
  // The adapter sends its own defaults: interval 0, which the cases above pair with AllTime, page
  // 1 and ten entries.
  EXPECT_THAT(LastFields("leaderboards.php"),
              testing::IsSupersetOf({Pair("Interval", "0"), Pair("Page", "1"), Pair("Limit", "10")}));
}

TEST_F(LeaderboardsTest, TheScoreOfOneUserComesWithItsPage) {
  Post("ann", {300});
  const std::shared_ptr<User> bob = SignIn("bob", "pw");
  Report("900", "slots");
  std::optional<std::int32_t> page;
  std::shared_ptr<Score> score;
  platform().LoadScoresByUser("slots", DrennicManager::localUser(), eLeaderboardInterval::Total, 1,
                              [&](const std::shared_ptr<Score>& found, std::int32_t at, const std::string&) {
                                score = found;
                                page = at;
                              });
  ASSERT_TRUE(Await([&] { return page.has_value(); }));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->rank(), 1);
  EXPECT_EQ(score->value(), 900);
  // This compares pointers, not ids: the score must refer to the very object that SignIn returned.
  EXPECT_EQ(score->user(), bob);
  EXPECT_EQ(*page, 1);

  auto nobody = std::make_shared<User>();
  // An id under which no score was posted, to reach the answer for a user without an entry.
  nobody->id = 12345;
  // Without the reset, Await would see the page of the first call and return before the second
  // answer. The score still holds bob's entry, so the null below can only come from the new
  // callback.
  page.reset();
  platform().LoadScoresByUser("slots", nobody, eLeaderboardInterval::Total, 1,
                              [&](const std::shared_ptr<Score>& found, std::int32_t at, const std::string&) {
                                score = found;
                                page = at;
                              });
  ASSERT_TRUE(Await([&] { return page.has_value(); }));
  EXPECT_EQ(score, nullptr);
  // The page is reported as 1 even when no entry was found, so callers must test the score and not
  // the page.
  EXPECT_EQ(*page, 1);
}

TEST_F(LeaderboardsTest, ALeaderboardLoadsItsTitle) {
  peers.backend().leaderboards().AddLeaderboard("weekly", "Weekly winners", "Best of the week");
  std::optional<std::string> error;
  std::shared_ptr<Leaderboard> board;
  Leaderboard::Load("weekly", [&](const std::shared_ptr<Leaderboard>& loaded, const std::string& text) {
    board = loaded;
    error = text;
  });
  // The error text doubles as the sign of arrival, because the callback passes a text on success
  // too.
  ASSERT_TRUE(Await([&] { return error.has_value(); }));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->title(), "Weekly winners");
  EXPECT_EQ(board->description(), "Best of the week");
  // A loaded board starts with a count of 0, which by the range test above means that its next
  // score load sends no Limit.
  EXPECT_EQ(board->range().count, 0);
  EXPECT_EQ(board->timeScope(), engine::TimeScope::Today);

  error.reset();
  Leaderboard::Load("missing", [&](const std::shared_ptr<Leaderboard>& loaded, const std::string& text) {
    board = loaded;
    error = text;
  });
  ASSERT_TRUE(Await([&] { return error.has_value(); }));
  // The callback must have overwritten the pointer, since the first load left a board in it.
  EXPECT_EQ(board, nullptr);
  EXPECT_EQ(*error, "No such leaderboard");
}

TEST_F(LeaderboardsTest, AchievementsComeBackWithTheAccountsProgress) {
  // Added with the higher id first, so that finding "1" at the front of the list below shows an
  // order by id and not by insertion.
  peers.backend().achievements().AddAchievement(2, "High roller", "Bet big");
  peers.backend().achievements().AddAchievement(1, "First spin", "Spin once");
  SignIn("achiever", "pw");
  std::optional<bool> reported;
  platform().ReportProgress("2", 0.5, [&](bool success) { reported = success; });
  ASSERT_TRUE(Await([&] { return reported.has_value(); }));
  EXPECT_TRUE(*reported);
  // The client's fraction travels as a percentage: 0.5 is sent as "50", and the load further down
  // turns it back into 0.5.
  EXPECT_THAT(LastFields("achievements.php"),
              testing::IsSupersetOf({Pair("IdAchievement", "2"), Pair("Progress", "50")}));

  std::optional<std::vector<std::shared_ptr<engine::IAchievement>>> list;
  platform().LoadAchievements(
      [&](std::vector<std::shared_ptr<engine::IAchievement>> loaded) { list = std::move(loaded); });
  ASSERT_TRUE(Await([&] { return list.has_value(); }));
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->id(), "1");
  EXPECT_EQ((*list)[1]->percentCompleted(), 0.5);
  EXPECT_THAT(LastFieldNames("achievements.php"), ElementsAre("UID", "UGUID", "action"));
}

TEST_F(LeaderboardsTest, OneAchievementRemainsPerIdTheOneWithTheLowestProgress) {
  // Four entries come in and two remain. Id 7 appears with 50 and with 10, and the lower one is
  // kept; the progress "x" of id 3 reads as 0; the bare text "junk" is skipped. Id 3 ends up in
  // front although it arrived after 7.
  peers.server().SetFault("/backend/achievements.php",
                          peers::PeerFault::Body(R"({"results":[{"Id":"7","Progress":"50"},{"Id":"7","Progress":10},)"
                                                 R"({"Id":"3","Progress":"x","Title":"T"},"junk"]})"));
  std::optional<std::vector<std::shared_ptr<Achievement>>> list;
  platform().LoadAchievements<Achievement>(
      [&](std::vector<std::shared_ptr<Achievement>> loaded) { list = std::move(loaded); });
  ASSERT_TRUE(Await([&] { return list.has_value(); }));
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->id(), "3");
  EXPECT_EQ((*list)[0]->progress(), 0);
  EXPECT_EQ((*list)[1]->id(), "7");
  EXPECT_EQ((*list)[1]->progress(), 10);
}

TEST_F(LeaderboardsTest, AnAchievementLoadNeedsACallback) {
  // The exception leaves the call itself, so a missing callback is reported to the caller at once
  // and not after a reply.
  EXPECT_THROW(platform().LoadAchievements(nullptr), std::invalid_argument);
}

TEST_F(LeaderboardsTest, ShowingTheLeaderboardActivatesItsObjectAndSendsTheFunction) {
  platform().ShowLeaderboardUI();  // no object set: nothing happens
  engine::SceneObject& ui = engine::SceneManager::GetActiveScene().CreateObject("LeaderboardUI");
  const LeaderboardScreen& screen = ui.AddComponent<LeaderboardScreen>();
  // The object is made inactive so that the check on activeSelf shows that the call activated it.
  ui.SetActive(false);
  DrennicManager::instance()->leaderboardUIObject = ui;
  DrennicManager::instance()->settings.leaderboardUIFunction = "Open";
  platform().ShowLeaderboardUI();
  EXPECT_TRUE(ui.activeSelf());
  // Exactly one message arrived: the call made before the object was set added nothing, and the
  // second did not send twice.
  EXPECT_EQ(screen.shown, 1);
}

}  // namespace
}  // namespace Drennic
