// The cost the jackpot counters add to the frame of a spinning machine, against the same frame
// without them, in two cases: frames whose three preference writes change nothing (answered by a
// lookup), and frames in which a counter grew, so one write commits to the store on disk. The
// shared generator is seeded again before every frame in both cases, so each frame draws the same
// values: a seed is chosen for which the counters stay, and one for which one of them grows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/per_item.h"
#include "casino/slots/scatters.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_machine_builder.h"
#include "engine/core/core.h"
#include "engine/core/instantiate.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace {

constexpr bool kWithScatters = true;

SlotMachineBuilder Machine() {
  SlotMachineBuilder builder("VuvazUzed");
  builder.Reels(5, 5, 1);
  for (const char* name : {"Cherry", "Lemon", "Bell", "Bar", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
  builder.Line({1, 1, 1, 1, 1}).Bet(1).Set("Sevens", SetsType::normal, {4}, {0, 0, 20, 40, 80});
  return builder;
}

int Total(const Scatters& scatters) { return scatters.scatters[0] + scatters.scatters[1] + scatters.scatters[2]; }

// A machine whose reels spin on (it waits for a result that never comes), on preferences kept in
// a folder of its own, with or without the counters.
class SpinningScene {
 public:
  explicit SpinningScene(bool withScatters)
      : folder_(std::filesystem::temp_directory_path() / ("slot_scatters_bench_" + std::to_string(::getpid()))) {
    engine::Preferences::Open({folder_});
    slot_ = engine::Instantiate(Machine().BuildTemplate()).GetComponent<Slot>();
    if (withScatters) scatters_ = engine::CreateObject("Scatters").AddComponent<Scatters>();
    runtime_.Step();
    slot_->spinWaitForResult(true);
    runtime_.Step();
  }
  ~SpinningScene() {
    engine::Preferences::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Frame(std::uint32_t seed) {
    engine::Random::Seed(seed);
    runtime_.Step();
  }
  bool spinning() const { return slot_ && slot_->state == SlotState::spinning; }
  const engine::Ref<Scatters>& scatters() const { return scatters_; }

 private:
  engine::Runtime runtime_;
  std::filesystem::path folder_;
  engine::Ref<Slot> slot_;
  engine::Ref<Scatters> scatters_;
};

// The first seed whose frame grows the counters (or leaves them) as asked.
std::optional<std::uint32_t> SeedFor(bool grows) {
  SpinningScene scene(kWithScatters);
  for (std::uint32_t seed = 1; seed < 100000; ++seed) {
    const int before = Total(*scene.scatters());
    scene.Frame(seed);
    if ((Total(*scene.scatters()) != before) == grows) return seed;
  }
  return std::nullopt;
}

void RunFrames(benchmark::State& state, bool withScatters) {
  const bool commits = state.range(0) != 0;
  const std::optional<std::uint32_t> seed = SeedFor(commits);
  if (!seed) {
    state.SkipWithError("no seed gives the frame asked for");
    return;
  }
  SpinningScene scene(withScatters);
  const int before = withScatters ? Total(*scene.scatters()) : 0;
  for (auto _ : state) scene.Frame(*seed);
  bench::PerItem(state, 1);
  if (!scene.spinning()) state.SkipWithError("the machine stopped spinning");
  if (withScatters && (Total(*scene.scatters()) != before) != commits)
    state.SkipWithError("the counters did not behave as the case asks");
}

void SpinningFrameWithScatters(benchmark::State& state) { RunFrames(state, kWithScatters); }
void SpinningFrame(benchmark::State& state) { RunFrames(state, !kWithScatters); }

BENCHMARK(SpinningFrameWithScatters)->ArgName("commit")->Arg(0)->Arg(1);
BENCHMARK(SpinningFrame)->ArgName("commit")->Arg(0)->Arg(1);

}  // namespace
