// The rewards leaderboard screen against the loopback backend board and rewards service.
#include "game/rewards/rewards_leaderboard.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/leaderboard_entry.h"
#include "tests/game/rewards/rewards_fixture.h"
#include "tests/support/step_until.h"
#include "tools/peers/server/backend/leaderboards_script.h"

namespace game_test {
namespace {

using SolvaneGames::LeaderboardEntry;

// Seed files the scores under this number, and the first test has the rewards service hand the
// same number to the client.
constexpr std::int32_t kBoard = 9;
const engine::Color kTransparent(0.0f, 0.0f, 0.0f, 0.0f);

class RewardsLeaderboardTest : public RewardsTest {
 protected:
  RewardsLeaderboardTest() {
    rowTemplate = engine::CreateTemplate("Row", [](engine::SceneObject& root) {
      // Copies start out inactive as well, so a row counts as shown only once the screen has
      // switched it on. Rows relies on this to tell the screen's rows from the one placed
      // beforehand.
      root.SetActive(false);
      root.AddComponent<engine::RectTransform>();
      auto& entry = root.AddComponent<LeaderboardEntry>();
      entry.topMarker = engine::CreateObject("TopMarker", root.transform()).AddComponent<engine::Image>();
      entry.rankField = engine::CreateObject("Rank", root.transform()).AddComponent<engine::RichTextLabel>();
      entry.nameField = engine::CreateObject("Name", root.transform()).AddComponent<engine::RichTextLabel>();
      entry.scoreField = engine::CreateObject("Score", root.transform()).AddComponent<engine::RichTextLabel>();
    });
  }

  // Each player's score on the board; a score of 0 stays on the board but shows no row.
  void Seed(const std::vector<std::int64_t>& scores) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
      // Names follow the order of the scores, from Player1 on, so a test can tell from a name
      // which score a row belongs to.
      const std::string name = "Player" + std::to_string(i + 1);
      CreateAccount(name);
      peers.backend().leaderboards().AddScore(std::to_string(kBoard), *peers.backend().accounts().FindByName(name),
                                              scores[i]);
    }
  }

  // The screen, inactive until `Open`; its container holds an inactive row that must stay.
  RewardsLeaderboard& CreateScreen() {
    // Each call replaces the object that OpenAndAwait switches on, so a test opens one screen
    // before it makes the next.
    screenObject = &engine::CreateObject("RewardsLeaderboard");
    screenObject->SetActive(false);
    auto& screen = screenObject->AddComponent<RewardsLeaderboard>();
    screen.boardCanvas = engine::CreateObject("Board", screenObject->transform()).AddComponent<engine::Canvas>();
    screen.loadingCue = engine::CreateObject("Loading", screenObject->transform());
    screen.leaderboardEntryContainer = engine::CreateObject("Rows", screenObject->transform());
    engine::Instantiate(rowTemplate, screen.leaderboardEntryContainer->transform());
    screen.leaderboardEntryStamp = rowTemplate;
    screen.firstPlaceIcon = "gold";
    screen.secondPlaceIcon = "silver";
    screen.thirdPlaceIcon = "bronze";
    screen.winnerMaterial = "WinnerGlow";
    // Every screen of a test adds to this one counter. It has to be back at 0 before another
    // screen is awaited, or OpenAndAwait would be satisfied by the earlier load.
    screen.onLeaderboardLoaded.AddListener([this] { ++loaded; });
    return screen;
  }

  void OpenAndAwait() {
    screenObject->SetActive(true);
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return loaded > 0; }));
  }

  std::vector<engine::Ref<LeaderboardEntry>> Rows(const RewardsLeaderboard& screen) const {
    std::vector<engine::Ref<LeaderboardEntry>> rows;
    const engine::Transform& container = screen.leaderboardEntryContainer->transform();
    for (int i = 0; i < container.childCount(); ++i) {
      engine::SceneObject& row = container.GetChild(i).sceneObject();
      // Looks at the row's own switch and keeps the order of the children, which is the order of
      // the places.
      if (row.activeSelf()) rows.push_back(row.GetComponent<LeaderboardEntry>());
    }
    return rows;
  }

  engine::Ref<engine::SceneObject> rowTemplate;
  engine::SceneObject* screenObject = nullptr;
  int loaded = 0;
};

TEST_F(RewardsLeaderboardTest, RowsShowPlacesWithTheirIconsColoursAndMaterial) {
  // Sixteen scores: 500, 0 and the fourteen from 300 down to 170. Without the 0 that leaves 15
  // rows, more than the ten that carry a marker.
  std::vector<std::int64_t> scores{500, 0};
  for (std::int64_t score = 300; score > 160; score -= 10) scores.push_back(score);
  Seed(scores);
  peers.rewards().SetLeaderboardId(kBoard);
  CreateClient();
  // The client learns the board's number from the service, so the screen may open only after it
  // has arrived; the screen loads the board the client names.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return client->leaderboardId == kBoard; }));
  RewardsLeaderboard& screen = CreateScreen();
  OpenAndAwait();

  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(screen.boardCanvas->enabled());
  EXPECT_FALSE(screen.loadingCue->activeSelf());
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "Loading scores for Rewards Leaderboard 9..."));
  const std::vector<engine::Ref<LeaderboardEntry>> rows = Rows(screen);
  ASSERT_EQ(rows.size(), 15u) << "the score of 0 gets no row";
  ASSERT_EQ(screen.leaderboardEntryContainer->transform().childCount(), 16) << "the inactive row stays";
  const std::string icons[] = {"gold", "silver", "bronze"};
  const engine::Color placeColors[] = {screen.firstPlaceColor, screen.secondPlaceColor, screen.thirdPlaceColor};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const LeaderboardEntry& row = *rows[i];
    // The second row (i = 1) gives 310 - 10 = 300 and the last (i = 14) gives 310 - 140 = 170.
    EXPECT_EQ(row.scoreField->text, i == 0 ? "500" : std::to_string(310 - 10 * static_cast<int>(i)));
    EXPECT_FALSE(row.rankField->text.empty());
    // Ten places carry a marker; from the eleventh row on it is off and no colours are checked.
    EXPECT_EQ(row.topMarker->enabled(), i < 10);
    if (i < 3) {
      EXPECT_EQ(row.topMarker->sprite, icons[i]);
      EXPECT_EQ(row.topMarker->color, engine::Color::White());
      // The rank keeps its text under the icon and is hidden by its colour alone, which is why the
      // text is expected to be there in every row.
      EXPECT_EQ(row.rankField->color, kTransparent);
      EXPECT_EQ(row.nameField->color, placeColors[i]);
      EXPECT_EQ(row.scoreField->color, placeColors[i]);
      EXPECT_EQ(row.nameField->fontMaterial, "WinnerGlow");
      EXPECT_EQ(row.scoreField->fontMaterial, "WinnerGlow");
    } else if (i < 10) {
      EXPECT_EQ(row.topMarker->color, screen.nthPlaceColor);
      EXPECT_EQ(row.rankField->color, engine::Color::White());
      EXPECT_EQ(row.nameField->color, screen.nthPlaceColor);
      EXPECT_EQ(row.scoreField->color, screen.nthPlaceColor);
      EXPECT_EQ(row.nameField->fontMaterial, "");
    }
  }
  EXPECT_EQ(rows[0]->nameField->text, "Player1");
  // Player2 holds the score of 0, so the row after Player1 belongs to Player3.
  EXPECT_EQ(rows[1]->nameField->text, "Player3") << "the place after 500 goes to 300";
}

TEST_F(RewardsLeaderboardTest, AnEmptyOrFailedReplyShowsAnEmptyBoard) {
  // The empty board comes first, before the server is told to answer with an error. Both must end
  // alike: the load event fires once, the loading cue goes and no row is left.
  for (const bool failed : {false, true}) {
    SCOPED_TRACE(failed ? "failed" : "empty");
    if (failed) peers.server().SetFault(std::string(peers::LeaderboardsScript::kPath), peers::PeerFault::Status(500));
    loaded = 0;
    RewardsLeaderboard& screen = CreateScreen();
    OpenAndAwait();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(screen.boardCanvas->enabled());
    EXPECT_FALSE(screen.loadingCue->activeSelf());
    EXPECT_TRUE(Rows(screen).empty());
    EXPECT_TRUE(screen.leaderboardEntries.empty());
  }
}

TEST_F(RewardsLeaderboardTest, OnePointsPollerRunsAcrossADisableAndAnEnable) {
  CreateScreen();
  OpenAndAwait();
  AwaitRequests();
  EXPECT_TRUE(PointsRequests().empty()) << "no client, no poller";
  // The first screen goes before a client exists, so the requests counted below come from the
  // second screen alone.
  engine::Destroy(*screenObject);

  CreateClient();
  client->trackplayerrewards = 1;
  // Lets the client's own first requests finish before the screen opens.
  AwaitRequests();
  RewardsLeaderboard& screen = CreateScreen();
  OpenAndAwait();
  // Off and on again within one frame, which is where a second poller could be left running beside
  // the first.
  screen.SetEnabled(false);
  screen.SetEnabled(true);
  AwaitRequests();
  ASSERT_EQ(PointsRequests().size(), 2u) << "one fetch at each enable";

  // In 25 s a 10 s poller asks twice, which makes 2 + 2 = 4 requests. Two pollers side by side
  // would make 6.
  PlayFor(25.0);
  AwaitRequests();
  EXPECT_EQ(PointsRequests().size(), 4u) << "every 10 s, by one poller";
}

TEST_F(RewardsLeaderboardTest, ThePollerEndsWithTheClient) {
  CreateClient();
  client->trackplayerrewards = 1;
  RewardsLeaderboard& screen = CreateScreen();
  OpenAndAwait();
  AwaitRequests();
  // The requests so far are the mark to compare with: 25 s would bring two more if the poller went
  // on.
  const std::size_t asked = PointsRequests().size();
  // This takes the whole managers object with it, so `client`, `playerManager` and `profile` must
  // not be used after this line.
  engine::Destroy(client->sceneObject());
  PlayFor(25.0);
  AwaitRequests();
  EXPECT_EQ(PointsRequests().size(), asked);
  EXPECT_TRUE(screen.enabled());
}

}  // namespace
}  // namespace game_test
