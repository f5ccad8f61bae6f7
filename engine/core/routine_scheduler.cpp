/*
 * Drives started routines from wait to wait. Start runs the first step at once; Resume then visits
 * runs_ in start order for each phase and steps those whose wait is over. Timed waits move to two
 * heaps, one per clock, so that long sleepers cost nothing per frame until Wake merges them back.
 * Ended or sleeping runs stay in runs_ until a pass is over, which keeps its indexes valid.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/call_game_code.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine::detail {
namespace {

constexpr std::size_t kPrefetchAhead = 8;

// A heap order that puts the soonest wait on top, the earliest started first among equal ones.
struct Later {
  template <class Sleeper>
  bool operator()(const Sleeper& a, const Sleeper& b) const {
    // The standard heap functions put the greatest element on top, so "greater" here means later.
    // With equal times, order 3 comes out before order 5.
    return a.until != b.until ? a.until > b.until : a.order > b.order;
  }
};

}  // namespace

RoutineRun::~RoutineRun() {
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name) {
  // The frame now belongs to this function, so a refused start must destroy it by hand.
  std::coroutine_handle<RoutinePromise> frame = RoutineRun::Take(routine);
  if (!frame) return {};
  if (!host.sceneObject().activeInHierarchy()) {
    frame.destroy();
    Log::Error("Routine couldn't be started because the object \"{}\" is inactive", host.name());
    return {};
  }
  auto run = std::make_shared<RoutineRun>();
  run->scheduler = this;
  run->host = Ref<Component>(host);
  run->hostAddress = &host;
  run->name = std::move(name);
  run->root = run->current = frame;
  frame.promise().run_ = run.get();
  // If the owner is the host itself, or there is none, testing the host is enough and the walk
  // along the callers is spared.
  run->checkOwners = frame.promise().hasOwner_ && !(frame.promise().owner_ == run->host);
  run->order = nextOrder_++;
  // Listed and counted before the first step, so that code running inside that step can already
  // stop this routine through its host.
  runs_.push_back(run);
  ++perHost_[&host];
  Step(*run);
  return RoutineRun::HandleOf(std::move(run));
}

void RoutineScheduler::Stop(RoutineRun& run) {
  // A coroutine cannot be destroyed while it executes, so the stop is only noted and Step carries
  // it out once control is back.
  if (run.running) {
    run.stopRequested = true;
  } else {
    End(run);
  }
}

// A run put to sleep during the current pass is in both runs_ and a heap, so it can be visited
// twice. Visitors must tolerate that, as End does by returning early for ended runs.
template <class Visit>
void RoutineScheduler::ForEachRun(Visit&& visit) {
  // Stopping never starts, wakes or puts to sleep a routine, so the lists stay put meanwhile.
  for (std::size_t i = 0; i < runs_.size(); ++i) visit(*runs_[i]);
  for (const Sleeper& sleeper : gameSleepers_) visit(*sleeper.run);
  for (const Sleeper& sleeper : realSleepers_) visit(*sleeper.run);
}

void RoutineScheduler::StopAll(const Component& host) {
  // perHost_ counts the runs of each host that have not ended, so a component without routines
  // costs one lookup and no walk.
  if (!perHost_.contains(&host)) return;
  ForEachRun([&](RoutineRun& run) {
    if (!run.ended && run.hostAddress == &host) Stop(run);
  });
}

void RoutineScheduler::StopNamed(const Component& host, std::string_view name) {
  if (!perHost_.contains(&host)) return;
  ForEachRun([&](RoutineRun& run) {
    if (!run.ended && run.hostAddress == &host && run.name == name) Stop(run);
  });
}

void RoutineScheduler::SetCondition(RoutineRun& run, std::function<bool()> condition, bool fromThisFrame) {
  SetWait(run, WaitKind::Until, 0.0f);
  run.condition = std::move(condition);
  run.conditionFromThisFrame = fromThisFrame;
}

void RoutineScheduler::StopWaiting(RoutineRun& run) {
  // The exchange makes a second call harmless, so the count drops once per wait.
  if (!std::exchange(run.waitsForPhase, false)) return;
  int& waits = run.waitKind == WaitKind::FixedStep ? fixedStepWaits_ : endOfFrameWaits_;
  ENGINE_ASSERT(waits > 0, "every routine waiting for a phase is counted");
  --waits;
}

bool RoutineScheduler::Ready(RoutineRun& run, Phase phase) {
  const FrameClock& clock = clock_;
  // Even a wait of 0 seconds, whose time is already reached, has to see a higher frame count
  // first.
  const bool laterFrame = clock.frameCount > run.waitFrame;
  switch (run.waitKind) {
    case WaitKind::FixedStep:
      return phase == Phase::FixedStep && clock.fixedStepCount > run.waitFixedStep;
    case WaitKind::EndOfFrame:
      return phase == Phase::EndOfFrame && clock.frameCount >= run.endOfFrameTarget;
    case WaitKind::NextFrame:
      return phase == Phase::Routines && laterFrame;
    case WaitKind::GameSeconds:
      return phase == Phase::Routines && laterFrame && clock.time >= run.waitUntil;
    case WaitKind::RealSeconds:
      return phase == Phase::Routines && laterFrame && clock.unscaledTime >= run.waitUntil;
    case WaitKind::Until:
      // The condition comes last because it runs game code: it is evaluated in the routine phase
      // only, and not before the frame test allows it.
      return phase == Phase::Routines && (laterFrame || run.conditionFromThisFrame) && ConditionReady(run);
  }
  return false;
}

bool RoutineScheduler::ConditionReady(RoutineRun& run) {
  bool satisfied = false;
  if (!CallGameCode(run.name.empty() ? "Routine" : "Routine " + run.name, run.host.get(),
                    [&] { satisfied = run.condition(); })) {
    End(run);
    return false;
  }
  // Frees whatever the condition captured before the routine goes on.
  if (satisfied) run.condition = nullptr;
  return satisfied;
}

void RoutineScheduler::Resume(Phase phase) {
  // The counters let these two phases skip the whole pass when nobody waits for them.
  if ((phase == Phase::FixedStep && fixedStepWaits_ == 0) || (phase == Phase::EndOfFrame && endOfFrameWaits_ == 0)) {
    return;
  }
  if (phase == Phase::Routines) Wake();
  phase_ = phase;
  // Routines started meanwhile are appended; the runs themselves stay put until compaction.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // Runs and their coroutine frames live apart: the pass asks for the run a few ahead, and for
    // the frame of the one after this, whose run it asked for earlier.
    if (i + kPrefetchAhead < runs_.size()) __builtin_prefetch(runs_[i + kPrefetchAhead].get());
    // At i = 10 this reads run 14, which was prefetched at i = 6, to find its frame's address. An
    // ended run has no frame, hence the null test.
    if (i + kPrefetchAhead / 2 < runs_.size()) {
      if (void* frame = runs_[i + kPrefetchAhead / 2]->current.address()) __builtin_prefetch(frame);
    }
    RoutineRun& run = *runs_[i];
    if (run.ended || !OwnersPresent(run)) continue;
    if (Ready(run, phase)) Step(run);
    if (!run.ended && SleepsTimed(run)) Sleep(runs_[i]);
  }
  phase_ = Phase::Outside;
  // Taken out before the test below, where || could skip the exchange and leave the flag set for
  // the next pass.
  const bool slept = std::exchange(hasSlept_, false);
  if (std::exchange(hasEnded_, false) || slept) {
    std::erase_if(runs_, [](const auto& run) { return run->ended || run->sleeping; });
  }
}

void RoutineScheduler::Sleep(const std::shared_ptr<RoutineRun>& run) {
  std::vector<Sleeper>& sleepers = run->waitKind == WaitKind::GameSeconds ? gameSleepers_ : realSleepers_;
  sleepers.push_back({run->waitUntil, run->order, run});
  std::push_heap(sleepers.begin(), sleepers.end(), Later{});
  run->sleeping = true;
  hasSlept_ = true;
}

void RoutineScheduler::Wake() {
  PruneSleepers();
  const std::size_t awake = runs_.size();
  auto wake = [&](std::vector<Sleeper>& sleepers, double now) {
    // A wait ends in a later frame than the one that began it, whatever its length.
    std::vector<Sleeper> thisFrame;
    while (!sleepers.empty() && sleepers.front().until <= now) {
      std::pop_heap(sleepers.begin(), sleepers.end(), Later{});
      Sleeper sleeper = std::move(sleepers.back());
      sleepers.pop_back();
      RoutineRun& run = *sleeper.run;
      if (run.ended) {
        --endedSleepers_;
      } else if (run.waitFrame >= clock_.frameCount) {
        thisFrame.push_back(std::move(sleeper));
      } else {
        run.sleeping = false;
        runs_.push_back(std::move(sleeper.run));
      }
    }
    // Put back only after the loop; inside it they would come to the top again and the loop would
    // not end.
    for (Sleeper& sleeper : thisFrame) {
      sleepers.push_back(std::move(sleeper));
      std::push_heap(sleepers.begin(), sleepers.end(), Later{});
    }
  };
  wake(gameSleepers_, clock_.time);
  wake(realSleepers_, clock_.unscaledTime);
  if (runs_.size() == awake) return;
  auto byOrder = [](const auto& a, const auto& b) { return a->order < b->order; };
  const auto woken = runs_.begin() + static_cast<std::ptrdiff_t>(awake);
  // runs_ is already in start order, so only the woken tail needs sorting before the merge: awake
  // 2, 5 and woken 4, 1 give 1, 2, 4, 5.
  std::sort(woken, runs_.end(), byOrder);
  std::inplace_merge(runs_.begin(), woken, runs_.end(), byOrder);
}

void RoutineScheduler::PruneSleepers() {
  // Ended sleepers stay in the heaps until they are more than half of them. Of 100, 50 ended are
  // left alone and 51 trigger a rebuild.
  if (endedSleepers_ * 2 <= gameSleepers_.size() + realSleepers_.size()) return;
  for (std::vector<Sleeper>* sleepers : {&gameSleepers_, &realSleepers_}) {
    std::erase_if(*sleepers, [](const Sleeper& sleeper) { return sleeper.run->ended; });
    std::make_heap(sleepers->begin(), sleepers->end(), Later{});
  }
  endedSleepers_ = 0;
}

bool RoutineScheduler::OwnersPresent(RoutineRun& run) {
  if (run.host && (!run.checkOwners || run.current.promise().OwnersAlive())) return true;
  End(run);
  return false;
}

void RoutineScheduler::Step(RoutineRun& run) {
  // Must come before resume: the step may set a new wait, and waitKind still has to name the old
  // one for the right counter to drop.
  StopWaiting(run);
  run.running = true;
  // Resumes the innermost routine; control returns when the chain suspends at its next wait or
  // ends.
  run.current.resume();
  run.running = false;
  if (run.error || run.finished || run.stopRequested) [[unlikely]]
    AfterLastStep(run);
}

void RoutineScheduler::AfterLastStep(RoutineRun& run) {
  if (run.error) {
    std::exception_ptr error = std::exchange(run.error, nullptr);
    // Rethrown inside CallGameCode so that the error is handled like one from other game code,
    // under the routine's name and host.
    CallGameCode(run.name.empty() ? "Routine" : "Routine " + run.name, run.host.get(),
                 [&] { std::rethrow_exception(error); });
  }
  End(run);
}

void RoutineScheduler::End(RoutineRun& run) {
  if (run.ended) return;
  if (run.running) {
    run.stopRequested = true;
    return;
  }
  // Set before the frame is destroyed, since destructors of the routine's locals may try to stop
  // it again.
  run.ended = true;
  hasEnded_ = true;
  if (run.sleeping) ++endedSleepers_;
  StopWaiting(run);
  if (auto found = perHost_.find(run.hostAddress); found != perHost_.end() && --found->second == 0) {
    perHost_.erase(found);
  }
  // Emptying root first keeps the destructor of RoutineRun from destroying the frame a second
  // time.
  if (run.root) std::exchange(run.root, {}).destroy();
  run.current = {};
}

void RoutineScheduler::Clear() {
  // Ended explicitly because a RoutineHandle can keep a run alive beyond these lists; it then
  // reports the routine as no longer running.
  ForEachRun([&](RoutineRun& run) { End(run); });
  runs_.clear();
  gameSleepers_.clear();
  realSleepers_.clear();
  endedSleepers_ = 0;
  perHost_.clear();
  hasEnded_ = false;
}

}  // namespace engine::detail
