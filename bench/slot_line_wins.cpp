// A slot machine's win computation over a landed window (5 reels, 3 rows, 20 lines, 9 line sets
// and a scatter set, wilds among the symbols and a chain), against the same rules evaluated over
// flat arrays: the window of line wins with every line paying and with only the best line kept,
// and a whole spin's window where lines, scatters and a chain all come in, its events raised to
// no listener. Both report allocations per spin: the counting operator new below sees every
// allocation in this binary.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/per_item.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_compute.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_machine_builder.h"
#include "engine/core/core.h"
#include "engine/core/instantiate.h"

namespace {

std::atomic<std::int64_t> allocations{0};

}  // namespace

// GCC takes the free() inside a replaced operator delete for a mismatch with new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

enum Symbol { Cherry, Lemon, Orange, Plum, Bell, Bar, Seven, Wild, Star, ChainTop, ChainMid, ChainBottom, kSymbols };

constexpr int kReels = 5;
constexpr int kRows = 3;
// One hidden row above and below the window.
constexpr int kIndent = 1;

struct SetRule {
  SetsType type;
  std::vector<int> symbols;
  std::vector<int> pays;
  bool explicitOrder = false;
};

const std::vector<SetRule>& SetRules() {
  static const std::vector<SetRule> rules{
      {SetsType::normal, {Cherry}, {0, 2, 5, 10, 20}},
      {SetsType::normal, {Lemon}, {0, 0, 5, 10, 25}},
      {SetsType::normal, {Orange}, {0, 0, 5, 15, 30}},
      {SetsType::normal, {Plum}, {0, 0, 10, 20, 40}},
      {SetsType::normal, {Bell}, {0, 0, 15, 30, 60}},
      {SetsType::normal, {Bar}, {0, 0, 20, 50, 100}},
      {SetsType::normal, {Seven}, {0, 0, 30, 100, 500}},
      {SetsType::anywhere, {Cherry, Lemon, Orange, Plum}, {0, 0, 1, 3, 8}},
      {SetsType::normal, {Bar, Seven, Bar, Seven, Bar}, {0, 0, 40, 80, 200}, true},
      {SetsType::scatter, {Star}, {0, 2, 10, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 90000, 99999}},
  };
  return rules;
}

// Window rows of each payline, one per reel.
const std::vector<std::array<int, kReels>>& LineRows() {
  static const std::vector<std::array<int, kReels>> lines{
      {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
      {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 1, 1, 1, 0},
      {2, 1, 1, 1, 2}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
      {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 2, 2, 2, 0},
  };
  return lines;
}

// Window rows top to bottom, each reel's column.
using Window = std::array<std::array<int, kReels>, kRows>;
// Several line wins, wilds on two reels and two scatter hits.
constexpr Window kLineWindow{{
    {Seven, Wild, Seven, Bell, Star},
    {Cherry, Cherry, Wild, Cherry, Plum},
    {Bar, Star, Bar, Bar, Lemon},
}};
// Line wins, two scatter hits and a chain standing on the last reel.
constexpr Window kSpinWindow{{
    {Star, Wild, Seven, Bell, ChainTop},
    {Cherry, Cherry, Wild, Cherry, ChainMid},
    {Bar, Star, Bar, Bar, ChainBottom},
}};

SlotGrid Columns(const Window& window) {
  SlotGrid grid(kReels);
  for (const auto& row : window) {
    for (std::size_t reel = 0; reel < kReels; ++reel) grid[reel].push_back(row[reel]);
  }
  return grid;
}

SlotMachineBuilder Machine() {
  SlotMachineBuilder builder("Slot");
  builder.Reels(kReels, kRows + 2 * kIndent, kIndent);
  for (const char* name : {"Cherry", "Lemon", "Orange", "Plum", "Bell", "Bar", "Seven", "Wild", "Star", "ChainTop",
                           "ChainMid", "ChainBottom"}) {
    builder.SpriteSymbol(name, {1.0f, 1.0f});
  }
  builder.Wild(Wild).Bet(1).Chain("Bonus", {ChainBottom, ChainMid, ChainTop});
  for (const auto& rows : LineRows()) {
    std::vector<int> positions;
    for (const int row : rows) positions.push_back(row + kIndent);
    builder.Line(positions);
  }
  const char* names[] = {"Cherries", "Lemons", "Oranges", "Plums", "Bells", "Bars", "Sevens", "Fruit", "Run", "Stars"};
  for (std::size_t set = 0; set < SetRules().size(); ++set) {
    builder.Set(names[set], SetRules()[set].type, SetRules()[set].symbols, SetRules()[set].pays);
  }
  builder.Configure([](SlotConfig& config) {
    for (std::size_t set = 0; set < SetRules().size(); ++set) {
      config.symbolSets[set].explicitOrder = SetRules()[set].explicitOrder;
    }
  });
  return builder;
}

void ReportPerSpin(benchmark::State& state, std::int64_t allocated) {
  bench::PerItem(state, 1);
  state.counters["allocs_per_spin"] =
      static_cast<double>(allocated) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The same rules over plain arrays: symbol indices by reel and row, sets as lists of members.
struct FlatWin {
  int line = 0;
  int set = 0;
  int matches = 0;
  int paid = 0;
};

struct FlatSpin {
  std::array<FlatWin, 32> wins{};
  int count = 0;
  int total = 0;
  // Reel keys where a chain stood, one bit each.
  std::uint32_t chains = 0;

  void add(const FlatWin& win) {
    wins[static_cast<std::size_t>(count++)] = win;
    total += win.paid;
  }
};

// Chain members by symbol: their place, none for the others.
enum class FlatLink { none, top, mid, bottom };
constexpr std::array<FlatLink, kSymbols> kLinks = [] {
  std::array<FlatLink, kSymbols> links{};
  links[ChainTop] = FlatLink::top;
  links[ChainMid] = FlatLink::mid;
  links[ChainBottom] = FlatLink::bottom;
  return links;
}();

FlatWin FlatLineWin(const Window& window, int line, const std::array<int, kReels>& rows,
                    const std::array<bool, kSymbols>& wild) {
  FlatWin best{line, 0, 0, 0};
  const auto& rules = SetRules();
  for (std::size_t setIndex = 0; setIndex < rules.size(); ++setIndex) {
    const SetRule& set = rules[setIndex];
    if (set.type == SetsType::scatter) continue;
    int matches = 0;
    int exact = 0;
    for (std::size_t key = 0; key < kReels; ++key) {
      const int index = window[static_cast<std::size_t>(rows[key])][key];
      const bool isWild = wild[static_cast<std::size_t>(index)];
      bool isExact = false;
      bool isMatch = false;
      if (set.explicitOrder) {
        isExact = key < set.symbols.size() && set.symbols[key] == index;
        isMatch = isExact || isWild;
      } else {
        isExact = std::ranges::find(set.symbols, index) != set.symbols.end();
        isMatch = isExact || (isWild && std::ranges::any_of(set.symbols, [&](int member) { return member != index; }));
      }
      if (isMatch) {
        ++matches;
        exact += isExact ? 1 : 0;
      } else if (set.type == SetsType::normal) {
        break;
      }
    }
    if (exact == 0 || matches < best.matches || matches < 1) continue;
    const int pay = set.pays[static_cast<std::size_t>(matches - 1)];
    if (pay > best.paid) best = {line, static_cast<int>(setIndex), matches, pay};
  }
  return best;
}

// A chain stands on a reel where its bottom follows its top and a middle, downwards; other
// symbols between them do not break it.
std::uint32_t FlatChains(const Window& window) {
  std::uint32_t chains = 0;
  for (std::size_t reel = 0; reel < kReels; ++reel) {
    bool begun = false;
    bool middle = false;
    for (const auto& row : window) {
      switch (kLinks[static_cast<std::size_t>(row[reel])]) {
        case FlatLink::none:
          break;
        case FlatLink::top:
          begun = true;
          break;
        case FlatLink::mid:
          middle = begun;
          begun = begun && middle;
          break;
        case FlatLink::bottom:
          if (begun && middle) chains |= 1u << reel;
          if (begun) middle = false;
          begun = false;
          break;
      }
    }
  }
  return chains;
}

FlatSpin FlatEvaluation(const Window& window, bool highestOnly) {
  std::array<bool, kSymbols> wild{};
  wild[Wild] = true;
  FlatSpin spin;
  FlatWin best;
  for (std::size_t line = 0; line < LineRows().size(); ++line) {
    const FlatWin win = FlatLineWin(window, static_cast<int>(line), LineRows()[line], wild);
    if (win.paid < 1) continue;
    if (!highestOnly) {
      spin.add(win);
    } else if (win.paid >= best.paid) {
      best = win;
    }
  }
  if (best.paid > 0) spin.add(best);
  const auto& rules = SetRules();
  for (std::size_t setIndex = 0; setIndex < rules.size(); ++setIndex) {
    if (rules[setIndex].type != SetsType::scatter) continue;
    int hits = 0;
    for (const auto& row : window) {
      hits += static_cast<int>(std::ranges::count_if(row, [&](int index) {
        return std::ranges::find(rules[setIndex].symbols, index) != rules[setIndex].symbols.end();
      }));
    }
    if (hits < 1) continue;
    const int pay = rules[setIndex].pays[static_cast<std::size_t>(hits - 1)];
    if (pay > 0) spin.add({-1, static_cast<int>(setIndex), hits, pay});
  }
  spin.chains = FlatChains(window);
  return spin;
}

// The machine evaluating `window` again and again once its reels have landed on it, checked
// against the flat evaluation: the same pay, the same number of wins and the same chains.
void EvaluateOnMachine(benchmark::State& state, const Window& window, bool highestOnly) {
  engine::Runtime runtime;
  const engine::Ref<engine::SceneObject> made = Machine().BuildTemplate();
  Slot& slot = *engine::Instantiate(made).GetComponent<Slot>();
  runtime.Step();
  slot.refs.credits->linesPlayed = static_cast<int>(LineRows().size());
  slot.refs.compute->payHighestLineWinOnly = highestOnly;
  slot.spinWithResult(Columns(window), true);
  for (int frame = 0; frame < 600 && slot.state != SlotState::ready && slot.state != SlotState::playingwins; ++frame) {
    runtime.Step();
  }
  if ((slot.state != SlotState::ready && slot.state != SlotState::playingwins) ||
      slot.getResultArray() != Columns(window)) {
    state.SkipWithError("the machine did not land on the window");
    return;
  }
  std::uint32_t chains = 0;
  Slot::OnLinkedSymbolLanded.Add([&chains](int reel, const std::string&) { chains |= 1u << reel; });
  slot.refs.compute->calculateAllLinesWins();
  Slot::OnLinkedSymbolLanded.Clear();
  const std::int64_t before = allocations.load(std::memory_order_relaxed);
  for (auto _ : state) benchmark::DoNotOptimize(slot.refs.compute->calculateAllLinesWins());
  ReportPerSpin(state, allocations.load(std::memory_order_relaxed) - before);
  const FlatSpin flat = FlatEvaluation(window, highestOnly);
  const int total = slot.refs.compute->slotWinSpin.totalWon;
  if (total == 0 || total != flat.total ||
      slot.refs.compute->lineResultData.size() != static_cast<std::size_t>(flat.count) || chains != flat.chains) {
    state.SkipWithError("the machine and the flat evaluation disagree on the window's wins");
  }
}

void RunFlat(benchmark::State& state, const Window& window, bool highestOnly) {
  const std::int64_t before = allocations.load(std::memory_order_relaxed);
  for (auto _ : state) benchmark::DoNotOptimize(FlatEvaluation(window, highestOnly));
  ReportPerSpin(state, allocations.load(std::memory_order_relaxed) - before);
}

void SlotLineWins(benchmark::State& state) { EvaluateOnMachine(state, kLineWindow, state.range(0) != 0); }
void FlatArrayBaseline(benchmark::State& state) { RunFlat(state, kLineWindow, state.range(0) != 0); }
// Spins evaluated per second are its items per second.
void SlotWholeSpin(benchmark::State& state) { EvaluateOnMachine(state, kSpinWindow, false); }
void FlatWholeSpin(benchmark::State& state) { RunFlat(state, kSpinWindow, false); }

BENCHMARK(SlotLineWins)->ArgName("highest_only")->Arg(0)->Arg(1);
BENCHMARK(FlatArrayBaseline)->ArgName("highest_only")->Arg(0)->Arg(1);
BENCHMARK(SlotWholeSpin);
BENCHMARK(FlatWholeSpin);

}  // namespace
