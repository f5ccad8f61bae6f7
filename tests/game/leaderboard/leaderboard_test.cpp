// The leaderboard rows that the login manager builds from the backend's board, over loopback HTTP.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/leaderboard/leaderboard_fields.h"
#include "game/managers/user_manager.h"
#include "game/menus/leaderboard_entry.h"
#include "game/menus/main_menu.h"
#include "tests/support/engine_test.h"
#include "tests/support/step_until.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend_script.h"

namespace game_test {
namespace {

using SolvaneGames::LeaderboardEntry;

// Scores are posted to this board and the login manager loads the same one, so both sides must use
// one id.
constexpr const char* kBoard = "7";

// Runs the login manager against a local backend. Seed fills the board, then a menu or panel asks
// for it, and the tests step frames until loaded shows that the rows are built. Replies arrive
// over HTTP, so a fixed number of frames would not do as a wait for success.
class LeaderboardTest : public test_support::PeersEngineTest {
 protected:
  LeaderboardTest() {
    Drennic::DrennicSettings settings;
    settings.urlRootProduction = peers.Url(peers::kBackendBase);
    // Stage and production share the local address, so it does not matter which one the manager
    // picks.
    settings.urlRootStage = settings.urlRootProduction;
    settings.pingIntervalSeconds = 0.0f;
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    login = &managers.AddComponent<UserManager>();
    // Disabled at once; the tests still load boards through it, so loading does not depend on the
    // component being enabled.
    login->SetEnabled(false);
    login->leaderboardId = kBoard;
    login->firstPlaceIcon = "gold";
    login->secondPlaceIcon = "silver";
    login->thirdPlaceIcon = "bronze";
    // Counts finished loads. An empty board or a reply with no container left to fill does not
    // raise this event, which the tests below rely on.
    login->eventLeaderboardLoaded.Add([this] { ++loaded; });
    engine::CreateObject("_DrennicManager").AddComponent<Drennic::DrennicManager>(settings);
    // EXPECT is used because ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(test_support::StepUntil(runtime, [] { return Drennic::DrennicManager::isInitialized(); }));
    rowTemplate = engine::CreateTemplate("LeaderboardRow", [](engine::SceneObject& root) {
      // The template stays inactive, so a child of the container counts as a row only after it has
      // been switched on; Rows filters by this.
      root.SetActive(false);
      root.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 30.0f};
      auto& entry = root.AddComponent<LeaderboardEntry>();
      entry.topMarker = engine::CreateObject("TopMarker", root.transform()).AddComponent<engine::Image>();
      // A sprite that none of the place icons uses, so a test can tell an untouched marker from a
      // replaced one.
      entry.topMarker->sprite = "ribbon";
      entry.rankField = engine::CreateObject("Rank", root.transform()).AddComponent<engine::RichTextLabel>();
      entry.nameField = engine::CreateObject("Name", root.transform()).AddComponent<engine::RichTextLabel>();
      entry.scoreField = engine::CreateObject("Score", root.transform()).AddComponent<engine::RichTextLabel>();
    });
  }

  // Each account posts its own score, as a player's game over does.
  void Seed(const std::vector<std::pair<std::string, int>>& scores) {
    for (const auto& [name, score] : scores) {
      // The account is put straight into the backend with the digest of the password that
      // Authenticate is given in plain text below.
      peers.backend().accounts().Create(name, peers::PasswordDigest("pass"), "", nlohmann::json::object());
      bool signedIn = false;
      Drennic::DrennicManager::platform()->Authenticate(name, "pass",
                                                        [&](bool, const std::string&) { signedIn = true; });
      // The sign-in has to be answered before the score is sent, because ReportScore names no
      // account and posts for the one signed in. The wait also lets the callback finish with the
      // local flag it holds by reference.
      ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return signedIn; }));
      bool posted = false;
      Drennic::DrennicManager::platform()->ReportScore(std::to_string(score), kBoard, [&](bool) { posted = true; });
      // Waiting here keeps the next account's sign-in from overtaking this score. It also means
      // that each seeded score has made one request to the board's address, which the request
      // counts below include.
      ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return posted; }));
    }
  }

  // A menu whose row container sits in a panel 700 units high.
  MainMenu& CreateMenu() {
    engine::SceneObject& root = engine::CreateObject("MainMenu");
    // Built inactive, so that the container, loading object and template are in place before the
    // menu is enabled.
    root.SetActive(false);
    auto& menu = root.AddComponent<MainMenu>();
    engine::SceneObject& panel = engine::CreateObject("LeaderboardPanel", root.transform());
    panel.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 700.0f};
    menu.leaderboardEntryContainer = engine::CreateObject("Rows", panel.transform());
    menu.leaderboardEntryContainer->AddComponent<engine::RectTransform>();
    menu.leaderboardLoadingQue = engine::CreateObject("Loading", panel.transform());
    menu.leaderboardEntryTemplate = rowTemplate;
    root.SetActive(true);
    return menu;
  }

  // Returns active rows in child order, which is the order of rank. The pointers belong to the
  // scene and are good only while the rows exist.
  static std::vector<LeaderboardEntry*> Rows(const engine::SceneObject& container) {
    std::vector<LeaderboardEntry*> rows;
    for (int i = 0; i < container.transform().childCount(); ++i) {
      engine::SceneObject& row = container.transform().GetChild(i).sceneObject();
      if (row.activeSelf()) rows.push_back(row.GetComponent<LeaderboardEntry>().get());
    }
    return rows;
  }

  // Waits for an exact total since the fixture was made, so a second load in the same test waits
  // for 2.
  bool LoadedTimes(int times) {
    return test_support::StepUntil(runtime, [&] { return loaded == times; });
  }

  UserManager* login = nullptr;
  engine::Ref<engine::SceneObject> rowTemplate;
  int loaded = 0;
};

TEST_F(LeaderboardTest, RowsShowTheTopOfTheBoardWithIconsForTheFirstThree) {
  // Five accounts post but four rows are expected: Eve's score of 0 gets no row.
  Seed({{"Ann", 12500}, {"Ben", 900}, {"Cid", 300}, {"Dee", 120}, {"Eve", 0}});
  MainMenu& menu = CreateMenu();
  menu.ShowLeaderboard(0);
  // Checked before any frame: the menu hands its loading object to the login manager during the
  // call, and the manager hides it once the rows are there.
  EXPECT_EQ(login->loadingText.get(), menu.leaderboardLoadingQue.get());
  ASSERT_TRUE(LoadedTimes(1));
  EXPECT_FALSE(menu.leaderboardLoadingQue->activeSelf());

  const std::vector<LeaderboardEntry*> rows = Rows(*menu.leaderboardEntryContainer);
  ASSERT_EQ(rows.size(), 4u);
  // The first three rows get an icon and a visible marker. The fourth has its marker switched off
  // and keeps the template's ribbon. Scores are grouped, so 12500 reads 12,500.
  const struct {
    const char* rank;
    const char* name;
    const char* score;
    bool marked;
    const char* icon;
  } expected[] = {{"1", "Ann", "12,500", true, "gold"},
                  {"2", "Ben", "900", true, "silver"},
                  {"3", "Cid", "300", true, "bronze"},
                  {"4", "Dee", "120", false, "ribbon"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->rankField->text, expected[i].rank);
    EXPECT_EQ(rows[i]->nameField->text, expected[i].name);
    EXPECT_EQ(rows[i]->scoreField->text, expected[i].score);
    EXPECT_EQ(rows[i]->topMarker->enabled(), expected[i].marked);
    EXPECT_EQ(rows[i]->topMarker->sprite, expected[i].icon);
    // A seventh of the panel's height, the width kept.
    EXPECT_EQ(rows[i]->GetComponent<engine::RectTransform>()->rect().height, 100.0f);
    EXPECT_EQ(rows[i]->GetComponent<engine::RectTransform>()->rect().width, 400.0f);
  }
}

TEST_F(LeaderboardTest, MorePlacesToHighlightKeepTheirMarkerImageAndWhitenTheRank) {
  Seed({{"Ann", 40}, {"Ben", 30}, {"Cid", 20}, {"Dee", 10}});
  // Set before the load, since rows are styled while they are built. The fourth place is now
  // highlighted, but there are only three place icons, so its marker shows the template's ribbon.
  login->topScoresToHighlight = 4;
  MainMenu& menu = CreateMenu();
  menu.ShowLeaderboard(0);
  ASSERT_TRUE(LoadedTimes(1));
  const std::vector<LeaderboardEntry*> rows = Rows(*menu.leaderboardEntryContainer);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[3]->topMarker->enabled());
  EXPECT_EQ(rows[3]->topMarker->sprite, "ribbon");
  EXPECT_EQ(rows[3]->rankField->color, engine::Color::White());
}

TEST_F(LeaderboardTest, AReplyAfterTheMenuIsGoneBuildsNothing) {
  Seed({{"Ann", 500}});
  MainMenu& menu = CreateMenu();
  menu.ShowLeaderboard(0);
  // Destroyed straight after the request, before a frame could bring the reply, so the manager is
  // left holding a container that goes away.
  engine::Destroy(menu.sceneObject());
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] {
    // Two requests are Ann's posted score and this load. The container reference turning empty
    // shows that the destruction has taken effect.
    return peers.server().Requests("/backend/leaderboards.php").size() == 2 && !login->leaderboardEntryContainer;
  }));
  // No event marks a reply that is dropped, so some extra frames give it time to arrive before the
  // absence of rows is checked.
  runtime.StepFrames(30);
  EXPECT_EQ(loaded, 0);
  // The template carries a LeaderboardEntry too, but it is not part of this count.
  EXPECT_EQ(engine::FindObjectsOfType<LeaderboardEntry>().size(), 0u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(LeaderboardTest, AnEmptyBoardShowsNothingAndKeepsTheLoadingText) {
  MainMenu& menu = CreateMenu();
  // Switched on first, so that finding it active at the end means nobody hid it.
  menu.leaderboardLoadingQue->SetActive(true);
  menu.ShowLeaderboard(0);
  // Nothing was seeded, so the single request is the load itself. The count shows that it reached
  // the server, not that the reply was handled; the frames below allow for that.
  ASSERT_TRUE(test_support::StepUntil(
      runtime, [&] { return peers.server().Requests("/backend/leaderboards.php").size() == 1; }));
  runtime.StepFrames(30);
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(menu.leaderboardLoadingQue->activeSelf());
  EXPECT_TRUE(Rows(*menu.leaderboardEntryContainer).empty());
}

TEST_F(LeaderboardTest, TheDelayRunsOnRealTimeWhileTheGameIsPaused) {
  Seed({{"Ann", 500}});
  MainMenu& menu = CreateMenu();
  // With a scale of 0, game time stands still, and a delay measured in it would never end.
  engine::Time::SetTimeScale(0.0f);
  // Taken after seeding, because Ann's posted score already counts as a request to this address.
  const std::size_t before = peers.server().Requests("/backend/leaderboards.php").size();
  menu.ShowLeaderboard(1);
  // 0.9 s is just short of the 1 s delay, so no new request may have gone out yet.
  runtime.AdvanceSeconds(0.9);
  EXPECT_EQ(peers.server().Requests("/backend/leaderboards.php").size(), before);
  ASSERT_TRUE(LoadedTimes(1));
  EXPECT_EQ(Rows(*menu.leaderboardEntryContainer).size(), 1u);
}

TEST_F(LeaderboardTest, ThePanelHandsItsRowsOverAndClearsThemEachTimeItIsEnabled) {
  Seed({{"Ann", 500}, {"Ben", 400}});
  engine::SceneObject& panel = engine::CreateObject("Leaderboard");
  // Inactive while it is filled in, because enabling the panel hands its fields to the login
  // manager and starts a load.
  panel.SetActive(false);
  panel.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 700.0f};
  auto& fields = panel.AddComponent<LeaderboardFields>();
  fields.leaderboardEntryContainer = engine::CreateObject("Rows", panel.transform());
  fields.leaderboardEntryStamp = rowTemplate;
  fields.loadingText = engine::CreateObject("Loading", panel.transform());
  // Differs from the fixture's gold, so the checks can tell that the panel's icon replaced the
  // manager's own.
  fields.firstPlaceIcon = "cup";
  fields.loadLeadersOnEnable = true;
  panel.SetActive(true);
  EXPECT_EQ(login->leaderboardFields.get(), &fields);
  EXPECT_EQ(login->firstPlaceIcon, "cup");
  ASSERT_TRUE(LoadedTimes(1));
  EXPECT_EQ(Rows(*fields.leaderboardEntryContainer)[0]->topMarker->sprite, "cup");

  // A second load without a clear adds a second set of rows.
  auto& button = engine::CreateObject("Refresh").AddComponent<LeaderboardButton>();
  // Without a delay the click leads to a load straight away. The button is given no panel; the
  // rows land in the container handed over earlier.
  button.loadDelay = 0.0f;
  button.OnButtonClick();
  ASSERT_TRUE(LoadedTimes(2));
  // Two players loaded twice make four rows, since only enabling the panel clears the container.
  EXPECT_EQ(Rows(*fields.leaderboardEntryContainer).size(), 4u);

  // With loading off, enabling again clears the rows and adds none, so an empty container can be
  // told from a refilled one. The step lets the clear take effect before counting.
  fields.loadLeadersOnEnable = false;
  panel.SetActive(false);
  panel.SetActive(true);
  runtime.Step();
  EXPECT_TRUE(Rows(*fields.leaderboardEntryContainer).empty());
}

}  // namespace
}  // namespace game_test
