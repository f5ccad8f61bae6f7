#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/call_game_code.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine::detail {

RoutineRun::~RoutineRun() {
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name) {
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
  run->checkOwners = frame.promise().hasOwner_ && !(frame.promise().owner_ == run->host);
  runs_.push_back(run);
  ++perHost_[&host];
  Step(*run);
  return RoutineRun::HandleOf(std::move(run));
}

void RoutineScheduler::Stop(RoutineRun& run) {
  if (run.running) {
    run.stopRequested = true;
  } else {
    End(run);
  }
}

void RoutineScheduler::StopAll(const Component& host) {
  if (!perHost_.contains(&host)) return;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    RoutineRun& run = *runs_[i];
    if (!run.ended && run.hostAddress == &host) Stop(run);
  }
}

void RoutineScheduler::StopNamed(const Component& host, std::string_view name) {
  if (!perHost_.contains(&host)) return;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    RoutineRun& run = *runs_[i];
    if (!run.ended && run.hostAddress == &host && run.name == name) Stop(run);
  }
}

void RoutineScheduler::SetCondition(RoutineRun& run, std::function<bool()> condition, bool fromThisFrame) {
  SetWait(run, WaitKind::Until, 0.0f);
  run.condition = std::move(condition);
  run.conditionFromThisFrame = fromThisFrame;
}

void RoutineScheduler::StopWaiting(RoutineRun& run) {
  if (!std::exchange(run.waitsForPhase, false)) return;
  int& waits = run.waitKind == WaitKind::FixedStep ? fixedStepWaits_ : endOfFrameWaits_;
  ENGINE_ASSERT(waits > 0, "every routine waiting for a phase is counted");
  --waits;
}

bool RoutineScheduler::Ready(RoutineRun& run, Phase phase) {
  const FrameClock& clock = clock_;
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
  if (satisfied) run.condition = nullptr;
  return satisfied;
}

void RoutineScheduler::Resume(Phase phase) {
  if ((phase == Phase::FixedStep && fixedStepWaits_ == 0) || (phase == Phase::EndOfFrame && endOfFrameWaits_ == 0)) {
    return;
  }
  phase_ = phase;
  // Routines started meanwhile are appended; the runs themselves stay put until compaction.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    RoutineRun& run = *runs_[i];
    if (!run.ended && OwnersPresent(run) && Ready(run, phase)) Step(run);
  }
  phase_ = Phase::Outside;
  if (std::exchange(hasEnded_, false)) std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

bool RoutineScheduler::OwnersPresent(RoutineRun& run) {
  if (run.host && (!run.checkOwners || run.current.promise().OwnersAlive())) return true;
  End(run);
  return false;
}

void RoutineScheduler::Step(RoutineRun& run) {
  StopWaiting(run);
  run.running = true;
  run.current.resume();
  run.running = false;
  if (run.error || run.finished || run.stopRequested) [[unlikely]]
    AfterLastStep(run);
}

void RoutineScheduler::AfterLastStep(RoutineRun& run) {
  if (run.error) {
    std::exception_ptr error = std::exchange(run.error, nullptr);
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
  run.ended = true;
  hasEnded_ = true;
  StopWaiting(run);
  if (auto found = perHost_.find(run.hostAddress); found != perHost_.end() && --found->second == 0) {
    perHost_.erase(found);
  }
  if (run.root) std::exchange(run.root, {}).destroy();
  run.current = {};
}

void RoutineScheduler::Clear() {
  for (auto& run : runs_) End(*run);
  runs_.clear();
  perHost_.clear();
  hasEnded_ = false;
}

}  // namespace engine::detail
