// Every machine the game ships, as the player meets it: the game scene's machine and the slot
// kit's examples, weighed by their own reels, clamps, sets and lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "casino/slots/scatters.h"
#include "casino/slots/slot.h"
#include "content/build_list.h"
#include "content/scenes/game_slot_machine.h"
#include "content/templates/slot_examples.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/preferences.h"
#include "tests/content/slot_return.h"
#include "tests/support/engine_test.h"

namespace {

struct Shipped {
  std::string name;
  engine::Ref<Slot> slot;
};

class ShippedSlotMachinesTest : public test_support::EngineTest {
 protected:
  void SetUp() override { content::RegisterBuildList(); }
  void TearDown() override { engine::Preferences::Close(); }

  // The game scene's machine with what the scene adds to it, then one copy of each example.
  std::vector<Shipped> Machines() {
    std::vector<Shipped> machines;
    EXPECT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
    runtime.StepFrames(2);
    const engine::Ref<engine::SceneObject> game = engine::Find(content::kGameSlotMachineName);
    EXPECT_TRUE(game);
    if (game) machines.push_back({content::kGameSlotMachineName, game->GetComponent<Slot>()});
    for (const std::string& name : content::SlotExampleNames()) {
      const engine::Ref<engine::SceneObject> made = engine::Resources::Load<engine::SceneObject>(name);
      EXPECT_TRUE(made) << name;
      if (made) machines.push_back({name, engine::Instantiate(made).GetComponent<Slot>()});
    }
    runtime.Step();
    return machines;
  }
};

// The game's adapter pays a "Jackpot" win of 5, 6 or 7 matches with a progressive counter; each
// counter starts at its start value and creeps up with time, not with bets, so the return counts
// what every such win pays at least.
std::optional<double> JackpotCounter(const std::string& setName, int hits) {
  constexpr int kStartValues[Scatters::kCounters]{1000, 10000, 100000};
  if (setName != "Jackpot" || hits < 5 || hits > 7) return std::nullopt;
  return kStartValues[hits - 5];
}

TEST_F(ShippedSlotMachinesTest, NoScatterCanShowMoreHitsThanItHasPays) {
  for (const Shipped& machine : Machines()) {
    SCOPED_TRACE(machine.name);
    ASSERT_TRUE(machine.slot);
    const std::vector<int> most = slot_odds::MostScatterHits(*machine.slot);
    for (std::size_t set = 0; set < machine.slot->symbolSets.size(); ++set) {
      if (machine.slot->symbolSets[set].typeofSet != SetsType::scatter) continue;
      SCOPED_TRACE(machine.slot->symbolSetNames[set]);
      EXPECT_GE(most[set], 1);
      EXPECT_LE(most[set], static_cast<int>(machine.slot->setPays[set].pays.size()));
    }
  }
}

TEST_F(ShippedSlotMachinesTest, EveryMachineReturnsNinetyToNinetyEightPercentAtEveryNumberOfLines) {
  for (const Shipped& machine : Machines()) {
    SCOPED_TRACE(machine.name);
    ASSERT_TRUE(machine.slot);
    const slot_odds::ReturnComputation computed = slot_odds::ComputeReturn(*machine.slot, JackpotCounter);
    ASSERT_EQ(computed.refusal, "");
    // Pays that the bet does not scale weigh most at the smallest bet.
    const auto smallest = std::ranges::min_element(machine.slot->betsPerLine, {}, &dUruz::BetsWrapper::value);
    ASSERT_NE(smallest, machine.slot->betsPerLine.end());
    for (int lines = 1; lines <= static_cast<int>(machine.slot->lines.size()); ++lines) {
      const double paidBack = computed.pays.ReturnAt(lines, smallest->value);
      EXPECT_GE(paidBack, 0.90) << lines << " lines";
      EXPECT_LE(paidBack, 0.98) << lines << " lines";
    }
  }
}

}  // namespace
