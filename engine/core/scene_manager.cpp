/*
 * Checks scene requests before passing them to the current World, whose RequestLoad and
 * RequestUnload assert that their target is suitable. Loads are resolved to a build index and
 * unloads to the data of a loaded scene; a refused one is logged and yields an empty
 * AsyncOperation. Accepted ones are queued until the scene-activation phase.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

detail::World& World() { return detail::CurrentWorld(); }

bool InBuildList(int buildIndex) { return buildIndex >= 0 && buildIndex < World().buildListSize(); }

int IndexOrReport(int buildIndex) {
  if (InBuildList(buildIndex)) return buildIndex;
  Log::Error("Scene with build index {} couldn't be loaded because it is not in the build list", buildIndex);
  return -1;
}

// The lookup takes the first match: in a list of "A", "B", "A", the name "A" gives 0, and the last
// entry can be loaded only by index.
int IndexOrReport(std::string_view name) {
  const int index = World().BuildIndexOf(name);
  if (index < 0) Log::Error("Scene \"{}\" couldn't be loaded because it is not in the build list", name);
  return index;
}

AsyncOperation UnloadOrReport(detail::SceneData* scene, std::string_view described) {
  // Null is tested first because the next test reads through the pointer. Two requests for one
  // scene in the same frame both pass, since it stays loaded until the first is carried out; the
  // second then completes without unloading anything.
  if (!scene || !scene->loaded || scene == World().persistentScene()) {
    Log::Error("Scene {} cannot be unloaded because it is not loaded", described);
    return {};
  }
  return World().RequestUnload(scene);
}

}  // namespace

int SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
  return World().AddToBuildList(std::move(name), std::move(builder));
}

int SceneManager::sceneCountInBuildSettings() { return World().buildListSize(); }

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  // True means the load was queued, not finished: looking the scene up right after this call does
  // not find it yet.
  return static_cast<bool>(LoadSceneAsync(buildIndex, mode));
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return static_cast<bool>(LoadSceneAsync(name, mode));
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  const int index = IndexOrReport(buildIndex);
  return index < 0 ? AsyncOperation() : World().RequestLoad(index, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = IndexOrReport(name);
  return index < 0 ? AsyncOperation() : World().RequestLoad(index, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) {
  // Only loaded scenes are searched, so a load still in the queue cannot be cancelled this way.
  return UnloadOrReport(GetSceneByBuildIndex(buildIndex).data(), fmt::format("with build index {}", buildIndex));
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadOrReport(GetSceneByName(name).data(), fmt::format("\"{}\"", name));
}

// The handle picks out one exact scene when several were loaded from the same build entry.
AsyncOperation SceneManager::UnloadSceneAsync(const Scene& scene) {
  return UnloadOrReport(scene.data(), fmt::format("\"{}\"", scene.name()));
}

Scene SceneManager::GetActiveScene() {
  detail::SceneData* active = World().activeScene();
  // There is no active scene once the last loaded one has been unloaded.
  return active ? active->handle() : Scene();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
  detail::SceneData* data = scene.data();
  if (!data || !data->loaded || data == World().persistentScene()) return false;
  World().SetActiveScene(data);
  return true;
}

int SceneManager::sceneCount() { return static_cast<int>(World().loadedScenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
  const auto& loaded = World().loadedScenes();
  // Positions shift when an earlier scene unloads: after scene 0 goes, the former scene 1 answers
  // to index 0.
  if (index < 0 || index >= static_cast<int>(loaded.size())) return {};
  return loaded[static_cast<std::size_t>(index)]->handle();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (detail::SceneData* scene : World().loadedScenes()) {
    // Copies of one build entry share this index, and the one loaded first wins.
    if (scene->buildIndex == buildIndex) return scene->handle();
  }
  return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (detail::SceneData* scene : World().loadedScenes()) {
    if (scene->name == name) return scene->handle();
  }
  return {};
}

void SceneManager::MoveGameObjectToScene(SceneObject& object, const Scene& scene) {
  detail::SceneData* data = scene.data();
  // Unlike SetActiveScene, this lets the persistent scene through as a target.
  if (!data || !data->loaded) {
    Log::Error("{} cannot move to a scene that is not loaded", object);
    return;
  }
  World().MoveToScene(object, data);
}

void DontDestroyOnLoad(const Ref<SceneObject>& object) {
  SceneObject* target = object.get();
  if (!target) return;
  // Unloading works through a scene's roots, so survival is settled for a whole hierarchy at its
  // root.
  if (target->transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects ({})", *target);
    return;
  }
  World().MoveToScene(*target, World().persistentScene());
}

}  // namespace engine
