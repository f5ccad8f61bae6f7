#include "content/templates/slot_examples.h"

#include <string>
#include <utility>
#include <vector>

#include "casino/slots/slot_machine_builder.h"
#include "casino/slots/slot_simple_gui.h"
#include "engine/core/resources.h"
#include "engine/core/scene_object.h"

namespace content {
namespace {

// Three window rows between one indent row at the top and one at the bottom.
constexpr int kReelHeight = 5;
constexpr int kIndent = 1;

struct ExampleSymbol {
  const char* name;
  int weight;
  // Entry k pays k + 1 matches, per credit of bet per line.
  std::vector<int> pays;
};

struct Example {
  const char* name;
  int reels;
  bool meshes;
  std::vector<ExampleSymbol> symbols;
  // The last symbol pays anywhere in the window.
  bool scatterLast;
  // Window rows from the top, one per reel.
  std::vector<std::vector<int>> lines;
  std::vector<int> bets;
  // A set that pays any mix of these symbols along a line.
  std::vector<int> anyMix;
};

const std::vector<std::vector<int>> kThreeReelLines{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
const std::vector<std::vector<int>> kFiveReelLines{{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2},
                                                   {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {0, 0, 1, 2, 2},
                                                   {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}};

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples{
      {"3ReelSlot2D",
       3,
       false,
       {{"Cherry", 10, {0, 0, 5}},
        {"Bell", 8, {0, 0, 10}},
        {"Bar", 6, {0, 0, 20}},
        {"Seven", 3, {0, 0, 50}},
        {"Star", 3, {0, 2, 10}}},
       true,
       kThreeReelLines,
       {1, 2, 5, 10},
       {}},
      {"5ReelSlot2D",
       5,
       false,
       {{"Ten", 12, {0, 0, 5, 10, 25}},
        {"Jack", 12, {0, 0, 5, 10, 25}},
        {"Queen", 10, {0, 0, 10, 20, 40}},
        {"King", 10, {0, 0, 10, 20, 40}},
        {"Ace", 8, {0, 0, 15, 30, 60}},
        {"Crown", 4, {0, 0, 30, 75, 150}},
        {"Scroll", 3, {0, 0, 2, 10, 50}}},
       true,
       kFiveReelLines,
       {1, 2, 5, 10, 25},
       {}},
      {"3ReelRetroSlot2D",
       3,
       false,
       {{"Bar", 10, {0, 0, 10}},
        {"DoubleBar", 8, {0, 0, 20}},
        {"TripleBar", 6, {0, 0, 40}},
        {"Seven", 3, {0, 0, 100}},
        {"Cherry", 8, {1, 2, 5}}},
       false,
       {{1, 1, 1}},
       {1, 2, 3},
       {0, 1, 2}},
      {"5ReelRetroSlot2D",
       5,
       false,
       {{"Bar", 10, {0, 0, 5, 10, 20}},
        {"DoubleBar", 8, {0, 0, 10, 20, 40}},
        {"TripleBar", 6, {0, 0, 20, 40, 80}},
        {"Seven", 3, {0, 0, 50, 100, 250}},
        {"Cherry", 8, {0, 1, 2, 5, 10}}},
       false,
       {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}},
       {1, 2, 3},
       {0, 1, 2}},
      {"TinyRetro",
       3,
       false,
       {{"Heart", 10, {0, 0, 5}},
        {"BrokenHeart", 8, {0, 0, 10}},
        {"Rose", 6, {0, 0, 20}},
        {"Ring", 3, {0, 0, 50}},
        {"Cupid", 3, {0, 3, 15}}},
       true,
       {{1, 1, 1}},
       {1, 2},
       {}},
      {"3DSlot",
       5,
       true,
       {{"Coin", 12, {0, 0, 5, 10, 25}},
        {"Gem", 10, {0, 0, 10, 20, 40}},
        {"Chest", 8, {0, 0, 15, 30, 60}},
        {"Crown", 4, {0, 0, 30, 75, 150}},
        {"Dragon", 3, {0, 0, 2, 10, 50}}},
       true,
       kFiveReelLines,
       {1, 5, 10, 25},
       {}},
  };
  return examples;
}

SlotMachineBuilder Machine(const Example& example) {
  SlotMachineBuilder builder(example.name);
  builder.Reels(example.reels, kReelHeight, kIndent);
  const int last = static_cast<int>(example.symbols.size()) - 1;
  for (int index = 0; index <= last; ++index) {
    const ExampleSymbol& symbol = example.symbols[static_cast<std::size_t>(index)];
    if (example.meshes) {
      builder.MeshSymbol(symbol.name, {1.0f, 1.0f, 1.0f}, symbol.weight);
    } else {
      builder.SpriteSymbol(symbol.name, {1.0f, 1.0f}, symbol.weight);
    }
    const bool scatter = example.scatterLast && index == last;
    builder.Set(symbol.name, scatter ? SetsType::scatter : SetsType::normal, {index}, symbol.pays);
  }
  if (!example.anyMix.empty()) {
    std::vector<int> pays(static_cast<std::size_t>(example.reels), 0);
    pays.back() = 5;
    builder.Set("AnyBar", SetsType::anywhere, example.anyMix, std::move(pays));
  }
  for (std::vector<int> rows : example.lines) {
    for (int& row : rows) row += kIndent;
    builder.Line(std::move(rows));
  }
  for (const int bet : example.bets) builder.Bet(bet);
  return builder;
}

}  // namespace

void RegisterSlotExamples() {
  for (const Example& example : Examples()) {
    engine::Resources::RegisterTemplate(example.name, [&example](engine::SceneObject& root) {
      Machine(example).Build(root);
      root.AddComponent<SlotSimpleGUI>();
    });
  }
}

}  // namespace content
