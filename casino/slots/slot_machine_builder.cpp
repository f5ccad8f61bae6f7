/*
 * Gathers a machine's settings in one SlotConfig through chained calls, then copies them onto a
 * Slot component when a template is built. Symbols come first: AddSymbol gives each one the next
 * index, and the later calls for weights, clamps, wilds and chains refer to symbols by that index.
 * The lists for templates, weights and symbol info grow together, as do the three lists for sets,
 * so one index fits all lists of its group. Building leaves the settings unchanged, so one builder
 * can make several machines, which share the same symbol templates.
 */
#include "casino/slots/slot_machine_builder.h"

#include <utility>

#include "casino/slots/slot.h"
#include "casino/slots/slot_compute.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_lines.h"
#include "casino/slots/slot_symbol.h"
#include "casino/slots/slot_wins.h"
#include "engine/core/instantiate.h"
#include "engine/fx/renderer.h"
#include "engine/fx/sprite_renderer.h"

namespace {

engine::Ref<engine::SceneObject> SymbolTemplate(const std::string& name,
                                                const std::function<void(engine::SceneObject&)>& draw) {
  return engine::CreateTemplate(name, [&](engine::SceneObject& root) {
    // Added before the drawing parts because AddSymbol writes the index into this component and
    // does not check that it exists.
    root.AddComponent<SlotSymbol>();
    draw(root);
  });
}

}  // namespace

SlotMachineBuilder::SlotMachineBuilder(std::string name) : name_(std::move(name)) {}

SlotMachineBuilder& SlotMachineBuilder::Reels(int count, int height, int indent) {
  config_.numberOfReels = count;
  config_.reelHeight = height;
  config_.reelIndent = indent;
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::AddSymbol(engine::Ref<engine::SceneObject> symbolTemplate, int weight) {
  // The size before the push is the new symbol's index: the first symbol gets 0, the next 1.
  const int index = static_cast<int>(config_.symbolPrefabs.size());
  // The index is stored on the template itself so that symbols made from it can be recognised on
  // the reels.
  symbolTemplate->GetComponent<SlotSymbol>()->symbolIndex = index;
  config_.symbolPrefabs.push_back(std::move(symbolTemplate));
  config_.symbolFrequencies.push_back(weight);
  SlotSymbolInfo info;
  info.symbolIndex = index;
  config_.symbolInfo.push_back(info);
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::SpriteSymbol(const std::string& name, engine::Vector2 size, int weight) {
  return AddSymbol(SymbolTemplate(name,
                                  [&](engine::SceneObject& root) {
                                    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
                                    sprite.sprite = name;
                                    // Sprite bounds are flat: a size of 2 by 3 gives a box of 2 by
                                    // 3 by 0.
                                    sprite.localBounds = engine::Bounds({}, {size.x, size.y, 0.0f});
                                  }),
                   weight);
}

SlotMachineBuilder& SlotMachineBuilder::MeshSymbol(const std::string& name, engine::Vector3 size, int weight) {
  return AddSymbol(SymbolTemplate(name,
                                  [&](engine::SceneObject& root) {
                                    root.AddComponent<engine::MeshRenderer>().localBounds = engine::Bounds({}, size);
                                  }),
                   weight);
}

SlotMachineBuilder& SlotMachineBuilder::UndrawnSymbol(const std::string& name, int weight) {
  return AddSymbol(SymbolTemplate(name, [](engine::SceneObject&) {}), weight);
}

SlotMachineBuilder& SlotMachineBuilder::WeightsPerReel(int symbol, std::vector<int> weights) {
  // The list grows until it has a place for the symbol: weighting symbol 3 first creates entries 0
  // to 3. New entries are made with the current reel count, so call Reels before this.
  auto& frequencies = config_.reelFrequencies;
  while (frequencies.size() <= static_cast<std::size_t>(symbol)) frequencies.emplace_back(config_.numberOfReels);
  frequencies[static_cast<std::size_t>(symbol)].freq = std::move(weights);
  // The flag marks the symbol as weighted per reel; the single weight given when it was added
  // stays in its list.
  config_.symbolInfo.at(static_cast<std::size_t>(symbol)).perReelFrequency = true;
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Clamp(int symbol, int perReel, int total) {
  SlotSymbolInfo& info = config_.symbolInfo.at(static_cast<std::size_t>(symbol));
  // Both limits are replaced together, so a call without a total sets the total to 0 even if an
  // earlier call gave one.
  info.clampPerReel = perReel;
  info.clampTotal = total;
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Wild(int symbol) {
  config_.symbolInfo.at(static_cast<std::size_t>(symbol)).isWild = true;
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Chain(const std::string& name, const std::vector<int>& bottomToTop) {
  for (std::size_t i = 0; i < bottomToTop.size(); ++i) {
    // Members must have been added already, since an index outside the symbol list throws here.
    SlotSymbolInfo& info = config_.symbolInfo.at(static_cast<std::size_t>(bottomToTop[i]));
    info.linked = true;
    info.linkName = name;
    const bool top = i + 1 == bottomToTop.size();
    // For the chain 4, 5, 6, symbol 4 is Bottom, 5 is Mid and 6 is Top. A chain of one member
    // counts as Top.
    info.linkPosition = i == 0 && !top ? LinkPosition::Bottom : top ? LinkPosition::Top : LinkPosition::Mid;
    // Each member points to the one above it, so 4 links to 5 and 5 to 6. The top stores 0, which
    // is also a symbol index, so only linkPosition marks the end of the chain.
    info.link = top ? 0 : bottomToTop[i + 1];
  }
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Set(const std::string& name, SetsType type, std::vector<int> symbols,
                                            std::vector<int> pays, std::vector<bool> anticipate) {
  SetsWrapper set;
  set.typeofSet = type;
  set.symbols = std::move(symbols);
  // Symbols, pays and name are pushed once per call, which keeps a set's index the same in all
  // three lists. Names are not compared, so a repeated name makes another set.
  config_.symbolSets.push_back(std::move(set));
  PaysWrapper setPays;
  setPays.pays = std::move(pays);
  setPays.anticipate = std::move(anticipate);
  config_.setPays.push_back(std::move(setPays));
  config_.symbolSetNames.push_back(name);
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Line(std::vector<int> rows) {
  // Lines are numbered in the order they are added, starting at 0.
  config_.lines.push_back({std::move(rows)});
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Bet(int value, bool canBet) {
  config_.betsPerLine.push_back({value, canBet});
  return *this;
}

SlotMachineBuilder& SlotMachineBuilder::Configure(const std::function<void(SlotConfig&)>& change) {
  // The change applies at once to the settings so far, and later calls build on it. A change to
  // one of the parallel lists has to be matched in the others.
  change(config_);
  return *this;
}

engine::Ref<engine::SceneObject> SlotMachineBuilder::BuildTemplate() const {
  return engine::CreateTemplate(name_, [&](engine::SceneObject& root) { Build(root); });
}

void SlotMachineBuilder::Build(engine::SceneObject& root) const {
  // Only the SlotConfig part of the new Slot is assigned, so the rest of the component stays as it
  // was constructed.
  static_cast<SlotConfig&>(root.AddComponent<Slot>()) = config_;
  root.AddComponent<SlotCredits>();
  root.AddComponent<SlotWins>();
  root.AddComponent<SlotCompute>();
  root.AddComponent<SlotLines>();
}
