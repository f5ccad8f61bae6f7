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
  // A set that pays any mix of these symbols along a line, `anyMixPay` when every reel shows one.
  std::vector<int> anyMix;
  int anyMixPay;
};

const std::vector<std::vector<int>> kThreeReelLines{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
const std::vector<std::vector<int>> kFiveReelLines{{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2},
                                                   {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {0, 0, 1, 2, 2},
                                                   {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}};

// Weights and pays return between 90% and 98% of what is bet at every number of lines, scatters
// counted; a content test holds them there.
const std::vector<Example>& Examples() {
  static const std::vector<Example> examples{
      {"3ReelSlot2D",
       3,
       false,
       {{"Cherry", 10, {0, 0, 7}},
        {"Bell", 8, {0, 0, 14}},
        {"Bar", 6, {0, 0, 30}},
        {"Seven", 3, {0, 0, 75}},
        {"Star", 3, {0, 0, 5}}},
       true,
       kThreeReelLines,
       {1, 2, 5, 10},
       {},
       0},
      {"5ReelSlot2D",
       5,
       false,
       {{"Ten", 12, {0, 0, 16, 31, 78}},
        {"Jack", 12, {0, 0, 16, 31, 78}},
        {"Queen", 10, {0, 0, 31, 62, 124}},
        {"King", 10, {0, 0, 31, 62, 124}},
        {"Ace", 8, {0, 0, 46, 93, 186}},
        {"Crown", 4, {0, 0, 93, 232, 465}},
        {"Scroll", 3, {0, 0, 2, 10, 50}}},
       true,
       kFiveReelLines,
       {1, 2, 5, 10, 25},
       {},
       0},
      {"3ReelRetroSlot2D",
       3,
       false,
       {{"Bar", 10, {0, 0, 4}},
        {"DoubleBar", 8, {0, 0, 8}},
        {"TripleBar", 6, {0, 0, 16}},
        {"Seven", 3, {0, 0, 40}},
        {"Cherry", 8, {0, 1, 3}}},
       false,
       {{1, 1, 1}},
       {1, 2, 3},
       {0, 1, 2},
       2},
      {"5ReelRetroSlot2D",
       5,
       false,
       {{"Bar", 10, {0, 0, 6, 12, 24}},
        {"DoubleBar", 8, {0, 0, 12, 24, 48}},
        {"TripleBar", 6, {0, 0, 24, 48, 96}},
        {"Seven", 3, {0, 0, 60, 120, 300}},
        {"Cherry", 8, {0, 1, 2, 5, 10}}},
       false,
       {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}},
       {1, 2, 3},
       {0, 1, 2},
       2},
      {"TinyRetro",
       3,
       false,
       {{"Heart", 10, {0, 0, 6}},
        {"BrokenHeart", 8, {0, 0, 12}},
        {"Rose", 6, {0, 0, 26}},
        {"Ring", 3, {0, 0, 64}},
        {"Cupid", 3, {0, 1, 4}}},
       true,
       {{1, 1, 1}},
       {1, 2},
       {},
       0},
      {"3DSlot",
       5,
       true,
       {{"Coin", 12, {0, 0, 5, 11, 26}},
        {"Gem", 10, {0, 0, 11, 21, 42}},
        {"Chest", 8, {0, 0, 16, 32, 63}},
        {"Crown", 4, {0, 0, 32, 79, 158}},
        {"Dragon", 3, {0, 0, 1, 3, 15}}},
       true,
       kFiveReelLines,
       {1, 5, 10, 25},
       {},
       0},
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
    // One per reel, and so no more hits in the window than the scatter has pays.
    if (scatter) builder.Clamp(index, 1, example.reels);
    builder.Set(symbol.name, scatter ? SetsType::scatter : SetsType::normal, {index}, symbol.pays);
  }
  if (!example.anyMix.empty()) {
    std::vector<int> pays(static_cast<std::size_t>(example.reels), 0);
    pays.back() = example.anyMixPay;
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

std::vector<std::string> SlotExampleNames() {
  std::vector<std::string> names;
  for (const Example& example : Examples()) names.emplace_back(example.name);
  return names;
}

void RegisterSlotExamples() {
  for (const Example& example : Examples()) {
    engine::Resources::RegisterTemplate(example.name, [&example](engine::SceneObject& root) {
      Machine(example).Build(root);
      root.AddComponent<SlotSimpleGUI>();
    });
  }
}

}  // namespace content
