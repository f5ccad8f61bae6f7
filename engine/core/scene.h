#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class SceneManager;

namespace detail {
class SceneData;
}

// A handle to a scene of the current Runtime: a loaded scene, the persistent scene, or one that
// has been unloaded (then isLoaded() is false and it holds nothing). A default Scene is invalid.
class Scene {
 public:
  Scene() = default;

  bool IsValid() const;
  bool isLoaded() const;
  // "" for an invalid scene. The persistent scene is "DontDestroyOnLoad".
  std::string name() const;
  // -1 for scenes that are not in the build list (the start-up scene, the persistent scene).
  int buildIndex() const;
  int rootCount() const;
  std::vector<Ref<SceneObject>> GetRootGameObjects() const;

  // A new active root object in this scene. While the scene's builder runs, its objects'
  // lifecycle waits until the whole scene is built.
  SceneObject& CreateObject(std::string name = "New Object") const;

  bool operator==(const Scene& other) const { return id_ == other.id_; }

 private:
  friend class detail::SceneData;
  friend class SceneManager;
  explicit Scene(int id) : id_(id) {}
  detail::SceneData* data() const;
  int id_ = 0;
};

}  // namespace engine
