/*
 * Sets up and tears down the state of one runtime, creates scene objects, and finds scenes and
 * modules. scenes_ owns every scene, while loaded_, active_ and persistent_ hold plain pointers
 * into it; these survive growth of the vector because each scene is allocated separately. A
 * scene's id follows from its position, so entries of scenes_ must not be removed or reordered.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>

#include "engine/core/assert.h"
#include "engine/core/runtime.h"

namespace engine::detail {

World& CurrentWorld() { return Runtime::Current().world(); }

World::World() {
  layerNames.resize(32);
  layerNames[0] = "Default";
  layerNames[2] = "Ignore Raycast";
  scenes_.push_back(std::make_unique<SceneData>(1, "DontDestroyOnLoad", -1));
  persistent_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<SceneData>(2, "Untitled", -1));
  active_ = scenes_.back().get();
  // The persistent scene is left out of this list, so the fallback loop in DefaultScene does not
  // find it here.
  loaded_.push_back(active_);
}

World::~World() { TearDown(); }

// Queues and component lists go first because they refer to objects that are about to be freed.
// Modules go last, so they still exist while objects are destroyed. A second call finds the
// containers empty and does nothing more.
void World::TearDown() {
  routines.Clear();
  invokes.Clear();
  resources.Clear();
  for (auto& phase : phases_) phase.clear();
  pendingStarts_.clear();
  destroys_.clear();
  // Children before parents, latest first, so that nothing outlives what it hangs from.
  while (!objects_.empty()) objects_.pop_back();
  for (auto& scene : scenes_) scene->roots.Clear();
  while (!modules_.empty()) modules_.pop_back();
}

SceneObject& World::NewObject(std::string name, SceneData* scene, Transform* parent) {
  // With a parent the scene argument is ignored: the object starts without a scene and is placed
  // through Reparent.
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), parent ? nullptr : scene)));
  SceneObject& object = *objects_.back();
  object.storeIndex_ = objects_.size() - 1;
  if (parent) {
    Reparent(object.transform(), parent, -1);
  } else if (scene) {
    scene->roots.Add(object);
    RefreshActivation(object);
  }
  return object;
}

SceneData* World::DefaultScene() {
  if (building_) return building_;
  if (active_ && !active_->unloading) return active_;
  for (SceneData* scene : loaded_) {
    if (!scene->unloading) return scene;
  }
  // The id is computed before the push: with two scenes stored, the new one gets id 3 and lands at
  // index 2, as FindScene expects.
  scenes_.push_back(std::make_unique<SceneData>(static_cast<int>(scenes_.size()) + 1, "Untitled", -1));
  SceneData* untitled = scenes_.back().get();
  loaded_.push_back(untitled);
  // An active scene that is unloading stays active here; only an absent one is replaced.
  if (!active_) active_ = untitled;
  return untitled;
}

SceneData* World::FindScene(int id) const {
  // Ids are positions in scenes_ plus one.
  if (id < 1 || id > static_cast<int>(scenes_.size())) return nullptr;
  return scenes_[static_cast<std::size_t>(id - 1)].get();
}

RuntimeModule* World::FindModule(std::type_index type) const {
  for (const auto& [key, module] : modules_) {
    if (key == type) return module.get();
  }
  return nullptr;
}

RuntimeModule& World::AddModule(std::type_index type, std::unique_ptr<RuntimeModule> module) {
  ENGINE_ASSERT(!FindModule(type), "one module of each type");
  modules_.emplace_back(type, std::move(module));
  return *modules_.back().second;
}

DateTime World::WallClockNow() const {
  if (!wallClockSet_) return DateTime::FromLocalTime(std::chrono::system_clock::now());
  // A set clock runs on with unscaled frame time: set to 12:00:00 at unscaled time 5, it reads
  // 12:00:03 at 8.
  return wallClockBase_.AddSeconds(clock.unscaledTime - wallClockSetAt_);
}

void World::SetWallClock(DateTime now) {
  wallClockBase_ = now;
  wallClockSetAt_ = clock.unscaledTime;
  wallClockSet_ = true;
}

}  // namespace engine::detail
