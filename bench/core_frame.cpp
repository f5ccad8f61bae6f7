// Frame, channel and routine costs of the engine core, each beside the plain call it is measured
// against (a virtual call and a std::function call over the same counts).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/core.h"

namespace {

using engine::Behaviour;
using engine::Routine;

class Counting : public Behaviour {
  ENGINE_COMPONENT(Counting)

 public:
  void Update() override { ++updates; }
  void OnScore(int score) { total += score; }
  Routine Forever() {
    while (true) {
      ++updates;
      co_await engine::NextFrame();
    }
  }
  long updates = 0;
  long total = 0;
};

// The baseline: the same work through a plain virtual call.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct Plain final : PlainBase {
  void Update() override { ++updates; }
  long updates = 0;
};

// One runtime without fixed steps, so a frame holds only the per-frame passes.
struct Engine {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  Engine() { engine::Time::SetFixedDeltaTime(0.0f); }
};

// Reports the time per behaviour, listener or routine, so each case reads beside its baseline.
void PerItem(benchmark::State& state, std::int64_t itemsPerIteration) {
  const auto items = static_cast<double>(state.iterations() * itemsPerIteration);
  state.SetItemsProcessed(state.iterations() * itemsPerIteration);
  state.counters["s_per_item"] = benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FrameWithBehaviours(benchmark::State& state) {
  Engine engine;
  for (std::int64_t i = 0; i < state.range(0); ++i) engine::CreateObject("Actor").AddComponent<Counting>();
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, state.range(0));
}
BENCHMARK(FrameWithBehaviours)->Arg(1000)->Arg(10000);

void VirtualCallBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (std::int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<Plain>());
  for (auto _ : state) {
    for (auto& object : objects) object->Update();
    benchmark::ClobberMemory();
  }
  PerItem(state, state.range(0));
}
BENCHMARK(VirtualCallBaseline)->Arg(1000)->Arg(10000);

void FunctionCallBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> objects;
  std::vector<std::function<void(int)>> calls;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    objects.push_back(std::make_unique<Plain>());
    calls.emplace_back([object = objects.back().get()](int) { object->Update(); });
  }
  for (auto _ : state) {
    for (auto& call : calls) call(1);
    benchmark::ClobberMemory();
  }
  PerItem(state, state.range(0));
}
BENCHMARK(FunctionCallBaseline)->Arg(1000)->Arg(10000);

void EventDispatch(benchmark::State& state) {
  Engine engine;
  engine::Event<int> scored;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    scored.Add(engine::CreateObject("Listener").AddComponent<Counting>(), &Counting::OnScore);
  }
  for (auto _ : state) {
    scored.Raise(1);
    benchmark::ClobberMemory();
  }
  PerItem(state, state.range(0));
}
BENCHMARK(EventDispatch)->Arg(1000)->Arg(10000);

void RoutineResumption(benchmark::State& state) {
  Engine engine;
  auto& host = engine::CreateObject("Host").AddComponent<Counting>();
  for (std::int64_t i = 0; i < state.range(0); ++i) host.StartRoutine(host.Forever());
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, state.range(0));
}
BENCHMARK(RoutineResumption)->Arg(1000)->Arg(10000);

}  // namespace
