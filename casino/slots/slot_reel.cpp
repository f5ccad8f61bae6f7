/*
 * Runs one reel's spin as a chain of tweens over a column of symbols. spinReel turns the spin time
 * into a step count; each finished step calls nextStep, which replaces one symbol and starts
 * another step until symbolsSpinRemaining reaches 0, and the eased last step ends in finish. The
 * same counter tells createSymbol which row of the supplied or frozen grid a new symbol fills,
 * with getSymbol's draw as the fallback. Reels affect each other through the Slot, where landed
 * scatter hits are counted and can prolong later reels.
 */
#include "casino/slots/slot_reel.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>

#include "casino/slots/rng_manager.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_errors.h"
#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_symbol.h"
#include "engine/core/component_of.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/fx/renderer.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/tween.h"

namespace {

// Extra steps each later reel spins while a scatter set anticipates.
constexpr int kAnticipationSteps = 60;
// Draws refused in a row before a configuration that leaves nothing drawable is reported.
constexpr int kMostRefusals = 1000;

constexpr std::string_view kNothingDrawable =
    "ERROR: No symbol can be drawn on this reel: check weights, clamps and chains in Symbol Setup.";
constexpr std::string_view kMissingReelWeights = "ERROR: A symbol with frequency per reel has no weight for this reel.";
constexpr std::string_view kBrokenChain = "ERROR: A chain links to a symbol that does not exist.";

bool IsDrawn(const engine::SceneObject& symbol) {
  return symbol.GetComponent<engine::SpriteRenderer>() || symbol.GetComponent<engine::MeshRenderer>();
}

}  // namespace

// Weights and the size of symbol 0 must be known before createSymbol runs. An early return leaves
// the column empty, which nextStep reports instead of spinning on.
void SlotReel::Awake() {
  const engine::Ref<engine::Transform> parent = transform().parent();
  slot = engine::ComponentOf<Slot>(parent);
  if (!slot) return;
  if (slot->symbolPrefabs.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLS);
    return;
  }
  cacheSymbolFrequency();
  if (!slot->symbolPrefabs[0] || !measureSymbol()) return;
  symbolPadding = symbolHeight * slot->verticalSymbolPaddingPercent / 100.0f;
  reelPadding = symbolWidth * slot->horizontalReelPaddingPercent / 100.0f;
  const engine::Vector3 machine = slot->transform().localPosition();
  heightOffset = (symbolHeight + symbolPadding) * static_cast<float>(slot->reelHeight / 2) - machine.y;
  widthOffset = (symbolWidth + reelPadding) * static_cast<float>(slot->numberOfReels / 2) - machine.x;
  engine::Vector3 local = transform().localPosition();
  local.x = (symbolWidth + reelPadding) * static_cast<float>(reelIndex - 1) - widthOffset;
  transform().SetLocalPosition(local);
  const auto& supplied = slot->suppliedResult;
  if (supplied.empty()) {
    createReelSymbols();
    return;
  }
  // A template that carries a result shows it from the start.
  const int windowTop = slot->reelHeight - slot->reelIndent - 1;
  // Placement positions count up from the bottom, grid rows down from the top. With reelHeight 5
  // and reelIndent 1, windowTop is 3, so positions 1, 2 and 3 show rows 2, 1 and 0, and position 0
  // is drawn.
  for (int position = 0; position < slot->reelHeight; ++position) {
    const int row = windowTop - position;
    const int* shown = position >= slot->reelIndent ? SlotCellAt(supplied, reelIndex - 1, row) : nullptr;
    createSymbol(position, shown ? *shown : -1);
  }
}

// Symbol 0 stands for all: its size sets the spacing of rows and reels, whatever the others
// measure.
bool SlotReel::measureSymbol() {
  const engine::SceneObject& symbol = *slot->symbolPrefabs[0];
  const engine::Vector3 machineScale = slot->transform().localScale();
  if (const auto sprite = symbol.GetComponent<engine::SpriteRenderer>()) {
    const engine::Vector3 scale = symbol.transform().localScale() * machineScale;
    const engine::Vector3 size = sprite->localBounds.Size();
    symbolHeight = size.y * scale.y;
    symbolWidth = size.x * scale.x;
    return true;
  }
  if (const auto mesh = symbol.GetComponent<engine::MeshRenderer>()) {
    const engine::Vector3 size = mesh->localBounds.Size();
    symbolHeight = size.y * machineScale.y;
    symbolWidth = size.x * machineScale.x;
    return true;
  }
  slot->logConfigError(SlotErrors::MISSING_RENDERER);
  return false;
}

// Builds the running totals getSymbol searches: weights 5, 3 and 2 give 5, 8 and 10. A weight of 0
// repeats the total before it, so it is never found. spinReel rebuilds the list, so new weights
// count from the next spin.
void SlotReel::cacheSymbolFrequency() {
  cumulativeFrequencyList.clear();
  totalFrequency = 0;
  for (std::size_t i = 0; i < slot->symbolFrequencies.size(); ++i) {
    if (i >= slot->symbolPrefabs.size() || !slot->symbolPrefabs[i]) continue;
    if (slot->symbolInfo.size() <= i) slot->symbolInfo.resize(i + 1);
    int weight = slot->symbolFrequencies[i];
    if (slot->symbolInfo[i].perReelFrequency) {
      const bool held = i < slot->reelFrequencies.size() && SlotHolds(slot->reelFrequencies[i].freq, reelIndex - 1);
      if (!held) slot->logConfigError(kMissingReelWeights);
      weight = held ? slot->reelFrequencies[i].freq[static_cast<std::size_t>(reelIndex - 1)] : 0;
    }
    totalFrequency += weight;
    cumulativeFrequencyList.push_back(totalFrequency);
  }
}

void SlotReel::createReelSymbols() {
  for (int position = 0; position < slot->reelHeight; ++position) createSymbol(position);
}

int SlotReel::countOf(int index) const {
  int count = 0;
  for (const auto& symbol : symbols) count += SymbolIndexOf(symbol) == index ? 1 : 0;
  return count;
}

// Applies to random draws only. Upper chain members are refused because getSymbol brings them in
// through link, and the reel clamp counts the whole column, rows outside the window included.
bool SlotReel::refused(int index) const {
  const SlotSymbolInfo& info = slot->symbolInfo[static_cast<std::size_t>(index)];
  if (!info.active) return true;
  if (info.clampPerReel > 0 && countOf(index) >= info.clampPerReel) return true;
  // Only a symbol clamped per reel is clamped in total.
  if (info.clampPerReel > 0 && info.clampTotal > 0 && slot->getSymbolCountCurrentlyTotal(index) >= info.clampTotal) {
    return true;
  }
  return info.linked && info.linkPosition != LinkPosition::Bottom;
}

// Takes the next member of an unfinished chain first, then the strip, then a weighted draw.
// lastSelected carries the chain between calls: if bottom 4 links to 5 and 5 links to top 6, the
// calls after 4 return 5 and 6.
int SlotReel::getSymbol() {
  const int symbolCount = static_cast<int>(slot->symbolInfo.size());
  if (const SlotSymbolInfo* last = SlotAt(slot->symbolInfo, lastSelected)) {
    // A link of 0 or less ends the chain, and the drawing goes on by chance.
    if (last->linked && last->linkPosition != LinkPosition::Top && last->link > 0) {
      if (last->link < symbolCount) return lastSelected = last->link;
      slot->logConfigError(kBrokenChain);
    }
  }
  if (!ReelStrip.empty()) {
    if (!SlotHolds(ReelStrip, reelStripIndex)) reelStripIndex = 0;
    const int index = ReelStrip[static_cast<std::size_t>(reelStripIndex)];
    reelStripIndex = (reelStripIndex + 1) % static_cast<int>(ReelStrip.size());
    return lastSelected = index;
  }
  if (totalFrequency < 1) {
    slot->logConfigError(kNothingDrawable);
    return lastSelected = 0;
  }
  int index = -1;
  for (int attempt = 0; attempt < kMostRefusals; ++attempt) {
    const auto drawn = static_cast<std::int64_t>(RNGManager::getRandomRange(slot->activeRNG, 1, totalFrequency + 1));
    int found = -1;
    // The first total at or above the draw wins: with totals 5, 8 and 10, a draw of 5 finds entry
    // 0 and 6 finds entry 1.
    for (std::size_t i = 0; i < cumulativeFrequencyList.size(); ++i) {
      if (cumulativeFrequencyList[i] >= drawn) {
        found = static_cast<int>(i);
        break;
      }
    }
    // Above the total (only the twister's top value) finds nothing and is drawn again.
    if (found < 0 || found >= symbolCount) continue;
    index = found;
    if (!refused(index)) return lastSelected = index;
  }
  // Nothing on this reel could be drawn: the last draw stands, so the spin still ends.
  slot->logConfigError(kNothingDrawable);
  return lastSelected = std::max(index, 0);
}

// The reel's own y drops with every step and is not reset here, so it is subtracted: with the reel
// at -6, a new symbol gets a local y 6 higher and still appears in its row.
void SlotReel::placeSymbol(engine::SceneObject& symbol, int position) {
  if (!IsDrawn(symbol)) return;
  const engine::Vector3 center = slot->reelCenter ? slot->reelCenter->position() : slot->transform().position();
  const float y = center.y + static_cast<float>(position) * (symbolHeight + symbolPadding) - heightOffset -
                  transform().localPosition().y;
  symbol.transform().SetLocalPosition({center.x, y, 0.0f});
}

void SlotReel::createSymbol(int position, int forcedIndex) {
  int index = forcedIndex;
  if (index < 0) {
    // nextStep lowers the count after this, so rows arrive bottom first: with reelHeight 5 and
    // reelIndent 1, counts 3, 2 and 1 take rows 2, 1 and 0. Other counts, and cells that name no
    // template, are drawn by getSymbol.
    const int s = symbolsSpinRemaining;
    if (s >= slot->reelIndent && s < slot->reelHeight - slot->reelIndent) {
      const int row = s - slot->reelIndent;
      const SlotGrid& grid = slot->useSuppliedResult ? slot->suppliedResult : slot->frozenPositions;
      if (const int* cell = SlotCellAt(grid, reelIndex - 1, row)) index = *cell;
    }
  }
  if (const auto* prefab = SlotAt(slot->symbolPrefabs, index); !prefab || !*prefab) index = getSymbol();
  engine::Ref<engine::SceneObject> symbol;
  if (slot->usePool) symbol = slot->getSymbolFromPool(index);
  if (!symbol) {
    const auto& original = slot->symbolPrefabs[static_cast<std::size_t>(index)];
    if (!original) return;
    engine::SceneObject& copy = engine::Instantiate(original);
    if (const auto info = copy.GetComponent<SlotSymbol>()) info->symbolIndex = index;
    copy.transform().SetLocalScale(copy.transform().localScale() * slot->transform().localScale());
    symbol = engine::Ref<engine::SceneObject>(copy);
  }
  symbol->transform().SetParent(engine::Ref<engine::Transform>(transform()));
  placeSymbol(*symbol, position);
  symbols.insert(symbols.begin(), symbol);
}

void SlotReel::removeBottomSymbol() {
  const engine::Ref<engine::SceneObject> bottom = symbols.back();
  symbols.pop_back();
  if (slot->usePool) {
    slot->returnSymbolToPool(bottom);
  } else if (bottom) {
    engine::Destroy(bottom);
  }
}

// The callbacks hold a reference to the reel, so if it is destroyed mid-step, `then` is not called
// and the spin ends there.
void SlotReel::step(float distance, float duration, engine::Ease ease, void (SlotReel::*then)()) {
  const engine::Ref<SlotReel> self(*this);
  const float end = transform().localPosition().y - distance;
  engine::Tweens::To([self] { return self ? self->transform().localPosition().y : 0.0f; },
                     [self](float y) {
                       if (!self) return;
                       engine::Vector3 local = self->transform().localPosition();
                       local.y = y;
                       self->transform().SetLocalPosition(local);
                     },
                     end, duration)
      .SetEase(ease)
      .OnComplete([self, then] {
        if (self) ((*self).*then)();
      });
}

void SlotReel::spinReel(float spinTime) {
  if (!slot) return;
  // Lifted children must be back on their symbols before a step removes those, or they would stay
  // on the reel.
  restoreBackgrounds();
  cacheSymbolFrequency();
  snapped = false;
  stopped = false;
  speed = slot->spinningSpeed;
  const float steps = spinTime / speed;
  // A time of 1.5 at speed 0.25 gives 6: the sixth nextStep reaches 0 and starts the last step.
  symbolsSpinRemaining = std::isfinite(steps) ? static_cast<int>(steps) : INT_MIN;
  // The first step leaves out the gap between symbols.
  step(symbolHeight, speed, engine::Ease::InOutBounce, &SlotReel::nextStep);
}

void SlotReel::nextStep() {
  if (symbols.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLS);
    return;
  }
  removeBottomSymbol();
  createSymbol(slot->reelHeight - 1);
  if (--symbolsSpinRemaining == 0) stopped = true;
  // Resetting the count on each step keeps the reel turning until the result is in; the reelHeight
  // steps then left are enough to bring in every window row.
  if (slot->waitingForResult) {
    stopped = false;
    symbolsSpinRemaining = slot->reelHeight;
  }
  const float pitch = symbolHeight + symbolPadding;
  if (stopped) {
    step(pitch, slot->easeOutTime, slot->reelEase, &SlotReel::finish);
    const engine::Ref<SlotReel> self(*this);
    engine::Tweens::DelayedCall(slot->easeOutTime * 0.5f, [self] {
      if (self) self->landingCheck();
    });
    slot->reelLanded(reelIndex);
    return;
  }
  step(pitch, anticipation ? speed * 0.5f : speed, engine::Ease::Linear, &SlotReel::nextStep);
}

void SlotReel::snapReel() {
  engine::Log::Info("waiting: {}", slot && slot->waitingForResult ? "True" : "False");
  if (!slot || snapped || slot->waitingForResult) return;
  snapped = true;
  // Just above the window's counts, so its rows still come from the grid: with reelHeight 5 and
  // reelIndent 1, 4 is followed by 3, 2 and 1. Without the snapped flag, repeated calls would keep
  // raising the count.
  symbolsSpinRemaining = slot->reelHeight - slot->reelIndent;
}

void SlotReel::landingCheck() {
  // Half-way through the last step, the rows that form the window once it ends.
  const int first = std::max(slot->reelIndent - 1, 0);
  // finish will add one symbol in front, so indices 0 to 2 here become the window's 1 to 3 with
  // reelHeight 5 and reelIndent 1. The count is only previewed; announceScatterHits raises it.
  const int last = slot->reelHeight - slot->reelIndent - 2;
  for (const SetsWrapper& set : slot->symbolSets) {
    if (set.typeofSet != SetsType::scatter) continue;
    for (const int member : set.symbols) {
      for (int position = first; position <= last && SlotHolds(symbols, position); ++position) {
        const auto& symbol = symbols[static_cast<std::size_t>(position)];
        if (SymbolIndexOf(symbol) == member) slot->scatterSymbolLanded(symbol, set.scatterCount + 1);
      }
    }
  }
}

void SlotReel::finish() {
  if (!symbols.empty()) {
    removeBottomSymbol();
    createSymbol(slot->reelHeight - 1);
  }
  const engine::Ref<SlotReel> self(*this);
  // Handlers run before announceScatterHits, so they see counts without this reel's hits; one of
  // them may destroy the reel, hence the test.
  OnReelDoneSpinning.Raise(reelIndex);
  if (!self) return;
  liftBackgrounds();
  announceScatterHits();
  anticipation = false;
}

void SlotReel::announceScatterHits() {
  const int reels = slot->numberOfReels;
  for (std::size_t setIndex = 0; setIndex < slot->symbolSets.size(); ++setIndex) {
    SetsWrapper& set = slot->symbolSets[setIndex];
    if (set.typeofSet != SetsType::scatter) continue;
    SlotScatterHitData hit(reelIndex);
    for (const int member : set.symbols) {
      for (int position = slot->reelIndent; position < slot->reelHeight - slot->reelIndent; ++position) {
        if (!SlotHolds(symbols, position)) break;
        const auto& symbol = symbols[static_cast<std::size_t>(position)];
        if (SymbolIndexOf(symbol) != member) continue;
        ++set.scatterCount;
        hit.hits = set.scatterCount;
        hit.setType = SetsType::scatter;
        hit.setIndex = static_cast<int>(setIndex);
        hit.setName = SlotHolds(slot->symbolSetNames, static_cast<int>(setIndex)) ? slot->symbolSetNames[setIndex] : "";
        hit.symbol = symbol;
        slot->scatterSymbolHit(hit);
      }
    }
    // The count includes earlier reels, so a reel without a hit can still prolong the later ones.
    const int count = set.scatterCount;
    // A missing entry does not anticipate.
    const auto& anticipate =
        SlotHolds(slot->setPays, static_cast<int>(setIndex)) ? slot->setPays[setIndex].anticipate : std::vector<bool>{};
    if (count < 1 || count >= reels || reelIndex >= reels || !SlotHolds(anticipate, count - 1) ||
        !anticipate[static_cast<std::size_t>(count - 1)]) {
      continue;
    }
    // reels is keyed from 0 and reelIndex starts at 1, so reelIndex is the key of the next reel.
    // If reel 2 of 5 lands with the count at 2 and anticipate[1] set, reel 3 speeds up and reels
    // 3, 4 and 5 each get 60 more steps.
    if (const auto next = slot->reels.find(reelIndex); next != slot->reels.end() && next->second) {
      next->second->anticipation = true;
    }
    for (int key = reelIndex; key < reels; ++key) {
      const auto later = slot->reels.find(key);
      if (later == slot->reels.end() || !later->second) continue;
      later->second->symbolsSpinRemaining += kAnticipationSteps;
      slot->anticipationScatterBegin(hit);
    }
  }
}

void SlotReel::liftBackgrounds() {
  for (const auto& symbol : symbols) {
    if (!symbol) continue;
    engine::Transform& parent = symbol->transform();
    // SetParent takes the child away from the symbol, so the first child is always the next one
    // and the loop ends. Each pair shares an index in the two lists.
    while (parent.childCount() > 0) {
      engine::Transform& child = parent.GetChild(0);
      symbolsParents.emplace_back(parent);
      symbolsChildren.emplace_back(child);
      child.SetParent(engine::Ref<engine::Transform>(transform()));
    }
  }
}

void SlotReel::restoreBackgrounds() {
  for (std::size_t i = 0; i < symbolsChildren.size(); ++i) {
    if (symbolsChildren[i] && symbolsParents[i]) symbolsChildren[i]->SetParent(symbolsParents[i]);
  }
  symbolsParents.clear();
  symbolsChildren.clear();
}
