#include "casino/slots/slot_compute.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_errors.h"
#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_reel.h"
#include "casino/slots/slot_symbol.h"
#include "casino/slots/slot_window_pays.h"
#include "engine/text/casing.h"
#include "foundation/events/game_events.h"

using SolvaneGames::Events::GameEvents;

namespace {

constexpr std::string_view kMissingPay = "ERROR: A set has no pay for a line's number of matches.";
constexpr std::string_view kRowOutsideReel = "ERROR: A payline row lies outside its reel.";

void AppendNumber(std::string& text, int number) {
  std::array<char, 12> digits{};
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

}  // namespace

void SlotCompute::Start() { slot = GetComponent<Slot>(); }

int SlotCompute::betPerLine() const { return slot && slot->refs.credits ? slot->refs.credits->betPerLine : 0; }

void SlotCompute::readWindow() {
  reels_ = std::max(slot->numberOfReels, 0);
  height_ = std::max(slot->reelHeight, 0);
  const auto size = static_cast<std::size_t>(reels_ * height_);
  windowSymbols_.assign(size, -1);
  windowObjects_.assign(size, {});
  for (const auto& [key, reel] : slot->reels) {
    if (key < 0 || key >= reels_ || !reel) continue;
    const auto& symbols = reel->symbols;
    for (int position = 0; position < height_ && SlotHolds(symbols, position); ++position) {
      const auto at = static_cast<std::size_t>(key * height_ + position);
      windowObjects_[at] = symbols[static_cast<std::size_t>(position)];
      windowSymbols_[at] = SymbolIndexOf(windowObjects_[at]);
    }
  }
}

int SlotCompute::landedSymbol(int reelKey, int position) const {
  if (reelKey < 0 || reelKey >= reels_ || position < 0 || position >= height_) return -1;
  return windowSymbols_[static_cast<std::size_t>(reelKey * height_ + position)];
}

engine::Ref<engine::SceneObject> SlotCompute::objectAt(int reelKey, int position) const {
  if (reelKey < 0 || reelKey >= reels_ || position < 0 || position >= height_) return {};
  return windowObjects_[static_cast<std::size_t>(reelKey * height_ + position)];
}

const std::vector<int>& SlotCompute::paysOf(int setIndex) const {
  static const std::vector<int> none;
  return SlotHolds(slot->setPays, setIndex) ? slot->setPays[static_cast<std::size_t>(setIndex)].pays : none;
}

SlotWinSpin SlotCompute::calculateAllLinesWins() {
  for (SlotWinDataPtr& win : lineResultData) recycle(std::move(win));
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
  bet_ = betPerLine();
  SlotWinDataPtr best;
  for (int line = 0; line < linesPlayed; ++line) {
    SlotWinDataPtr win = lineWin(line);
    if (!win) continue;
    if (!payHighestLineWinOnly) {
      announce(win);
    } else if (!best || win->paid >= best->paid) {
      // A later line that pays as much replaces the best.
      recycle(std::exchange(best, win));
    } else {
      recycle(std::move(win));
    }
  }
  if (best) announce(best);
  calculateScatterPays();
  calculateLinkedSymbols();
  return slotWinSpin;
}

SlotWinDataPtr SlotCompute::lineWin(int lineNumber) {
  const std::vector<int>& positions = slot->lines[static_cast<std::size_t>(lineNumber)].positions;
  switch (BestLineMatch(*slot, windowSymbols_, positions, best_)) {
    case SlotLineFault::rowOutsideReel:
      slot->logConfigError(kRowOutsideReel);
      return nullptr;
    case SlotLineFault::missingPay:
      slot->logConfigError(kMissingPay);
      return nullptr;
    case SlotLineFault::none:
      break;
  }
  const int pay = best_.pay * bet_;
  if (pay < 1) return nullptr;
  SlotWinDataPtr win = freshWin(lineNumber);
  win->paid = pay;
  win->matches = best_.matches;
  win->setIndex = best_.set;
  for (std::size_t key = 0; key < positions.size(); ++key) {
    if ((best_.keys >> key & 1u) != 0) win->symbols.push_back(objectAt(static_cast<int>(key), positions[key]));
  }
  win->setType = slot->symbolSets[static_cast<std::size_t>(best_.set)].typeofSet;
  win->setName = nameOf(best_.set);
  std::string& text = win->readout;
  AppendNumber(text, best_.matches);
  text += ' ';
  text += upperNameOf(best_.set);
  text += " ON LINE ";
  AppendNumber(text, lineNumber + 1);
  text += " PAYS ";
  AppendNumber(text, pay);
  return win;
}

SlotWinDataPtr SlotCompute::freshWin(int lineNumber) {
  if (spareWins_.empty()) return std::make_shared<SlotWinData>(lineNumber);
  SlotWinDataPtr win = std::move(spareWins_.back());
  spareWins_.pop_back();
  // Field by field, so that its texts and list keep their storage.
  win->lineNumber = lineNumber;
  win->paid = 0;
  win->matches = 0;
  win->setType = SetsType::normal;
  win->setIndex = 0;
  win->setName.clear();
  win->readout.clear();
  win->symbols.clear();
  return win;
}

void SlotCompute::recycle(SlotWinDataPtr win) {
  if (win && win.use_count() == 1) spareWins_.push_back(std::move(win));
}

const std::string& SlotCompute::nameOf(int setIndex) const {
  static const std::string none;
  return SlotHolds(slot->symbolSetNames, setIndex) ? slot->symbolSetNames[static_cast<std::size_t>(setIndex)] : none;
}

const std::string& SlotCompute::upperNameOf(int setIndex) {
  const std::string& name = nameOf(setIndex);
  const auto at = static_cast<std::size_t>(setIndex);
  if (upperNames_.size() <= at) upperNames_.resize(at + 1);
  auto& [source, upper] = upperNames_[at];
  if (source != name) {
    source = name;
    upper = engine::ToUpper(name);
  }
  return upper;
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
    const int pay = pays[static_cast<std::size_t>(hits - 1)] * bet_;
    GameEvents::Chance::increaseChanceEarnings.Raise(pay);
    if (pay <= 0) continue;
    SlotWinDataPtr win = freshWin(-1);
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
    win->setName = nameOf(static_cast<int>(setIndex));
    std::string& text = win->readout;
    AppendNumber(text, hits);
    text += ' ';
    text += upperNameOf(static_cast<int>(setIndex));
    text += " SCATTER PAYS ";
    AppendNumber(text, pay);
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
