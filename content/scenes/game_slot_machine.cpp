#include "content/scenes/game_slot_machine.h"

#include <cstddef>
#include <utility>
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

enum class Kind { line, wild, scatter };

struct Symbol {
  const char* name;
  int weight;
  Kind kind;
  // Credits per credit of bet per line for 3, 4 and 5 matches on a line, or for 3 to 5 hits
  // anywhere in the window.
  std::vector<int> pays;
};

// Weights and pays return between 90% and 98% of what is bet at every number of lines, scatters
// and the jackpot counted at its counter's start value; a content test holds them there.
const std::vector<Symbol> kSymbols{
    {"Cherry", 12, Kind::line, {9, 18, 45}},    {"Lemon", 12, Kind::line, {9, 18, 45}},
    {"Orange", 10, Kind::line, {18, 36, 72}},   {"Plum", 10, Kind::line, {18, 36, 72}},
    {"Grapes", 8, Kind::line, {27, 54, 108}},   {"Melon", 8, Kind::line, {27, 54, 108}},
    {"Bell", 6, Kind::line, {36, 90, 180}},     {"Bar", 4, Kind::line, {54, 135, 270}},
    {"Seven", 2, Kind::line, {90, 270, 900}},   {"Wild", 2, Kind::wild, {}},
    {"Diamond", 3, Kind::scatter, {2, 10, 50}},
};
constexpr int kSeven = 8;
// Four or five of the first four fruits anywhere along a line.
const std::vector<int> kFruits{0, 1, 2, 3};
const std::vector<int> kFruitPays{0, 0, 0, 1, 2};
// Five sevens anywhere in the window pay the first progressive counter: the game's adapter puts
// the counter's value in place of this set's pay. The name is what the adapter looks for.
constexpr const char* kJackpotSet = "Jackpot";
const std::vector<int> kJackpotPays{0, 0, 0, 0, 1};

// One per reel, and so at most five in the window: no scatter shows more hits than it has pays.
void ClampToOnePerReel(SlotMachineBuilder& builder, int symbol) { builder.Clamp(symbol, 1, kReels); }

engine::Ref<engine::SceneObject> MakeTemplate() {
  SlotMachineBuilder builder(kGameSlotMachineName);
  builder.Reels(kReels, kReelHeight, kIndent);
  for (int index = 0; index < static_cast<int>(kSymbols.size()); ++index) {
    const Symbol& symbol = kSymbols[static_cast<std::size_t>(index)];
    builder.SpriteSymbol(symbol.name, {1.0f, 1.0f}, symbol.weight);
    if (symbol.kind == Kind::wild) {
      builder.Wild(index);
      continue;
    }
    std::vector<int> pays{0, 0};
    pays.insert(pays.end(), symbol.pays.begin(), symbol.pays.end());
    if (symbol.kind == Kind::scatter) ClampToOnePerReel(builder, index);
    builder.Set(symbol.name, symbol.kind == Kind::scatter ? SetsType::scatter : SetsType::normal, {index},
                std::move(pays));
  }
  builder.Set("Fruit", SetsType::anywhere, kFruits, kFruitPays);
  ClampToOnePerReel(builder, kSeven);
  builder.Set(kJackpotSet, SetsType::scatter, {kSeven}, kJackpotPays);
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
  // Inactive, so that each copy is named before it wakes: its bet settings are restored under its name.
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
  // Added to each copy, not to the template: it takes the service's address as the scene is built.
  auto& relay = machine.AddComponent<SolvaneGames::SlotsResultRelay>();
  relay._resultCondition = SolvaneGames::SlotsResultRelay::ResultCondition::OnSpinBegin;
  Slot& slot = *machine.GetComponent<Slot>();
  relay._slotGame = slot;
  machine.SetActive(true);
  return slot;
}

}  // namespace content
