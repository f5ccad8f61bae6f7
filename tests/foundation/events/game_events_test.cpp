/*
 * Exercises event channels that are reached through class names instead of an object: a test
 * registers listeners, raises the channel and reads what they recorded, all within plain calls.
 * Listeners come in two forms, an object with a member function or a bare callable. Registrations
 * are shared state that does not end with a test body, and several tests leave lambdas over their
 * own locals registered. The last test covers the runtime restart that drops such leftovers.
 */
#include "foundation/events/game_events.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::Events::GameEvents;

// Keeps the payloads in call order, so a test can tell how often, with what and in which order it
// was called.
class ScoreListener : public engine::Behaviour {
  ENGINE_COMPONENT(ScoreListener)

 public:
  std::vector<int> heard;
  void OnScore(int points) { heard.push_back(points); }
};

// Not an engine component and living on the test's stack, so it has to outlive any raise that can
// still reach it.
struct PlainListener {
  std::vector<int> heard;
  void OnScore(int points) { heard.push_back(points); }
};

class GameEventsTest : public test_support::EngineTest {};

TEST_F(GameEventsTest, ListenerOfDestroyedComponentIsSkippedOthersStillHear) {
  auto& gone = engine::CreateObject("Gone").AddComponent<ScoreListener>();
  auto& kept = engine::CreateObject("Kept").AddComponent<ScoreListener>();
  PlainListener plain;
  GameEvents::Player::scoreIncrease.Add(gone, &ScoreListener::OnScore);
  GameEvents::Player::scoreIncrease.Add(kept, &ScoreListener::OnScore);
  GameEvents::Player::scoreIncrease.Add(plain, &PlainListener::OnScore);
  // The plain reference cannot tell whether its component still exists. The Ref turns false once
  // it is gone.
  engine::Ref<ScoreListener> goneRef = gone;
  engine::Ref<ScoreListener> keptRef = kept;

  engine::Destroy(gone.sceneObject());
  // The step lets the destroy complete, so the raise meets a listener that is really gone.
  runtime.Step();
  GameEvents::Player::scoreIncrease.Raise(7);

  EXPECT_FALSE(goneRef);
  EXPECT_EQ(keptRef->heard, std::vector<int>{7});
  EXPECT_EQ(plain.heard, std::vector<int>{7});
}

TEST_F(GameEventsTest, HandlerAddedTwiceRunsTwiceAndOneRemoveTakesBoth) {
  PlainListener listener;
  GameEvents::Chance::increaseChanceEarnings.Add(listener, &PlainListener::OnScore);
  GameEvents::Chance::increaseChanceEarnings.Add(listener, &PlainListener::OnScore);

  GameEvents::Chance::increaseChanceEarnings.Raise(3);
  EXPECT_EQ(listener.heard, (std::vector<int>{3, 3}));

  // A single Remove takes out both registrations: had one survived, the raise of 4 would give {3,
  // 3, 4}.
  GameEvents::Chance::increaseChanceEarnings.Remove(listener, &PlainListener::OnScore);
  GameEvents::Chance::increaseChanceEarnings.Raise(4);
  EXPECT_EQ(listener.heard, (std::vector<int>{3, 3}));
}

TEST_F(GameEventsTest, RemovingAnUnregisteredListenerAndRaisingWithoutListenersDoNothing) {
  PlainListener listener;
  GameEvents::Gameplay::increaseActionEarnings.Remove(listener, &PlainListener::OnScore);
  GameEvents::Gameplay::increaseActionEarnings.Raise(1);
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(GameEventsTest, ListenersRunInTheOrderTheyWereAdded) {
  std::vector<int> order;
  GameEvents::Gameplay::startNewGame.Add([&] { order.push_back(1); });
  GameEvents::Gameplay::startNewGame.Add([&] { order.push_back(2); });
  GameEvents::Gameplay::startNewGame.Add([&] { order.push_back(3); });
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(GameEventsTest, AdCanvasChannelsShareOneClassAndStayIndependent) {
  // With one type for both channels, the listeners have to be kept per channel object. Were they
  // kept per class, the first raise would also bump spawns.
  static_assert(std::is_same_v<decltype(GameEvents::UI::spawnAdCanvas), decltype(GameEvents::UI::despawnAdCanvas)>);
  int spawns = 0;
  int despawns = 0;
  GameEvents::UI::spawnAdCanvas.Add([&] { ++spawns; });
  GameEvents::UI::despawnAdCanvas.Add([&] { ++despawns; });

  GameEvents::UI::despawnAdCanvas.Raise();
  EXPECT_EQ(spawns, 0);
  EXPECT_EQ(despawns, 1);
  GameEvents::UI::spawnAdCanvas.Raise();
  EXPECT_EQ(spawns, 1);
  EXPECT_EQ(despawns, 1);
}

TEST_F(GameEventsTest, ChannelsWithTheSamePayloadAreClassesOfTheirOwn) {
  // Comparing the types catches two channels that were merged into one class, which the raise
  // below might not reveal.
  static_assert(!std::is_same_v<GameEvents::Gameplay::EventStartNewGame, GameEvents::Gameplay::EventGameOver>);
  static_assert(!std::is_same_v<GameEvents::Player::EventPlayerEarningsIncrease,
                                GameEvents::Player::EventPlayerEarningsDecrease>);
  int overs = 0;
  GameEvents::Gameplay::gameOver.Add([&] { ++overs; });
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(overs, 0);
}

using GameEventsResetTest = test_support::EngineTest;

TEST_F(GameEventsResetTest, ANewRuntimeStartsWithoutListeners) {
  int heard = 0;
  GameEvents::Player::playerKilled.Add([&] { ++heard; });
  // The counter outlives the restart, so a registration that survived would show up as heard == 1.
  RestartRuntime();
  GameEvents::Player::playerKilled.Raise();
  EXPECT_EQ(heard, 0);
}

}  // namespace
