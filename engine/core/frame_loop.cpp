// One frame, phase by phase, and the notifications that reach every active component.
#include "engine/core/call_game_code.h"
#include "engine/core/find.h"
#include "engine/core/world.h"

namespace engine::detail {

// Components live apart from each other, so the pass asks for the one a few entries ahead while it
// calls this one; those that do not run now (disabled, not started) are not asked for.
constexpr std::size_t kPrefetchAhead = 8;

template <class Hook>
void World::RunPhase(std::string_view what, FramePhase phase, Hook hook) {
  // Components added during the phase wait for the next frame (they have not started yet). The
  // list may grow while hooks run, so each entry is read afresh; it never shrinks here. One guard
  // spans the loop, so the common case pays nothing per component; after a failure the loop goes
  // on with the next one.
  std::vector<PhaseEntry>& entries = phases_[static_cast<std::size_t>(phase)];
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    try {
      for (; i < count; ++i) {
        if (i + kPrefetchAhead < count && entries[i + kPrefetchAhead].runs) {
          __builtin_prefetch(entries[i + kPrefetchAhead].component);
        }
        const PhaseEntry entry = entries[i];
        if (entry.runs) hook(*entry.component);
      }
    } catch (...) {
      CallGameCode(what, entries[i].component, [] { throw; });
    }
  }
}

void World::Step(double seconds) {
  if (hasQuit_) return;
  clock.BeginFrame(seconds);
  RunStarts();
  while (clock.TakeFixedStep()) {
    clock.inFixedStep = true;
    RunPhase("FixedUpdate", FramePhase::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
    ForEachModule([](RuntimeModule& module) { module.OnFixedStep(); });
    routines.Resume(RoutineScheduler::Phase::FixedStep);
    clock.inFixedStep = false;
  }
  ForEachModule([](RuntimeModule& module) { module.OnInputSnapshot(); });
  ForEachModule([](RuntimeModule& module) { module.OnBeforeUpdate(); });
  RunStarts();
  RunPhase("Update", FramePhase::Update, [](Component& c) { c.Update(); });
  invokes.RunDue(clock);
  routines.Resume(RoutineScheduler::Phase::Routines);
  ForEachModule([](RuntimeModule& module) { module.OnNavigation(); });
  ForEachModule([](RuntimeModule& module) { module.OnAnimation(); });
  RunPhase("LateUpdate", FramePhase::LateUpdate, [](Component& c) { c.LateUpdate(); });
  ForEachModule([](RuntimeModule& module) { module.OnRender(); });
  ForEachModule([](RuntimeModule& module) { module.OnUiEvents(); });
  routines.Resume(RoutineScheduler::Phase::EndOfFrame);
  ForEachModule([](RuntimeModule& module) { module.OnEndOfFrame(); });
  RunDestroys();
  RunSceneOperations();
  if (quitRequested_) Quit();
}

template <class Hook>
void World::ForEachActiveComponent(const char* what, Hook hook) {
  std::vector<Ref<Component>> receivers;
  for (SceneObject* object : ObjectsInHierarchyOrder(false)) {
    for (const auto& component : object->components()) receivers.emplace_back(*component);
  }
  for (const Ref<Component>& receiver : receivers) {
    if (Component* component = receiver.get()) CallGameCode(what, component, [&] { hook(*component); });
  }
}

void World::SetFocus(bool focused) {
  focused_ = focused;
  ForEachActiveComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SetPause(bool paused) {
  paused_ = paused;
  ForEachActiveComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
  ForEachActiveComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
  std::vector<Ref<SceneObject>> roots;
  for (SceneData* scene : loaded_) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
  roots.insert(roots.end(), persistent_->roots.begin(), persistent_->roots.end());
  for (const Ref<SceneObject>& root : roots) {
    if (root) DestroyObjectNow(*root);
  }
  CompactComponents();
  hasQuit_ = true;
}

}  // namespace engine::detail
