#pragma once

#include <string>
#include <utility>
#include <vector>

#include "casino/slots/slot.h"
#include "casino/slots/slot_machine_builder.h"
#include "casino/slots/slot_reel.h"
#include "engine/core/instantiate.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace slot_testing {

// A player with a balance, and a machine made from a builder's template, on an engine test
// fixture (with the loopback peers or without).
template <class Fixture>
class SlotTestOn : public Fixture {
 protected:
  SlotTestOn() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 1000;
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = profile;
  }
  ~SlotTestOn() override { engine::Preferences::Close(); }

  // Three reels of five rows (one indent row at each end), four sprite symbols of 1 × 1, and
  // three sevens on the top row of the window paying 20 per credit.
  static SlotMachineBuilder ThreeReels() {
    SlotMachineBuilder builder("Slot");
    builder.Reels(3, 5, 1);
    for (const char* name : {"Cherry", "Bell", "Bar", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
    builder.Line({1, 1, 1}).Bet(1).Bet(5).Set("Sevens", SetsType::normal, {3}, {0, 0, 20});
    return builder;
  }
  // A window that pays nothing on ThreeReels' line.
  static SlotGrid Losing() { return {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}; }

  // A live machine, created (and started) from the template.
  Slot& Create(const SlotMachineBuilder& builder, const std::string& name = "Slot") {
    const engine::Ref<engine::SceneObject> made = builder.BuildTemplate();
    // Named before it wakes, as a placed machine is: its settings are saved under its name.
    made->SetActive(false);
    engine::SceneObject& machine = engine::Instantiate(made);
    machine.SetName(name);
    machine.SetActive(true);
    this->runtime.Step();
    return *machine.GetComponent<Slot>();
  }

  // Steps frames until the machine is back to `ready`, at most `seconds` of game time.
  bool LandWithin(Slot& slot, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += this->runtime.frameStep()) {
      this->runtime.Step();
      if (slot.state == SlotState::ready || slot.state == SlotState::playingwins) return true;
    }
    return false;
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
};

using SlotTest = SlotTestOn<test_support::EngineTest>;
using PeersSlotTest = SlotTestOn<test_support::PeersEngineTest>;

}  // namespace slot_testing
