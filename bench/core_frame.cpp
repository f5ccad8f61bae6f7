// Frame, channel and routine costs of the engine core, each beside the plain call it is measured
// against (a virtual call, a std::function call and a bare coroutine resume over the same counts),
// at 1,000, 10,000 and 100,000 items so the growth with the count shows too.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "bench/per_item.h"
#include "engine/core/core.h"

// The baseline: the same work through a plain virtual call. Outside the anonymous namespace, kept
// out of line and reached through a pointer the compiler cannot follow (see VirtualCallBaseline),
// so the call goes through the vtable instead of being folded into the loop.
namespace bench {
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct Plain final : PlainBase {
  [[gnu::noinline]] void Update() override { ++updates; }
  long updates = 0;
};
}  // namespace bench

namespace {

using bench::Plain;
using bench::PlainBase;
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
  Routine Sleep() {
    while (true) {
      ++updates;
      co_await engine::Seconds(1e9f);
    }
  }
  long updates = 0;
  long total = 0;
};

// One runtime without fixed steps, so a frame holds only the per-frame passes.
struct Engine {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  Engine() { engine::Time::SetFixedDeltaTime(0.0f); }
};

using bench::PerItem;

void Sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1000)->Arg(10000)->Arg(100000); }

// A frame over one behaviour (an object of its own) per item, each running the routine given, if
// any: the game's usual shape.
void FrameOverHosts(benchmark::State& state, Routine (Counting::*routine)()) {
  Engine engine;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    auto& host = engine::CreateObject("Actor").AddComponent<Counting>();
    if (routine) host.StartRoutine((host.*routine)());
  }
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, state.range(0));
}

void FrameWithBehaviours(benchmark::State& state) { FrameOverHosts(state, nullptr); }
BENCHMARK(FrameWithBehaviours)->Apply(Sizes);

// As many behaviours again beside them, disabled before their first Start: they cost a frame
// nothing while they wait for an enable.
void FrameWithDisabledBeforeStart(benchmark::State& state) {
  Engine engine;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    engine::CreateObject("Actor").AddComponent<Counting>();
    engine::CreateObject("Idle").AddComponent<Counting>().SetEnabled(false);
  }
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, state.range(0));
}
BENCHMARK(FrameWithDisabledBeforeStart)->Apply(Sizes);

void VirtualCallBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (std::int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<Plain>());
  for (auto _ : state) {
    for (auto& object : objects) {
      PlainBase* target = object.get();
      benchmark::DoNotOptimize(target);
      target->Update();
    }
    benchmark::ClobberMemory();
  }
  PerItem(state, state.range(0));
}
BENCHMARK(VirtualCallBaseline)->Apply(Sizes);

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
BENCHMARK(FunctionCallBaseline)->Apply(Sizes);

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
BENCHMARK(EventDispatch)->Apply(Sizes);

void RoutineResumption(benchmark::State& state) {
  Engine engine;
  auto& host = engine::CreateObject("Host").AddComponent<Counting>();
  for (std::int64_t i = 0; i < state.range(0); ++i) host.StartRoutine(host.Forever());
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, state.range(0));
}
BENCHMARK(RoutineResumption)->Apply(Sizes);

// Each object runs its own routine.
void RoutinePerHost(benchmark::State& state) { FrameOverHosts(state, &Counting::Forever); }
BENCHMARK(RoutinePerHost)->Apply(Sizes);

// Routines that only wait for a time still far off: a frame with them costs what one without does
// (FrameWithBehaviours).
void FrameWithWaitingRoutines(benchmark::State& state) { FrameOverHosts(state, &Counting::Sleep); }
BENCHMARK(FrameWithWaitingRoutines)->Apply(Sizes);

// The floor under a routine resumption: a trivial coroutine that suspends each time it is resumed.
struct Suspending {
  struct promise_type {
    Suspending get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

Suspending CountForever(Plain& counter) {
  while (true) {
    counter.Update();
    co_await std::suspend_always{};
  }
}

void CoroutineResumeBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> counters;
  std::vector<std::coroutine_handle<Suspending::promise_type>> coroutines;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    counters.push_back(std::make_unique<Plain>());
    coroutines.push_back(CountForever(*counters.back()).handle);
  }
  for (auto _ : state) {
    for (auto coroutine : coroutines) coroutine.resume();
    benchmark::ClobberMemory();
  }
  for (auto coroutine : coroutines) coroutine.destroy();
  PerItem(state, state.range(0));
}
BENCHMARK(CoroutineResumeBaseline)->Apply(Sizes);

}  // namespace
