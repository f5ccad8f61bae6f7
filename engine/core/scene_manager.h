#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene& scene)>;

// Scenes of the current Runtime. Loads and unloads take effect in the scene-activation phase at
// the end of the frame, in request order; a load held back by its operation blocks those after it.
// A single load destroys the objects of every loaded scene (disable and destroy hooks) except
// those of the persistent scene, then builds the new scene and runs its objects' creation and
// enable steps, then raises sceneLoaded. A Runtime starts with one empty scene named "Untitled".
class SceneManager {
 public:
  // Appends to the build list; answers the new scene's build index.
  static int AddToBuildList(std::string name, SceneBuilder builder);
  static int sceneCountInBuildSettings();

  // An unknown index or name logs an error and answers false (nothing is loaded).
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // An unknown index or name logs an error and answers a refused operation.
  static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // A scene that is not loaded logs an error and answers a refused operation.
  static AsyncOperation UnloadSceneAsync(int buildIndex);
  static AsyncOperation UnloadSceneAsync(std::string_view name);
  static AsyncOperation UnloadSceneAsync(const Scene& scene);

  // New root objects go to the active scene.
  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& scene);
  // Loaded scenes in load order; the persistent scene is not among them.
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByBuildIndex(int buildIndex);
  static Scene GetSceneByName(std::string_view name);

  // Moves a root object into a loaded scene; moving it out of the persistent scene ends its
  // survival. A non-root object is an error logged and ignored.
  static void MoveGameObjectToScene(SceneObject& object, const Scene& scene);

  static inline Event<Scene, LoadSceneMode> sceneLoaded;
  static inline Event<Scene> sceneUnloaded;
};

// Moves a root object into the persistent scene, so it survives single loads. A non-root object
// gets a warning and stays where it is.
void DontDestroyOnLoad(const Ref<SceneObject>& object);

}  // namespace engine
