#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Reports the time per item (behaviour, listener, routine, pooled object) as the counter
// "s_per_item", so each case reads beside its baseline and bench/ratios.py can divide them.
inline void PerItem(benchmark::State& state, std::int64_t itemsPerIteration) {
  const auto items = static_cast<double>(state.iterations() * itemsPerIteration);
  state.SetItemsProcessed(state.iterations() * itemsPerIteration);
  state.counters["s_per_item"] = benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace bench
