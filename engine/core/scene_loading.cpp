// The build list, and loads and unloads carried out in the scene-activation phase.
#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/call_game_code.h"
#include "engine/core/log.h"
#include "engine/core/startup_hook.h"
#include "engine/core/world.h"

namespace engine::detail {
namespace {

constexpr int kUnloadRounds = 16;

std::vector<Ref<SceneObject>> RootsOf(const SceneData& scene) { return {scene.roots.begin(), scene.roots.end()}; }

}  // namespace

int World::AddToBuildList(std::string name, SceneBuilder builder) {
  buildList_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(buildList_.size()) - 1;
}

int World::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AsyncOperation World::RequestLoad(int buildIndex, LoadSceneMode mode) {
  ENGINE_ASSERT(buildIndex >= 0 && buildIndex < buildListSize(), "a load names a scene of the build list");
  auto state = std::make_shared<AsyncOperationState>();
  sceneOperations_.push_back({true, buildIndex, mode, nullptr, state});
  return AsyncOperation(state);
}

AsyncOperation World::RequestUnload(SceneData* scene) {
  ENGINE_ASSERT(scene && scene->loaded && scene != persistent_, "an unload names a loaded scene of its own");
  auto state = std::make_shared<AsyncOperationState>();
  sceneOperations_.push_back({false, scene->buildIndex, LoadSceneMode::Additive, scene, state});
  return AsyncOperation(state);
}

void World::RunSceneOperations() {
  // Requests made while these run (a loaded scene's Awake loading the next) wait for next frame.
  for (std::size_t pending = sceneOperations_.size(); pending > 0 && !sceneOperations_.empty(); --pending) {
    SceneOperation operation = sceneOperations_.front();
    if (operation.load) {
      operation.state->progress = std::max(operation.state->progress, 0.9f);
      if (!operation.state->allowActivation) break;
    }
    sceneOperations_.pop_front();
    if (operation.load) {
      LoadNow(operation.buildIndex, operation.mode);
    } else if (operation.unloadTarget->loaded) {
      UnloadNow(*operation.unloadTarget);
    }
    operation.state->progress = 1.0f;
    operation.state->done = true;
  }
  CompactComponents();
}

void World::LoadNow(int buildIndex, LoadSceneMode mode) {
  RunStartupHooks();
  const BuildEntry entry = buildList_[static_cast<std::size_t>(buildIndex)];
  scenes_.push_back(std::make_unique<SceneData>(static_cast<int>(scenes_.size()) + 1, entry.name, buildIndex));
  SceneData& scene = *scenes_.back();
  // Objects made from here on, by the destroy hooks of the scenes it replaces too, join it and
  // come alive with it.
  scene.building = true;
  SceneData* outer = std::exchange(building_, &scene);
  if (mode == LoadSceneMode::Single) {
    for (SceneData* old : std::vector<SceneData*>(loaded_)) UnloadNow(*old);
  }
  loaded_.push_back(&scene);
  if (mode == LoadSceneMode::Single || !active_) active_ = &scene;

  Scene handle = scene.handle();
  CallGameCode("Building scene " + entry.name, nullptr, [&] { entry.builder(handle); });
  building_ = outer;
  scene.building = false;

  if (mode == LoadSceneMode::Single) clock.levelLoadTime = clock.time;
  std::vector<Ref<SceneObject>> roots(scene.roots.begin(), scene.roots.end());
  for (const Ref<SceneObject>& root : roots) {
    if (root) RefreshActivation(*root);
  }
  CallGameCode("sceneLoaded", nullptr, [&] { SceneManager::sceneLoaded.Raise(handle, mode); });
}

void World::UnloadNow(SceneData& scene) {
  scene.unloading = true;
  // Destroy hooks can still leave roots here (children they take out of objects not yet
  // destroyed, objects they move in), so rounds go on until none is left, up to a bound against
  // hooks that refill the scene for ever.
  for (int round = 0; round < kUnloadRounds && !scene.roots.empty(); ++round) {
    for (const Ref<SceneObject>& root : RootsOf(scene)) {
      if (root && root->scene_ == &scene) DestroyObjectNow(*root);
    }
  }
  if (!scene.roots.empty()) {
    SceneData* stays = DefaultScene();
    Log::Error("Unloading scene \"{}\" still left objects after {} rounds of destroys; they move to \"{}\"", scene.name,
               kUnloadRounds, stays->name);
    for (const Ref<SceneObject>& root : RootsOf(scene)) {
      if (root) MoveToScene(*root, stays);
    }
  }
  scene.loaded = false;
  std::erase(loaded_, &scene);
  if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
  Scene handle = scene.handle();
  ForEachModule([&](RuntimeModule& module) { module.OnSceneUnloaded(handle); });
  CallGameCode("sceneUnloaded", nullptr, [&] { SceneManager::sceneUnloaded.Raise(handle); });
}

}  // namespace engine::detail
