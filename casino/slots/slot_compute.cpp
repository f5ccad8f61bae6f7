/*
 * Evaluates a landed spin in one pass: copies the needed reel cells into flat arrays, then works
 * out line wins, scatter wins and linked chains from that copy. Line and scatter wins go through
 * the same announcing step, which stores the record, raises it on the machine and adds up the
 * totals; chains are only announced. The machine pointer, bet and window arrays are set at the
 * start of an evaluation and shared by the helpers, so these must not run before it. Win records
 * are reused from spin to spin.
 */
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

// Twelve characters hold any 32-bit int, whose longest form, -2147483648, takes eleven, so the
// conversion cannot run out of room.
void AppendNumber(std::string& text, int number) {
  std::array<char, 12> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

}  // namespace

void SlotCompute::Start() { slot = GetComponent<Slot>(); }

int SlotCompute::betPerLine() const { return machine_->refs.credits ? machine_->refs.credits->betPerLine : 0; }

void SlotCompute::readWindow(int linesPlayed) {
  const Slot& machine = *machine_;
  reels_ = std::max(machine.numberOfReels, 0);
  height_ = std::max(machine.reelHeight, 0);
  const auto size = static_cast<std::size_t>(reels_ * height_);
  // Cells are laid out reel by reel, at key * height + position: with height 5, row 2 of reel 3 is
  // cell 17. Cells that are never filled keep -1 and an empty reference.
  windowSymbols_.assign(size, -1);
  windowObjects_.assign(size, {});
  // Only the rows that are evaluated or that a played line crosses are looked up.
  int first = machine.reelIndent;
  // With a height of 5 and an indent of 1 the rows start as 1 to 3; a played line that crosses row
  // 0 widens them to 0 to 3.
  int last = machine.reelHeight - machine.reelIndent - 1;
  for (int line = 0; line < linesPlayed; ++line) {
    for (const int position : machine.lines[static_cast<std::size_t>(line)].positions) {
      first = std::min(first, position);
      last = std::max(last, position);
    }
  }
  // Payline rows come from configuration and may lie outside the reel, so the range is cut back
  // before it indexes the arrays.
  first = std::max(first, 0);
  last = std::min(last, height_ - 1);
  for (const auto& [key, reel] : machine.reels) {
    if (key < 0 || key >= reels_ || !reel) continue;
    const auto& symbols = reel->symbols;
    for (int position = first; position <= last && SlotHolds(symbols, position); ++position) {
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
  // The result is a reference, so the empty case needs a list that outlives the call.
  static const std::vector<int> none;
  return SlotHolds(machine_->setPays, setIndex) ? machine_->setPays[static_cast<std::size_t>(setIndex)].pays : none;
}

SlotWinSpin SlotCompute::calculateAllLinesWins() {
  // Last spin's records are offered for reuse before the list is cleared; one that a listener
  // still holds is left to that listener.
  for (SlotWinDataPtr& win : lineResultData) recycle(std::move(win));
  lineResultData.clear();
  slotWinSpin = {};
  if (!slot) slot = GetComponent<Slot>();
  if (!slot) return slotWinSpin;
  // Looked up once for the whole evaluation: a destroy takes effect only at the frame's end, so
  // the machine outlives every handler that an announcement calls.
  machine_ = slot.get();
  // Without a credit keeper one line is evaluated, but the bet is then 0, so no line or scatter
  // win comes out.
  const int linesPlayed = machine_->refs.credits ? machine_->refs.credits->linesPlayed : 1;
  // Guards the unchecked line indexing further on: every line number below linesPlayed must exist.
  if (machine_->lines.empty() || static_cast<int>(machine_->lines.size()) < linesPlayed) {
    machine_->logConfigError(SlotErrors::NO_LINES);
    return slotWinSpin;
  }
  if (machine_->symbolSets.empty()) {
    machine_->logConfigError(SlotErrors::NO_SYMBOLSETS);
    return slotWinSpin;
  }
  // The order matters: the window must be filled before the pays look at it, and both must be done
  // before a line is matched.
  pays_.Read(*machine_);
  readWindow(linesPlayed);
  pays_.Look(windowSymbols_);
  bet_ = betPerLine();
  SlotWinDataPtr best;
  for (int line = 0; line < linesPlayed; ++line) {
    SlotWinDataPtr win = lineWin(line);
    if (!win) continue;
    // With the flag set nothing is announced until all lines are compared: pays of 20, 50 and 50
    // announce the third line alone. Scatter wins are not part of this choice.
    if (!payHighestLineWinOnly) {
      announce(std::move(win));
    } else if (!best || win->paid >= best->paid) {
      // A later line that pays as much replaces the best.
      recycle(std::exchange(best, std::move(win)));
    } else {
      recycle(std::move(win));
    }
  }
  if (best) announce(std::move(best));
  calculateScatterPays();
  calculateLinkedSymbols();
  return slotWinSpin;
}

SlotWinDataPtr SlotCompute::lineWin(int lineNumber) {
  const std::vector<int>& positions = machine_->lines[static_cast<std::size_t>(lineNumber)].positions;
  // A fault costs only this line its win; the caller goes on with the next one.
  switch (pays_.BestLineMatch(positions, best_)) {
    case SlotLineFault::rowOutsideReel:
      machine_->logConfigError(kRowOutsideReel);
      return nullptr;
    case SlotLineFault::missingPay:
      machine_->logConfigError(kMissingPay);
      return nullptr;
    case SlotLineFault::none:
      break;
  }
  // A set pay of 5 at a bet of 3 per line gives 15; a product below 1 makes no record.
  const int pay = best_.pay * bet_;
  if (pay < 1) return nullptr;
  SlotWinDataPtr win = freshWin(lineNumber);
  win->paid = pay;
  win->matches = best_.matches;
  win->setIndex = best_.set;
  for (std::size_t key = 0; key < positions.size(); ++key) {
    // Bit n of the mask stands for reel key n, so a mask of binary 111 collects the symbols of
    // reels 0, 1 and 2 on this line.
    if ((best_.keys >> key & 1u) != 0) win->symbols.push_back(objectAt(static_cast<int>(key), positions[key]));
  }
  win->setType = machine_->symbolSets[static_cast<std::size_t>(best_.set)].typeofSet;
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
  // A count of one means this parameter is the last holder. Callers must move their pointer in,
  // since a copy kept by the caller would make it two and the record would not be reused.
  if (win && win.use_count() == 1) spareWins_.push_back(std::move(win));
}

const std::string& SlotCompute::nameOf(int setIndex) const {
  static const std::string none;
  return SlotHolds(machine_->symbolSetNames, setIndex) ? machine_->symbolSetNames[static_cast<std::size_t>(setIndex)]
                                                       : none;
}

const std::string& SlotCompute::upperNameOf(int setIndex) {
  const std::string& name = nameOf(setIndex);
  const auto at = static_cast<std::size_t>(setIndex);
  // Growing the cache can move its entries, so the returned reference is for immediate use, as
  // when it is appended to a readout.
  if (upperNames_.size() <= at) upperNames_.resize(at + 1);
  auto& [source, upper] = upperNames_[at];
  if (source != name) {
    source = name;
    upper = engine::ToUpper(name);
  }
  return upper;
}

// The plain total counts the pay before the handlers run and the adjusted total after: a win of 20
// that a handler doubles adds 20 to one and 40 to the other. The record is stored first, so
// handlers already find it in the list.
void SlotCompute::announce(SlotWinDataPtr win) {
  slotWinSpin.totalWon += win->paid;
  lineResultData.push_back(std::move(win));
  machine_->computedWinLine(lineResultData.back());
  // A handler may have changed the pay.
  slotWinSpin.totalWonAdjusted += lineResultData.back()->paid;
}

void SlotCompute::calculateScatterPays() {
  const int top = machine_->reelIndent;
  const int bottom = machine_->reelHeight - machine_->reelIndent - 1;
  for (std::size_t setIndex = 0; setIndex < machine_->symbolSets.size(); ++setIndex) {
    if (machine_->symbolSets[setIndex].typeofSet != SetsType::scatter) continue;
    const int set = static_cast<int>(setIndex);
    const int hits = pays_.ScatterHits(windowSymbols_, set);
    if (hits < 1) continue;
    const std::vector<int>& pays = paysOf(set);
    // Entry hits - 1 is read below, so the list must reach that far: three hits on pays 0, 0, 5 at
    // a bet of 2 give 10. A shorter list ends the scatter pass, leaving wins already announced in
    // place.
    if (static_cast<int>(pays.size()) < hits) {
      machine_->logConfigError(SlotErrors::CLAMP_SCATTER);
      return;
    }
    // A scatter pays per credit of bet per line, whatever the lines played.
    const int pay = pays[static_cast<std::size_t>(hits - 1)] * bet_;
    // Raised before the zero check, so a hit that pays nothing is reported here too, though it
    // makes no win record.
    GameEvents::Chance::increaseChanceEarnings.Raise(pay);
    if (pay <= 0) continue;
    // Scatter wins belong to no payline, which -1 marks.
    SlotWinDataPtr win = freshWin(-1);
    for (int key = 0; key < machine_->numberOfReels; ++key) {
      for (int position = top; position <= bottom; ++position) {
        if (pays_.Holds(set, landedSymbol(key, position))) win->symbols.push_back(objectAt(key, position));
      }
    }
    win->paid = pay;
    win->matches = hits;
    win->setType = SetsType::scatter;
    win->setIndex = set;
    win->setName = nameOf(set);
    std::string& text = win->readout;
    AppendNumber(text, hits);
    text += ' ';
    text += upperNameOf(set);
    text += " SCATTER PAYS ";
    AppendNumber(text, pay);
    announce(std::move(win));
  }
}

// Walks each reel's evaluated rows downwards as a small state machine: a top opens a chain, a
// middle of the same name sets progress to 1, and a bottom of that name announces it. Top, middle,
// bottom is announced; top, bottom is not. Symbols that are not linked are passed over without
// closing the chain.
void SlotCompute::calculateLinkedSymbols() {
  const Slot& machine = *machine_;
  std::string chain;
  for (int key = 0; key < machine.numberOfReels; ++key) {
    // Reset for each reel, so a chain cannot run from one reel into the next.
    bool inChain = false;
    int progress = 0;
    for (int position = machine.reelIndent; position < machine.reelHeight - machine.reelIndent; ++position) {
      const int index = landedSymbol(key, position);
      if (!SlotHolds(machine.symbolInfo, index)) continue;
      const SlotSymbolInfo& info = machine.symbolInfo[static_cast<std::size_t>(index)];
      if (!info.linked) continue;
      switch (info.linkPosition) {
        case LinkPosition::Top:
          // A further top inside an open chain does not rename it.
          if (!inChain) chain = info.linkName;
          inChain = true;
          break;
        case LinkPosition::Mid:
          if (inChain && info.linkName == chain) {
            progress = 1;
          } else {
            // A middle of another name breaks the chain, and a new top is needed before a bottom
            // can count.
            progress = 0;
            inChain = false;
          }
          break;
        case LinkPosition::Bottom:
          // A bottom that does not match leaves an open chain as it is.
          if (!inChain || info.linkName != chain) break;
          if (progress == 1) {
            machine_->linkedSymbolLanded(key, info.linkName);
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
