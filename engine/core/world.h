#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/frame_clock.h"
#include "engine/core/invoke_queue.h"
#include "engine/core/resource_registry.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime_module.h"
#include "engine/core/scene_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/text/date_time.h"

namespace engine::detail {

// Everything one Runtime holds, and the mechanics of the frame. Internal to the core.
class World {
 public:
  World();
  ~World();

  FrameClock clock;
  RoutineScheduler routines{clock};
  InvokeQueue invokes;
  ResourceRegistry resources;

  // Objects.
  SceneObject& NewObject(std::string name, SceneData* scene, Transform* parent);
  Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
  // The scene new roots go to: the one being built, else the active one unless it is unloading,
  // else one that stays.
  SceneData* DefaultScene();
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // Lifecycle.
  void RefreshActivation(SceneObject& object);
  void SetEnabled(Component& component, bool enabled);
  void RequestDestroy(Object& object, float delay);
  void DestroyObjectNow(SceneObject& object);
  void Reparent(Transform& child, Transform* parent, int siblingIndex);
  void MoveToScene(SceneObject& root, SceneData* scene);

  // Copies (Instantiate). Without a world pose the copy keeps the original's local placement
  // under a parent when asked, else the original's world placement.
  struct CopyPlacement {
    Transform* parent = nullptr;
    bool keepLocal = true;
    mutable std::optional<std::pair<Vector3, Quaternion>> worldPose;
  };
  SceneObject& Copy(const SceneObject& original, const CopyPlacement& placement);

  // Scenes.
  int AddToBuildList(std::string name, SceneBuilder builder);
  int buildListSize() const { return static_cast<int>(buildList_.size()); }
  int BuildIndexOf(std::string_view name) const;
  AsyncOperation RequestLoad(int buildIndex, LoadSceneMode mode);
  AsyncOperation RequestUnload(SceneData* scene);
  SceneData* FindScene(int id) const;
  SceneData* persistentScene() const { return persistent_; }
  SceneData* activeScene() const { return active_; }
  void SetActiveScene(SceneData* scene) { active_ = scene; }
  const std::vector<SceneData*>& loadedScenes() const { return loaded_; }

  // Frames.
  void Step(double seconds);
  void SetFocus(bool focused);
  void SetPause(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool hasQuit() const { return hasQuit_; }
  bool focused() const { return focused_; }
  bool paused() const { return paused_; }
  int targetFrameRate = -1;
  int vSyncCount = 0;
  bool mobilePlatform = false;

  // Start-up hooks (see StartupHook): the registration order of the last one run here, and
  // whether the first load's pass is over.
  std::uint64_t startupHooksRunUpTo = 0;
  bool startupHooksDone = false;

  // Tags and layers.
  std::vector<std::string> tags{"Untagged", "Player", "MainCamera"};
  std::vector<std::string> layerNames;

  // Wall clock.
  DateTime WallClockNow() const;
  void SetWallClock(DateTime now);

  // Modules.
  RuntimeModule* FindModule(std::type_index type) const;
  RuntimeModule& AddModule(std::type_index type, std::unique_ptr<RuntimeModule> module);
  template <class Hook>
  void ForEachModule(Hook&& hook) {
    for (std::size_t i = 0; i < modules_.size(); ++i) hook(*modules_[i].second);
  }
  // Frees every object without calling game code, then the modules.
  void TearDown();

 private:
  struct DestroyRequest {
    Ref<Object> target;  // cleared once carried out
    double due;
  };
  struct SceneOperation {
    bool load;
    int buildIndex;
    LoadSceneMode mode;
    SceneData* unloadTarget;
    std::shared_ptr<AsyncOperationState> state;
  };
  struct BuildEntry {
    std::string name;
    SceneBuilder builder;
  };

  // A list of objects for one activation step, taken from spare ones and given back after, so the
  // steps allocate nothing once warmed up; a step run from inside another's hooks takes its own.
  class ObjectList {
   public:
    explicit ObjectList(World& world);
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    std::vector<Ref<SceneObject>> items;

   private:
    World& world_;
  };
  std::vector<std::vector<Ref<SceneObject>>> spareObjectLists_;

  void Activate(SceneObject& object);
  void Deactivate(SceneObject& object);
  static void MarkInactive(SceneObject& object, std::vector<Ref<SceneObject>>& into);
  void Enable(Component& component);
  void Disable(Component& component);
  // Stops the routines of the object's components and runs the disable steps of those enabled.
  void RunDisableSteps(SceneObject& object);
  void RunDestroyStep(Component& component);
  // Adds the hierarchy to the destroy pass under way; it reads inactive from here on.
  void JoinDestroy(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void Free(SceneObject& object);
  void Forget(Component& component);
  void CompactComponents();
  static void CollectHierarchy(SceneObject& object, std::vector<SceneObject*>& into);
  static void SetSceneOfHierarchy(SceneObject& object, SceneData* scene);
  bool ShouldBeActive(const SceneObject& object) const;

  void RunStarts();
  // Takes a component out of the pending starts: it waits for its next enable.
  void CancelStart(Component& component);
  template <class Hook>
  void RunPhase(std::string_view what, FramePhase phase, Hook hook);
  void RunDestroys();
  void RunSceneOperations();
  void LoadNow(int buildIndex, LoadSceneMode mode);
  void UnloadNow(SceneData& scene);
  void Quit();
  template <class Hook>
  void ForEachActiveComponent(const char* what, Hook hook);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  // Per frame phase, the components whose kind overrides its hook, in creation order, each with
  // whether it runs now (started, its enable delivered) beside it: a pass reads one dense list and
  // calls only those that run. Entries of destroyed components are null until the lists are
  // compacted, which happens only outside the passes.
  struct PhaseEntry {
    Component* component;
    bool runs;
  };
  void AddToPhases(Component& component);
  // After the component's start or enable state changed.
  void SyncPhases(const Component& component);
  std::array<std::vector<PhaseEntry>, kFramePhaseCount> phases_;
  bool phasesHaveGaps_ = false;
  // The enabled components whose Start has not run yet; entries taken out are null until the
  // next start pass ends.
  std::vector<Component*> pendingStarts_;
  std::vector<DestroyRequest> destroys_;
  // The objects of the hierarchy whose destroy is under way, parents before children.
  std::vector<SceneObject*>* destroyPass_ = nullptr;

  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::vector<SceneData*> loaded_;
  SceneData* persistent_ = nullptr;
  SceneData* active_ = nullptr;
  SceneData* building_ = nullptr;
  std::vector<BuildEntry> buildList_;
  std::deque<SceneOperation> sceneOperations_;

  std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeModule>>> modules_;

  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  DateTime wallClockBase_;
  double wallClockSetAt_ = 0.0;
  bool wallClockSet_ = false;
};

// The world of the current Runtime (throws std::logic_error when there is none).
World& CurrentWorld();

}  // namespace engine::detail
