#pragma once

#include <string>
#include <utility>
#include <vector>

#include "casino/slots/slot.h"
#include "casino/slots/slot_machine_builder.h"
#include "casino/slots/slot_reel.h"
#include "engine/core/instantiate.h"
#include "engine/storage/preferences.h"
#include "game/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace slot_testing {

// A player with a balance, and a machine made from a builder's template.
class SlotTest : public test_support::EngineTest {
 protected:
  SlotTest() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 1000;
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = profile;
  }
  ~SlotTest() override { engine::Preferences::Close(); }

  // Three reels of five rows (one indent row at each end) and four sprite symbols of 1 × 1.
  static SlotMachineBuilder ThreeReels() {
    SlotMachineBuilder builder("Slot");
    builder.Reels(3, 5, 1);
    for (const char* name : {"Cherry", "Bell", "Bar", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
    builder.Line({1, 1, 1}).Bet(1).Bet(5);
    return builder;
  }

  // A live machine, created (and started) from the template.
  Slot& Create(const SlotMachineBuilder& builder) {
    engine::SceneObject& machine = engine::Instantiate(builder.BuildTemplate());
    machine.SetName("Slot");
    runtime.Step();
    return *machine.GetComponent<Slot>();
  }

  // Steps frames until the machine is back to `ready`, at most `seconds` of game time.
  bool LandWithin(Slot& slot, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += runtime.frameStep()) {
      runtime.Step();
      if (slot.state == SlotState::ready || slot.state == SlotState::playingwins) return true;
    }
    return false;
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
};

}  // namespace slot_testing
