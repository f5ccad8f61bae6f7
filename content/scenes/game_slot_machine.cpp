#include "content/scenes/game_slot_machine.h"

#include <vector>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_machine_builder.h"
#include "casino/slots/slots_result_relay.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"

namespace content {
namespace {

constexpr int kReels = 5;
// Three window rows between one indent row at the top and one at the bottom.
constexpr int kReelHeight = 5;
constexpr int kIndent = 1;

// Window rows 0 (top) to 2 by reel; the builder counts the indent row too.
const std::vector<std::vector<int>> kPaylines{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 0, 1},
    {1, 2, 1, 2, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 2, 2, 2, 0},
};

struct Symbol {
  const char* name;
  int weight;
  // Credits per credit of bet per line for 3, 4 and 5 matches.
  std::vector<int> pays;
};

// The scatter comes last and pays anywhere in the window.
const std::vector<Symbol> kSymbols{
    {"Cherry", 12, {5, 10, 25}},  {"Lemon", 12, {5, 10, 25}},  {"Orange", 10, {10, 20, 40}}, {"Plum", 10, {10, 20, 40}},
    {"Grapes", 8, {15, 30, 60}},  {"Melon", 8, {15, 30, 60}},  {"Bell", 6, {20, 50, 100}},   {"Bar", 4, {30, 75, 150}},
    {"Seven", 2, {50, 150, 500}}, {"Diamond", 3, {2, 10, 50}},
};

engine::Ref<engine::SceneObject> MakeTemplate() {
  SlotMachineBuilder builder(kGameSlotMachineName);
  builder.Reels(kReels, kReelHeight, kIndent);
  for (const Symbol& symbol : kSymbols) builder.SpriteSymbol(symbol.name, {1.0f, 1.0f}, symbol.weight);
  const int scatter = static_cast<int>(kSymbols.size()) - 1;
  for (int index = 0; index <= scatter; ++index) {
    const Symbol& symbol = kSymbols[static_cast<std::size_t>(index)];
    std::vector<int> pays{0, 0};
    pays.insert(pays.end(), symbol.pays.begin(), symbol.pays.end());
    builder.Set(symbol.name, index == scatter ? SetsType::scatter : SetsType::normal, {index}, std::move(pays));
  }
  for (std::vector<int> rows : kPaylines) {
    for (int& row : rows) row += kIndent;
    builder.Line(std::move(rows));
  }
  for (const int bet : {1, 2, 5, 10, 25}) builder.Bet(bet);
  builder.Configure([](SlotConfig& config) {
    config.debugMode = false;
    config.activeRNG = pRNGs::RngNativeDotNet;
  });
  engine::Ref<engine::SceneObject> made = builder.BuildTemplate();
  // Named before it wakes: its bet settings are restored under its name.
  made->SetActive(false);
  return made;
}

// One template for the run, so that loading the scene again makes no new symbols.
const engine::Ref<engine::SceneObject>& MachineTemplate() {
  static engine::Resettable<engine::Ref<engine::SceneObject>> made;
  if (!made.get()) made = MakeTemplate();
  return made.get();
}

}  // namespace

Slot& BuildGameSlotMachine() {
  engine::SceneObject& machine = engine::Instantiate(MachineTemplate());
  machine.SetName(kGameSlotMachineName);
  machine.GetComponent<SlotCredits>()->persistant = true;
  auto& relay = machine.AddComponent<SolvaneGames::SlotsResultRelay>();
  relay._resultCondition = SolvaneGames::SlotsResultRelay::ResultCondition::OnSpinBegin;
  Slot& slot = *machine.GetComponent<Slot>();
  relay._slotGame = slot;
  machine.SetActive(true);
  return slot;
}

}  // namespace content
