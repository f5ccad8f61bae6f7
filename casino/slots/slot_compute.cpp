#include "casino/slots/slot_compute.h"

#include <algorithm>
#include <string>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_errors.h"
#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_reel.h"
#include "casino/slots/slot_symbol.h"
#include "casino/slots/slot_window_pays.h"
#include "engine/text/casing.h"
#include "game/events/game_events.h"

using SolvaneGames::Events::GameEvents;

namespace {

constexpr std::string_view kMissingPay = "ERROR: A set has no pay for a line's number of matches.";
constexpr std::string_view kRowOutsideReel = "ERROR: A payline row lies outside its reel.";

}  // namespace

void SlotCompute::Start() { slot = GetComponent<Slot>(); }

int SlotCompute::betPerLine() const { return slot && slot->refs.credits ? slot->refs.credits->betPerLine : 0; }

engine::Ref<engine::SceneObject> SlotCompute::objectAt(int reelKey, int position) const {
  const auto reel = slot->reels.find(reelKey);
  if (reel == slot->reels.end() || !reel->second || !SlotHolds(reel->second->symbols, position)) return {};
  return reel->second->symbols[static_cast<std::size_t>(position)];
}

int SlotCompute::symbolAt(int reelKey, int position) const { return SymbolIndexOf(objectAt(reelKey, position)); }

void SlotCompute::readWindow() {
  const int height = std::max(slot->reelHeight, 0);
  windowSymbols_.assign(static_cast<std::size_t>(std::max(slot->numberOfReels, 0) * height), -1);
  for (int key = 0; key < slot->numberOfReels; ++key) {
    for (int position = 0; position < height; ++position) {
      windowSymbols_[static_cast<std::size_t>(key * height + position)] = symbolAt(key, position);
    }
  }
}

int SlotCompute::landedSymbol(int reelKey, int position) const {
  if (reelKey < 0 || reelKey >= slot->numberOfReels || position < 0 || position >= slot->reelHeight) return -1;
  return windowSymbols_[static_cast<std::size_t>(reelKey * slot->reelHeight + position)];
}

const std::vector<int>& SlotCompute::paysOf(int setIndex) const {
  static const std::vector<int> none;
  return SlotHolds(slot->setPays, setIndex) ? slot->setPays[static_cast<std::size_t>(setIndex)].pays : none;
}

SlotWinSpin SlotCompute::calculateAllLinesWins() {
  lineResultData.clear();
  slotWinSpin = {};
  if (!slot) slot = GetComponent<Slot>();
  if (!slot) return slotWinSpin;
  const int linesPlayed = slot->refs.credits ? slot->refs.credits->linesPlayed : 1;
  if (slot->lines.empty() || static_cast<int>(slot->lines.size()) < linesPlayed) {
    slot->logConfigError(SlotErrors::NO_LINES);
    return slotWinSpin;
  }
  if (slot->symbolSets.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLSETS);
    return slotWinSpin;
  }
  readWindow();
  SlotWinDataPtr best;
  for (int line = 0; line < linesPlayed; ++line) {
    const SlotWinDataPtr win = lineWin(line);
    if (!win) continue;
    if (!payHighestLineWinOnly) {
      announce(win);
    } else if (!best || win->paid >= best->paid) {
      // A later line that pays as much replaces the best.
      best = win;
    }
  }
  if (best) announce(best);
  calculateScatterPays();
  calculateLinkedSymbols();
  return slotWinSpin;
}

SlotWinDataPtr SlotCompute::lineWin(int lineNumber) {
  const std::vector<int>& positions = slot->lines[static_cast<std::size_t>(lineNumber)].positions;
  switch (BestLineMatch(*slot, windowSymbols_, positions, best_, matchedKeys_)) {
    case SlotLineFault::rowOutsideReel:
      slot->logConfigError(kRowOutsideReel);
      return nullptr;
    case SlotLineFault::missingPay:
      slot->logConfigError(kMissingPay);
      return nullptr;
    case SlotLineFault::none:
      break;
  }
  const int pay = best_.pay * betPerLine();
  if (pay < 1) return nullptr;
  auto win = std::make_shared<SlotWinData>(lineNumber);
  win->paid = pay;
  win->matches = best_.matches;
  win->setIndex = best_.set;
  win->symbols.reserve(best_.keys.size());
  for (const int key : best_.keys) win->symbols.push_back(objectAt(key, positions[static_cast<std::size_t>(key)]));
  win->setType = slot->symbolSets[static_cast<std::size_t>(best_.set)].typeofSet;
  win->setName =
      SlotHolds(slot->symbolSetNames, best_.set) ? slot->symbolSetNames[static_cast<std::size_t>(best_.set)] : "";
  win->readout = engine::ToUpper(std::to_string(best_.matches) + " " + win->setName + " ON LINE " +
                                 std::to_string(lineNumber + 1) + " PAYS " + std::to_string(pay));
  return win;
}

void SlotCompute::announce(const SlotWinDataPtr& win) {
  lineResultData.push_back(win);
  slotWinSpin.totalWon += win->paid;
  slot->computedWinLine(win);
  // A handler may have changed the pay.
  slotWinSpin.totalWonAdjusted += lineResultData.back()->paid;
}

void SlotCompute::calculateScatterPays() {
  const int top = slot->reelIndent;
  const int bottom = slot->reelHeight - slot->reelIndent - 1;
  for (std::size_t setIndex = 0; setIndex < slot->symbolSets.size(); ++setIndex) {
    const SetsWrapper& set = slot->symbolSets[setIndex];
    if (set.typeofSet != SetsType::scatter) continue;
    const int hits = ScatterHits(*slot, windowSymbols_, set);
    if (hits < 1) continue;
    const std::vector<int>& pays = paysOf(static_cast<int>(setIndex));
    if (static_cast<int>(pays.size()) < hits) {
      slot->logConfigError(SlotErrors::CLAMP_SCATTER);
      return;
    }
    // A scatter pays per credit of bet per line, whatever the lines played.
    const int pay = pays[static_cast<std::size_t>(hits - 1)] * betPerLine();
    GameEvents::Chance::increaseChanceEarnings.Raise(pay);
    if (pay <= 0) continue;
    auto win = std::make_shared<SlotWinData>(-1);
    for (int key = 0; key < slot->numberOfReels; ++key) {
      for (int position = top; position <= bottom; ++position) {
        if (std::ranges::find(set.symbols, landedSymbol(key, position)) != set.symbols.end()) {
          win->symbols.push_back(objectAt(key, position));
        }
      }
    }
    win->paid = pay;
    win->matches = hits;
    win->setType = SetsType::scatter;
    win->setIndex = static_cast<int>(setIndex);
    win->setName = SlotHolds(slot->symbolSetNames, static_cast<int>(setIndex)) ? slot->symbolSetNames[setIndex] : "";
    win->readout = engine::ToUpper(std::to_string(hits) + " " + win->setName + " SCATTER PAYS " + std::to_string(pay));
    announce(win);
  }
}

void SlotCompute::calculateLinkedSymbols() {
  std::string chain;
  for (int key = 0; key < slot->numberOfReels; ++key) {
    bool inChain = false;
    int progress = 0;
    for (int position = slot->reelIndent; position < slot->reelHeight - slot->reelIndent; ++position) {
      const int index = landedSymbol(key, position);
      if (!SlotHolds(slot->symbolInfo, index)) continue;
      const SlotSymbolInfo& info = slot->symbolInfo[static_cast<std::size_t>(index)];
      if (!info.linked) continue;
      switch (info.linkPosition) {
        case LinkPosition::Top:
          if (!inChain) chain = info.linkName;
          inChain = true;
          break;
        case LinkPosition::Mid:
          if (inChain && info.linkName == chain) {
            progress = 1;
          } else {
            progress = 0;
            inChain = false;
          }
          break;
        case LinkPosition::Bottom:
          if (!inChain || info.linkName != chain) break;
          if (progress == 1) {
            slot->linkedSymbolLanded(key, info.linkName);
            progress = 2;
          } else {
            progress = 0;
          }
          inChain = false;
          break;
      }
    }
  }
}
