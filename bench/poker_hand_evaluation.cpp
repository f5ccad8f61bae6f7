// The video poker's hand evaluator over every five-card hand, against a straightforward ranking
// in the same binary; the evaluator also picks the cards to hold, and should still be no slower.
#include <benchmark/benchmark.h>

#include "casino/videopoker/hand_evaluator.h"
#include "tests/casino/videopoker/reference_evaluator.h"

namespace {

constexpr std::int64_t kEveryHand = 2'598'960;

void BM_EvaluateHand(benchmark::State& state) {
  Game::Scripts::Poker::HandEvaluator evaluator;
  Game::Scripts::Poker::CardPositions winning;
  for (auto _ : state) {
    int total = 0;
    poker_test::ForEveryHand([&](Game::Scripts::Poker::HandEvaluator::Hand& hand) {
      total += static_cast<int>(evaluator.EvaluateHand(hand, winning));
    });
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kEveryHand);
}
BENCHMARK(BM_EvaluateHand)->Unit(benchmark::kMillisecond);

void BM_StraightforwardEvaluator(benchmark::State& state) {
  for (auto _ : state) {
    int total = 0;
    poker_test::ForEveryHand([&](Game::Scripts::Poker::HandEvaluator::Hand& hand) {
      total += static_cast<int>(poker_test::ReferenceRank(hand));
    });
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kEveryHand);
}
BENCHMARK(BM_StraightforwardEvaluator)->Unit(benchmark::kMillisecond);

}  // namespace
