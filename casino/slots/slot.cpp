/*
 * Runs a machine's spin from bet to payout as a set of states. spin takes the bet, starts the
 * reels and enters spinning; a further call snaps them. The last reel's event leads to
 * calculateWins, which pays and enters playingwins, or returns to ready. A result can be supplied
 * with the spin or while the reels wait for it. Symbols and win boxes are lent from pools that
 * Awake builds, disabling destroys and enabling builds again, and whoever takes one must hand it
 * back for reuse.
 */
#include "casino/slots/slot.h"

#include <fmt/format.h>

#include <string>

#include "casino/slots/slot_compute.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_errors.h"
#include "casino/slots/slot_lines.h"
#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_reel.h"
#include "casino/slots/slot_symbol.h"
#include "casino/slots/slot_wins.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/fx/tween.h"

namespace {

constexpr int kFrozenReels = 5;
constexpr int kFrozenRows = 4;
// Where returned win boxes wait, out of every camera's way.
const engine::Vector3 kWinboxParking{1000.0f, 1000.0f, 0.0f};

}  // namespace

void Slot::Awake() {
  waitingForResult = false;
  if (suppliedResult.empty()) useSuppliedResult = false;
  if (!reelCenter) reelCenter = engine::Ref<engine::Transform>(transform());
  // getSymbolFromPool finds no list before this call, so it has to precede the reels, which fill
  // their columns on waking.
  buildPools();
  for (int key = 0; key < numberOfReels; ++key) {
    engine::SceneObject& reelObject = engine::CreateObject("Reel" + std::to_string(key + 1), transform());
    // Kept inactive until the reel is listed in reels, so that it does not wake before the map
    // knows it.
    reelObject.SetActive(false);
    auto& reel = reelObject.AddComponent<SlotReel>(key + 1);
    reels[key] = engine::Ref<SlotReel>(reel);
    // The reel lays itself out and fills its column as it wakes.
    reelObject.SetActive(true);
  }
  // A grid set in the scene lasts only until the reels have woken; later spins need one of their
  // own.
  suppliedResult.clear();
  useSuppliedResult = false;
  resetFrozenPositions();
  refs = {GetComponent<SlotCredits>(), GetComponent<SlotWins>(), GetComponent<SlotCompute>(),
          GetComponent<SlotLines>()};
  if (betsPerLine.empty()) betsPerLine.push_back({1, true});
  if (displayLineBoxes == 0) displayLineBoxes = numberOfReels;
  engine::Tweens::Init();
  created_ = true;
}

void Slot::Start() { state = SlotState::ready; }

void Slot::OnEnable() {
  SlotReel::OnReelDoneSpinning.Add(*this, &Slot::OnReelDone);
  // Disabling gave the pools up; a machine enabled again gets new ones so it can spin again.
  if (created_) buildPools();
}

void Slot::OnDisable() {
  SlotReel::OnReelDoneSpinning.Remove(*this, &Slot::OnReelDone);
  destroyPools();
}

void Slot::spin(bool freeSpin) {
  // A win still on show is cut short by the next spin.
  if (state == SlotState::playingwins) setState(SlotState::ready);
  if (state == SlotState::spinning) {
    snap();
    return;
  }
  if (state != SlotState::ready) return;
  // A free spin skips the bet; a paid one without a credit keeper is refused like one the player
  // cannot afford.
  if (!freeSpin && !(refs.credits && refs.credits->placeBet())) {
    OnSpinInsufficentCredits.Raise();
    return;
  }
  // Raised before the reset below, so listeners still receive the last win.
  OnSpinBegin.Raise(refs.wins ? refs.wins->currentWin : nullptr);
  if (refs.wins) refs.wins->reset();
  for (SetsWrapper& set : symbolSets) set.scatterCount = 0;
  // With spinTime 2 and an increase of 0.5, reel 1 gets 1.5 seconds and reel 3 gets 2.5.
  for (const auto& [key, reel] : reels) {
    // The one second is taken off once, not once per reel.
    if (reel) reel->spinReel(spinTime + spinTimeIncPerReel * static_cast<float>(reel->reelIndex) - 1.0f);
  }
  setState(SlotState::spinning);
}

void Slot::spinWaitForResult(bool freeSpin) {
  // A running spin must not turn into one that waits for a result nobody will ask for.
  if (state == SlotState::spinning || state == SlotState::snapping) return;
  useSuppliedResult = true;
  waitingForResult = true;
  spin(freeSpin);
  // The bet may have been refused or the machine not ready; flags left on would carry the wait
  // over to the next plain spin.
  if (state != SlotState::spinning) {
    useSuppliedResult = false;
    waitingForResult = false;
  }
}

void Slot::spinWithResult(const SlotGrid& result, bool freeSpin) {
  // A refused grid does not cancel the spin, which goes ahead with the reels drawing their own
  // symbols.
  if (acceptsGrid(result)) {
    suppliedResult = result;
    useSuppliedResult = true;
  } else {
    suppliedResult.clear();
    useSuppliedResult = false;
  }
  spin(freeSpin);
}

void Slot::supplyResultToSpin(const SlotGrid& result) {
  if (!waitingForResult) engine::Log::Error("Call spinWaitForResult first");
  if (!acceptsGrid(result)) {
    endWaitingForResult();
    return;
  }
  suppliedResult = result;
  waitingForResult = false;
}

void Slot::endWaitingForResult() {
  suppliedResult.clear();
  useSuppliedResult = false;
  waitingForResult = false;
}

// Checks only the first numberOfReels columns and windowRows rows, so a larger grid passes. The
// first misfit ends both loops, and the size tests come before the indexing they protect. With 5
// symbols, an entry of 4 fits and 5 does not.
bool Slot::acceptsGrid(const SlotGrid& result) const {
  const int symbolCount = static_cast<int>(symbolPrefabs.size());
  bool fits = static_cast<int>(result.size()) >= numberOfReels;
  for (int key = 0; fits && key < numberOfReels; ++key) {
    const auto& rows = result[static_cast<std::size_t>(key)];
    fits = static_cast<int>(rows.size()) >= windowRows();
    for (int row = 0; fits && row < windowRows(); ++row) fits = rows[static_cast<std::size_t>(row)] < symbolCount;
  }
  if (!fits) {
    engine::Log::Error("A supplied result needs {} rows for each of {} reels, each below {}; the reels draw their own",
                       windowRows(), numberOfReels, symbolCount);
  }
  return fits;
}

// Listeners of the first event still find the old state in the machine, those of the second the
// new one.
void Slot::setState(SlotState newState) {
  OnSlotStateChangeFrom.Raise(state);
  state = newState;
  OnSlotStateChangeTo.Raise(newState);
}

void Slot::resetFrozenPositions() { frozenPositions.assign(kFrozenReels, std::vector<int>(kFrozenRows, -1)); }

// Leaves out reelIndent symbols at both ends of a reel: 5 symbols with an indent of 1 give three
// rows, from positions 1 to 3. The first reel sets the row count, and without it the grid is
// empty. A shorter reel is filled up with -1; a missing one gives an empty column, so the later
// columns keep their place.
SlotGrid Slot::getResultArray() const {
  SlotGrid result;
  const auto first = reels.find(0);
  if (first == reels.end() || !first->second) return result;
  const int rows = static_cast<int>(first->second->symbols.size()) - 2 * reelIndent;
  for (const auto& [key, reel] : reels) {
    std::vector<int> column;
    for (int row = 0; reel && row < rows; ++row) {
      const auto at = static_cast<std::size_t>(row + reelIndent);
      column.push_back(at < reel->symbols.size() ? SymbolIndexOf(reel->symbols[at]) : -1);
    }
    result.push_back(std::move(column));
  }
  return result;
}

void Slot::snap() {
  OnSpinSnap.Raise();
  // Set before the reels are snapped: should the last one finish inside snapReel, calculateWins
  // chooses the next state, which must not be overwritten afterwards.
  setState(SlotState::snapping);
  for (const auto& [key, reel] : reels) {
    if (reel) reel->snapReel();
  }
}

// Reel indexes start at 1, so with 5 reels only index 5 starts the count. This relies on the last
// reel stopping last, as a positive spinTimeIncPerReel arranges for reels that run their full
// time.
void Slot::OnReelDone(int reelIndex) {
  if (reelIndex == numberOfReels) calculateWins();
}

void Slot::calculateWins() {
  // Ends the use of a supplied grid, so the next spin draws its own unless given another.
  useSuppliedResult = false;
  const SlotWinSpin totals = refs.compute ? refs.compute->calculateAllLinesWins() : SlotWinSpin{};
  const int totalBet = refs.credits ? refs.credits->totalBet() : 0;
  OnSpinDone.Raise(totals.totalWonAdjusted, totalBet);
  if (totals.totalWonAdjusted >= 1) {
    setState(SlotState::playingwins);
    if (refs.credits) refs.credits->awardWin(totals.totalWonAdjusted);
  } else {
    // Ready comes first, so a listener of OnSpinDoneNoWins can start the next spin at once.
    setState(SlotState::ready);
    OnSpinDoneNoWins.Raise();
  }
  // Raised after a loss as well. The factor is a whole division: 25 won on a bet of 10 gives 2,
  // and a bet of 0 gives 0.
  OnAllWinsComputed.Raise(totals, totalBet > 0 ? totals.totalWonAdjusted / totalBet : 0);
}

engine::Ref<engine::SceneObject> Slot::makeCopy(const engine::Ref<engine::SceneObject>& original,
                                                engine::Transform& parent) {
  engine::SceneObject& copy = engine::Instantiate(original, engine::Ref<engine::Transform>(parent));
  copy.SetActive(false);
  copy.transform().SetLocalScale(copy.transform().localScale() * transform().localScale());
  return engine::Ref<engine::SceneObject>(copy);
}

// Called from both Awake and OnEnable; poolsBuilt_ keeps the second call from building twice. A
// missing symbol prefab turns usePool off on the way, hence the second test, and enabling the
// machine again then builds nothing either.
void Slot::buildPools() {
  if (!usePool || poolsBuilt_) return;
  poolsBuilt_ = true;
  buildSymbolPool();
  if (usePool) buildWinboxPool();
}

void Slot::buildSymbolPool() {
  engine::SceneObject& container = engine::CreateObject("_SymbolPool", transform());
  poolContainer = engine::Ref<engine::SceneObject>(container);
  pool.assign(symbolPrefabs.size(), {});
  // Lets any one symbol fill all the reels: a reelHeight of 5 on 5 reels gives 25 copies of each.
  const int copies = reelHeight * numberOfReels;
  for (std::size_t index = 0; index < symbolPrefabs.size(); ++index) {
    if (!symbolPrefabs[index]) {
      logConfigError(SlotErrors::MISSING_SYMBOL);
      usePool = false;
      return;
    }
    for (int i = 0; i < copies; ++i) {
      const auto symbol = makeCopy(symbolPrefabs[index], container.transform());
      // The index stamped here leads returnSymbolToPool back to the right list.
      if (const auto info = symbol->GetComponent<SlotSymbol>()) info->symbolIndex = static_cast<int>(index);
      if (index < symbolBgPrefabs.size() && symbolBgPrefabs[index]) {
        makeCopy(symbolBgPrefabs[index], symbol->transform())->SetActive(true);
      }
      pool[index].push_back(symbol);
    }
  }
}

void Slot::buildWinboxPool() {
  engine::SceneObject& container = engine::CreateObject("_SymbolWinboxPool", transform());
  poolWinboxContainer = engine::Ref<engine::SceneObject>(container);
  poolWinbox.assign(winboxPrefabs.size(), {});
  // The longest pay list sets the number of boxes: lists of 3 and 5 entries give 5, and no lists
  // give none.
  std::size_t copies = 0;
  for (const PaysWrapper& pays : setPays) copies = std::max(copies, pays.pays.size());
  for (std::size_t index = 0; index < winboxPrefabs.size(); ++index) {
    if (!winboxPrefabs[index]) continue;
    // A symbol with the same box as the one before shares its list.
    if (index > 0 && winboxPrefabs[index] == winboxPrefabs[index - 1]) continue;
    for (std::size_t i = 0; i < copies; ++i) {
      poolWinbox[index].push_back(makeCopy(winboxPrefabs[index], container.transform()));
    }
  }
}

// Destroys what waits in the lists; a symbol lent out is in none of them and is not destroyed
// here. Resetting poolsBuilt_ is what lets OnEnable build again.
void Slot::destroyPools() {
  for (const auto& list : pool) {
    for (const auto& symbol : list) {
      if (symbol) engine::Destroy(symbol);
    }
  }
  for (const auto& list : poolWinbox) {
    for (const auto& winbox : list) {
      if (winbox) engine::Destroy(winbox);
    }
  }
  pool.clear();
  poolWinbox.clear();
  if (poolContainer) engine::Destroy(poolContainer);
  if (poolWinboxContainer) engine::Destroy(poolWinboxContainer);
  poolContainer = {};
  poolWinboxContainer = {};
  poolsBuilt_ = false;
}

// Takes from the front while returns go to the back, so the copies are used in turn. Destroyed
// entries are dropped until a live one leads the list. The symbol comes out active and without a
// parent, for the caller to place.
engine::Ref<engine::SceneObject> Slot::getSymbolFromPool(int symbolIndex) {
  auto* pooled = SlotAt(pool, symbolIndex);
  if (!pooled) return {};
  auto& list = *pooled;
  while (!list.empty() && !list.front()) list.erase(list.begin());
  if (list.empty()) {
    // Sized so this never happens with a sound configuration; a fresh copy keeps the reel whole.
    const auto* prefab = SlotAt(symbolPrefabs, symbolIndex);
    if (!prefab || !*prefab) return {};
    list.push_back(makeCopy(*prefab, transform()));
    if (const auto info = list.back()->GetComponent<SlotSymbol>()) info->symbolIndex = symbolIndex;
  }
  const engine::Ref<engine::SceneObject> symbol = list.front();
  list.erase(list.begin());
  symbol->transform().SetParent({});
  symbol->SetActive(true);
  return symbol;
}

void Slot::returnSymbolToPool(const engine::Ref<engine::SceneObject>& symbol) {
  if (!symbol) return;
  // Raised while the symbol is still active and in place, before it moves under the container.
  OnSymbolReturningToPool.Raise(symbol);
  const int index = SymbolIndexOf(symbol);
  if (auto* pooled = SlotAt(pool, index)) pooled->push_back(symbol);
  if (poolContainer) symbol->transform().SetParent(engine::Ref<engine::Transform>(poolContainer->transform()));
  symbol->SetActive(false);
}

engine::Ref<engine::SceneObject> Slot::getWinboxFromPool(int symbolIndex) {
  auto* pooled = SlotAt(poolWinbox, symbolIndex);
  if (!pooled) return {};
  auto& list = *pooled;
  while (!list.empty() && !list.front()) list.erase(list.begin());
  // Unlike symbols, boxes are not made on demand, so the caller must be ready for none.
  if (list.empty()) return {};
  const engine::Ref<engine::SceneObject> winbox = list.front();
  list.erase(list.begin());
  winbox->transform().SetParent({});
  winbox->SetActive(true);
  return winbox;
}

// The list is found from the symbol the box hangs on, not from the index passed, so return a box
// before detaching it from its symbol. A box whose parent has no SlotSymbol is parked and switched
// off but joins no list.
void Slot::returnWinboxToPool(const engine::Ref<engine::SceneObject>& winbox, int /*symbolIndex*/) {
  if (!winbox) return;
  const engine::Ref<engine::Transform> parent = winbox->transform().parent();
  if (parent) {
    const int index = SymbolIndexOf(engine::Ref<engine::SceneObject>(parent->sceneObject()));
    auto* pooled = SlotAt(poolWinbox, index);
    if (parent->sceneObject().GetComponent<SlotSymbol>() && pooled) pooled->push_back(winbox);
  }
  if (poolWinboxContainer)
    winbox->transform().SetParent(engine::Ref<engine::Transform>(poolWinboxContainer->transform()));
  winbox->transform().SetPosition(kWinboxParking);
  winbox->SetActive(false);
}

int Slot::getSymbolCountCurrentlyTotal(int index) const {
  int count = 0;
  for (const auto& [key, reel] : reels) {
    if (reel) count += reel->countOf(index);
  }
  return count;
}

void Slot::log(std::string_view text) const {
  if (debugMode) engine::Log::Info("{}", text);
}

void Slot::logError(std::string_view text) const {
  if (debugMode) engine::Log::Error("{}", text);
}

// Speaks only in debugMode; otherwise a missing symbol prefab shows just as usePool turned off.
void Slot::logConfigError(std::string_view text) const {
  if (debugMode) engine::Log::Error("{}", text);
}
