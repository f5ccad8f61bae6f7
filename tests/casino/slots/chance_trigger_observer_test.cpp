/*
 * Checks the latch that lets one chance game request through and holds back the rest until wins
 * have been computed. The fixture's listener counts the spins and raises the request channel again
 * from inside the event, so every accepted request also tests re-entry. The channels are global,
 * so the tests need no Slot object.
 */
#include <gtest/gtest.h>

#include "casino/slots/chance_trigger_observer_event.h"
#include "casino/slots/slot.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "foundation/events/game_events.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::ChanceTriggerObserverEvent;
using SolvaneGames::Events::GameEvents;

class ChanceTriggerTest : public test_support::EngineTest {
 protected:
  ChanceTriggerTest() {
    observer = &engine::CreateObject("ChanceTrigger").AddComponent<ChanceTriggerObserverEvent>();
    // The flag has to be set before the event is invoked. Otherwise this nested raise would be
    // accepted again and recurse without end.
    observer->_onChanceGameTriggered.AddListener([this] {
      ++spins;
      GameEvents::Chance::triggerChanceGame.Raise();
    });
  }

  ChanceTriggerObserverEvent* observer = nullptr;
  int spins = 0;
};

TEST_F(ChanceTriggerTest, OneSpinAtATimeUntilAnyMachineHasComputedItsWins) {
  GameEvents::Chance::triggerChanceGame.Raise();
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(spins, 1) << "two requests of one kill, and one from inside the event, give one spin";
  runtime.Step();
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(spins, 1) << "still spinning";

  Slot::OnAllWinsComputed.Raise(SlotWinSpin{}, 0);
  EXPECT_FALSE(observer->_isTriggered) << "released with no win";
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(spins, 2);
}

TEST_F(ChanceTriggerTest, DisablingNeitherHearsNorClearsTheFlag) {
  GameEvents::Chance::triggerChanceGame.Raise();
  observer->SetEnabled(false);
  // The disabled observer misses this release, and enabling it again does not reset the flag, so
  // the next request is still refused.
  Slot::OnAllWinsComputed.Raise(SlotWinSpin{}, 0);
  observer->SetEnabled(true);
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(spins, 1);
  EXPECT_TRUE(observer->_isTriggered);
}

}  // namespace
