// The video poker's hand evaluator over every five-card hand, against a straightforward ranking
// in the same binary (counts of each value, one suit, five values in a row): the ranking alone,
// and the game's evaluation, which also keeps the flags and picks the cards to hold. Neither
// should be slower than the straightforward ranking.
#include <benchmark/benchmark.h>

#include "bench/per_item.h"
#include "casino/videopoker/hand_evaluator.h"
#include "tests/casino/videopoker/reference_evaluator.h"

namespace {

using Game::Scripts::Poker::HandEvaluator;

constexpr std::int64_t kEveryHand = 2'598'960;

// Ranks every hand with `rank` once per iteration.
template <class Rank>
void EveryHand(benchmark::State& state, Rank&& rank) {
  for (auto _ : state) {
    int total = 0;
    poker_test::ForEveryHand([&](HandEvaluator::Hand& hand) { total += static_cast<int>(rank(hand)); });
    benchmark::DoNotOptimize(total);
  }
  bench::PerItem(state, kEveryHand);
}

void EvaluateHand(benchmark::State& state) {
  HandEvaluator evaluator;
  Game::Scripts::Poker::CardPositions winning;
  EveryHand(state, [&](HandEvaluator::Hand& hand) { return evaluator.EvaluateHand(hand, winning); });
}
BENCHMARK(EvaluateHand)->Unit(benchmark::kMillisecond);

void RankHand(benchmark::State& state) {
  EveryHand(state, [](const HandEvaluator::Hand& hand) { return HandEvaluator::Rank(hand); });
}
BENCHMARK(RankHand)->Unit(benchmark::kMillisecond);

void StraightforwardRank(benchmark::State& state) {
  EveryHand(state, [](const HandEvaluator::Hand& hand) { return poker_test::ReferenceRank(hand); });
}
BENCHMARK(StraightforwardRank)->Unit(benchmark::kMillisecond);

}  // namespace
