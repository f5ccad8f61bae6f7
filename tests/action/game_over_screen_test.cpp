/*
 * Runs the end-of-round summary frame by frame in a test runtime and checks the texts it shows,
 * the credits it pays and the order in which it closes the round. The fixture listens to the
 * global game events and records what they raise, then builds a screen whose profile figures,
 * labels and sounds are in place before its object becomes active. From there the tests step until
 * PREGAME is raised and compare the recorded payments and events with the profile and labels. The
 * screen talks to the tests through those shared events, so the listeners have to be added before
 * it runs.
 */
#include "action/game_over_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "foundation/audio/background_music.h"
#include "foundation/events/game_events.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::GameOverScreen;
using SolvaneGames::Events::GameEvents;

// CreateScreen copies these into the profile as attacks, enemy kills, action earnings and slot
// earnings. The tests fill them by position, so the order matters.
struct Round {
  int shots, kills, action, chance;
};

class GameOverScreenTest : public test_support::EngineTest {
 protected:
  GameOverScreenTest() { Prepare(); }

  // The profile and the listeners, again after each restart of the runtime.
  void Prepare() {
    // The same fixture object goes through several rounds in the edge case test, so records of the
    // previous round have to go before new listeners write to them.
    payments.clear();
    raised.clear();
    finished = false;
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 1000;
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = *profile;
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) {
      payments.push_back(amount);
      raised.push_back("credits");
    });
    GameEvents::Player::savePlayerData.Add([this] { raised.push_back("save"); });
    GameEvents::Gameplay::changeGameState.Add([this](GameState state) {
      // PREGAME is the last state the summary raises, which makes it the signal that ends
      // RunToTheEnd.
      if (state == GameState::PREGAME) finished = true;
      raised.push_back(GameStateName(state));
    });
  }

  static engine::RichTextLabel& Label(engine::SceneObject& parent, const std::string& name) {
    return engine::CreateObject(name, parent.transform()).AddComponent<engine::RichTextLabel>();
  }

  static engine::Ref<engine::AudioSource> Sound(engine::SceneObject& parent, const std::string& name, float seconds) {
    auto& source = engine::CreateObject(name, parent.transform()).AddComponent<engine::AudioSource>();
    // With automatic playback off, a playing source proves that the screen started it;
    // creditsSounded depends on this.
    source.playOnAwake = false;
    source.clip = std::make_shared<engine::AudioClip>(name, seconds);
    return source;
  }

  GameOverScreen& CreateScreen(const Round& round) {
    profile->playerAttacks = round.shots;
    profile->enemyKills = round.kills;
    profile->actionEarnings = round.action;
    profile->slotEarnings = round.chance;
    engine::SceneObject& object = engine::CreateObject("GameOverScreen");
    // The component must not come up before its labels and sounds are assigned, so the object
    // stays inactive until the wiring below is complete.
    object.SetActive(false);
    auto& screen = object.AddComponent<GameOverScreen>();
    transition = &object.AddComponent<CanvasGroupTransition>();
    // Starts disabled so that a later enabled() can only mean the fade has been started.
    transition->SetEnabled(false);
    screen.shotsFiredField = Label(object, "Shots");
    screen.killsField = Label(object, "Kills");
    screen.accuracyField = Label(object, "Accuracy");
    screen.accuracyCreditsValue = Label(object, "AccuracyCredits");
    screen.accuracyMultiplierValue = Label(object, "AccuracyMultiplier");
    screen.actionEarningsField = Label(object, "Action");
    screen.actionEarningsCreditsValue = Label(object, "ActionCredits");
    screen.actionEarningsMultiplierValue = Label(object, "ActionMultiplier");
    screen.slotEarningsField = Label(object, "Chance");
    screen.slotEarningsCreditsValue = Label(object, "ChanceCredits");
    screen.slotEarningsMultiplierValue = Label(object, "ChanceMultiplier");
    screen.creditsAudio = Sound(object, "Coins", 10.0f);
    // The half second counts towards the time limit in the test of a round without bonuses.
    screen.gameoverStinger = Sound(object, "Stinger", 0.5f);
    object.SetActive(true);
    return screen;
  }

  // Steps until the game is back in PREGAME, noting whether the credit sound ever played.
  bool RunToTheEnd(GameOverScreen& screen) {
    // The frame cap turns a summary that never finishes into a failed assertion instead of an
    // endless loop. At a step of 0.02 it allows 400 seconds.
    for (int frame = 0; frame < 20000 && !finished; ++frame) {
      runtime.Step();
      if (!finished && screen.creditsAudio->isPlaying()) creditsSounded = true;
    }
    return finished;
  }

  // Bonuses arrive in instalments whose number can vary with the frame step, so tests compare the
  // sum and not single payments.
  int Paid() const {
    int sum = 0;
    for (int amount : payments) sum += amount;
    return sum;
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
  CanvasGroupTransition* transition = nullptr;
  std::vector<int> payments;
  std::vector<std::string> raised;
  bool finished = false;
  bool creditsSounded = false;
};

struct Pace {
  double frameStep;
  float timeScale;
};

class GameOverScreenPaceTest : public GameOverScreenTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(GameOverScreenPaceTest, ARoundCountsUpAndPaysExactlyItsBonuses) {
  runtime.SetFrameStep(GetParam().frameStep);
  engine::Time::SetTimeScale(GetParam().timeScale);
  // 10 kills from 20 shots are 50%, times 1 gives 50; 30 times 0.5 gives 15; 1000 times 0.1 gives
  // 100. Together that is 165, on top of the 1000 starting credits.
  GameOverScreen& screen = CreateScreen({20, 10, 30, 1000});
  EXPECT_EQ(screen.accuracyMultiplierValue->text, "1");
  EXPECT_EQ(screen.actionEarningsMultiplierValue->text, "0.5");
  EXPECT_EQ(screen.slotEarningsMultiplierValue->text, "0.1");

  // Shots and kills have to be fully counted by this point at every pace, before the payouts are
  // over.
  runtime.AdvanceSeconds(3.5);
  EXPECT_EQ(screen.shotsFiredField->text, "20");
  EXPECT_EQ(screen.killsField->text, "10");
  ASSERT_TRUE(RunToTheEnd(screen));
  EXPECT_EQ(screen.accuracyField->text, "50%");
  EXPECT_EQ(screen.actionEarningsField->text, "30");
  EXPECT_EQ(screen.slotEarningsField->text, "1,000");
  EXPECT_EQ(Paid(), 165) << "50 + 15 + 100";
  EXPECT_EQ(profile->credits, 1165);
  EXPECT_TRUE(creditsSounded);
  EXPECT_EQ(screen.accuracyCreditsValue->text, "0") << "the bonuses count down as they are paid";
  EXPECT_EQ(screen.slotEarningsCreditsValue->text, "0");
}

// The 0.047 step is nearly three times as long as 1/60, so totals must not depend on frame count.
// A time scale of 0 stops scaled time, so the summary can finish only on unscaled time.
INSTANTIATE_TEST_SUITE_P(FrameStepsAndTimeScales, GameOverScreenPaceTest,
                         ::testing::Values(Pace{1.0 / 60.0, 1.0f}, Pace{0.047, 1.0f}, Pace{1.0 / 60.0, 0.0f}));

TEST_F(GameOverScreenTest, EdgeRoundsShowAndPayWhatTheirCountsGive) {
  struct Case {
    const char* label;
    Round round;
    const char* shots;
    const char* kills;
    const char* accuracy;
    int paid;
  };
  // The first round has no shots to divide by. The second shows that accuracy is not capped: 3
  // kills from 2 shots pay 150. In the third, 1 kill from 100 shots is 1%, which still pays its
  // single credit.
  const Case cases[] = {
      {"no shots and no kills", {0, 0, 0, 0}, "0", "", "", 0},
      {"kills above shots", {2, 3, 0, 0}, "2", "3", "150%", 150},
      {"a bonus of exactly 1 is paid", {100, 1, 0, 0}, "100", "1", "1%", 1},
  };
  runtime.SetFrameStep(0.02);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The restart comes first because Prepare creates its objects and listeners in the fresh
    // runtime; the profile pointer from the round before is replaced there too.
    RestartRuntime();
    runtime.SetFrameStep(0.02);
    Prepare();
    GameOverScreen& screen = CreateScreen(c.round);
    ASSERT_TRUE(RunToTheEnd(screen));
    EXPECT_EQ(screen.shotsFiredField->text, c.shots);
    EXPECT_EQ(screen.killsField->text, c.kills);
    EXPECT_EQ(screen.accuracyField->text, c.accuracy);
    EXPECT_EQ(Paid(), c.paid);
    EXPECT_EQ(profile->credits, 1000 + c.paid);
    if (c.paid == 0) {
      EXPECT_FALSE(creditsSounded);
    }
    // Prepare leaves this flag alone, so it is cleared here or a paid round would mark the next
    // one.
    creditsSounded = false;
  }
}

TEST_F(GameOverScreenTest, ARoundWithoutBonusesRaisesNoCreditAndGoesStraightToTheStinger) {
  runtime.SetFrameStep(0.02);
  GameOverScreen& screen = CreateScreen({0, 0, 0, 0});
  ASSERT_TRUE(RunToTheEnd(screen));
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "credits"), 0);
  EXPECT_FALSE(creditsSounded);
  // The limit is 5.7 seconds of unscaled time: 0.5 is the stinger clip and 0.2 is slack, ten
  // frames at this step.
  EXPECT_LT(engine::Time::unscaledTime(), 5.0f + 0.5f + 0.2f)
      << "the start delay, four field pauses and the stinger; no pause before the stinger";
}

TEST_F(GameOverScreenTest, TheRoundEndsInOrderAfterTheStinger) {
  runtime.SetFrameStep(0.02);
  // The UI manager and the music exist only so that their removal at the end can be observed.
  engine::CreateObject("_UIManager").AddComponent<SolvaneGames::Managers::UIManager>();
  engine::SceneObject& music = engine::CreateObject("BGMPlayer");
  music.AddComponent<KORVEX::Audio::BackgroundMusic>().audioSource = music.AddComponent<engine::AudioSource>();
  GameOverScreen& screen = CreateScreen({4, 2, 10, 0});
  std::vector<std::string> steps;
  // At this moment the stinger must be over, the round's counts already zeroed and the fade not
  // yet begun. Each entry in steps records the state seen when its event fires, so the final
  // comparison checks order and state together.
  screen.gameOverScreenFinished.AddListener([&] {
    EXPECT_FALSE(screen.gameoverStinger->isPlaying());
    steps.push_back(profile->enemyKills == 0 && profile->playerAttacks == 0 ? "reset" : "not reset");
    steps.push_back(transition->enabled() ? "faded early" : "finished");
  });
  GameEvents::Player::savePlayerData.Add([&] { steps.push_back(transition->enabled() ? "fading, save" : "save"); });
  GameEvents::Gameplay::changeGameState.Add([&](GameState state) { steps.push_back(GameStateName(state)); });

  ASSERT_TRUE(RunToTheEnd(screen));
  EXPECT_EQ(steps, (std::vector<std::string>{"reset", "finished", "fading, save", "PREGAME"}));
  // RunToTheEnd stops in the frame that raises PREGAME; one more step lets pending destruction
  // take effect before the lookups.
  runtime.Step();
  EXPECT_FALSE(engine::FindObjectOfType<SolvaneGames::Managers::UIManager>());
  EXPECT_FALSE(engine::FindObjectOfType<KORVEX::Audio::BackgroundMusic>());
}

TEST_F(GameOverScreenTest, ASecondSummaryDestroysItselfAndTheFirstRunsAlone) {
  runtime.SetFrameStep(0.05);
  GameOverScreen& first = CreateScreen({10, 5, 0, 0});
  engine::SceneObject& second = engine::CreateObject("SecondSummary");
  // This object is active and has no labels or sounds assigned, so the duplicate has to remove
  // itself without using them.
  second.AddComponent<GameOverScreen>();
  runtime.Step();
  EXPECT_EQ(GameOverScreen::instance().get(), &first);
  EXPECT_FALSE(engine::Find("SecondSummary"));
  ASSERT_TRUE(RunToTheEnd(first));
  // 5 kills from 10 shots pay 50. A second running summary would show up here as extra credits, or
  // below as another PREGAME.
  EXPECT_EQ(Paid(), 50);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "PREGAME"), 1);
}

}  // namespace
