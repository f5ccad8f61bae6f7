#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/routine.h"

namespace engine {
class Behaviour;
class Component;
}  // namespace engine

namespace engine::detail {

// One started routine: its host, its chain of coroutine frames (the outermost owned here, nested
// ones by their callers' frames) and what it waits for.
class RoutineScheduler;

class RoutineRun {
 public:
  ~RoutineRun();

  static std::coroutine_handle<RoutinePromise> Take(Routine& routine) { return std::exchange(routine.handle_, {}); }
  static RoutineHandle HandleOf(std::shared_ptr<RoutineRun> run) { return RoutineHandle(std::move(run)); }
  static RoutineRun* RunOf(const RoutineHandle& handle) { return handle.run_.get(); }

  RoutineScheduler* scheduler = nullptr;
  Ref<Component> host;
  const Component* hostAddress = nullptr;
  // Whether some frame's owner is another object than the host (then each step checks them).
  bool checkOwners = false;
  std::string name;
  std::coroutine_handle<RoutinePromise> root;
  std::coroutine_handle<RoutinePromise> current;

  WaitKind waitKind = WaitKind::NextFrame;
  std::function<bool()> condition;
  bool conditionFromThisFrame = false;
  int waitFrame = 0;
  double waitUntil = 0.0;
  std::uint64_t waitFixedStep = 0;
  int endOfFrameTarget = 0;

  // Counted among the routines that wait for the fixed step or the end of the frame.
  bool waitsForPhase = false;
  // Its place in start order, and whether it sleeps apart until its timed wait is due.
  std::uint64_t order = 0;
  bool sleeping = false;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  bool ended = false;
  std::exception_ptr error;
};

// The routines of one Runtime, resumed in start order at the phase their wait belongs to.
class RoutineScheduler {
 public:
  enum class Phase { Outside, FixedStep, Routines, EndOfFrame };

  explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
  ~RoutineScheduler() { Clear(); }

  RoutineHandle Start(Component& host, Routine routine, std::string name);
  void Stop(RoutineRun& run);
  void StopAll(const Component& host);
  void StopNamed(const Component& host, std::string_view name);
  // Resumes every routine whose wait is satisfied at this phase.
  void Resume(Phase phase);
  void SetWait(RoutineRun& run, WaitKind kind, float seconds);
  void SetCondition(RoutineRun& run, std::function<bool()> condition, bool fromThisFrame);
  // Ends every routine without resuming it.
  void Clear();

 private:
  // Ends the run when its host or the object of one of its frames is gone, before any of its
  // waits is tested: a wait's condition may read that object.
  bool OwnersPresent(RoutineRun& run);
  bool Ready(RoutineRun& run, Phase phase);
  bool ConditionReady(RoutineRun& run);
  void Step(RoutineRun& run);
  // Reports a step's failure and ends the run once it has failed, finished or been stopped.
  void AfterLastStep(RoutineRun& run);
  void End(RoutineRun& run);
  void StopWaiting(RoutineRun& run);

  // Routines waiting for a time sleep apart, soonest first per time base, so the passes never
  // read them until their time has come.
  struct Sleeper {
    double until;
    std::uint64_t order;
    std::shared_ptr<RoutineRun> run;
  };
  static bool SleepsTimed(const RoutineRun& run) {
    return run.waitKind == WaitKind::GameSeconds || run.waitKind == WaitKind::RealSeconds;
  }
  void Sleep(const std::shared_ptr<RoutineRun>& run);
  // Brings the sleepers whose time has come back among the awake routines, in start order.
  void Wake();
  // Drops the sleepers that ended while asleep once they are half of them.
  void PruneSleepers();
  template <class Visit>
  void ForEachRun(Visit&& visit);

  const FrameClock& clock_;
  // The awake routines, in start order.
  std::vector<std::shared_ptr<RoutineRun>> runs_;
  std::vector<Sleeper> gameSleepers_;
  std::vector<Sleeper> realSleepers_;
  std::size_t endedSleepers_ = 0;
  std::uint64_t nextOrder_ = 0;
  bool hasSlept_ = false;
  std::unordered_map<const Component*, int> perHost_;
  Phase phase_ = Phase::Outside;
  // Most frames no routine waits for these phases, and then their pass is skipped.
  int fixedStepWaits_ = 0;
  int endOfFrameWaits_ = 0;
  bool hasEnded_ = false;
};

// Inline: every resumed routine sets its next wait from inside its step.
inline void RoutineScheduler::SetWait(RoutineRun& run, WaitKind kind, float seconds) {
  run.waitKind = kind;
  run.waitFrame = clock_.frameCount;
  switch (kind) {
    case WaitKind::GameSeconds:
    case WaitKind::RealSeconds:
      run.waitUntil = clock_.Now(kind == WaitKind::GameSeconds ? TimeBase::Game : TimeBase::Real) + seconds;
      break;
    case WaitKind::FixedStep:
      run.waitFixedStep = clock_.fixedStepCount;
      run.waitsForPhase = true;
      ++fixedStepWaits_;
      break;
    case WaitKind::EndOfFrame:
      run.endOfFrameTarget = phase_ == Phase::EndOfFrame ? clock_.frameCount + 1 : clock_.frameCount;
      run.waitsForPhase = true;
      ++endOfFrameWaits_;
      break;
    case WaitKind::NextFrame:
    case WaitKind::Until:
      break;
  }
}

}  // namespace engine::detail
