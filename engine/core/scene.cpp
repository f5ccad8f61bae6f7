/*
 * Answers for a scene by looking its id up in the current World on each call, so a handle holds no
 * pointer that could dangle. When the lookup finds nothing, queries return neutral values, while
 * CreateObject throws.
 */
#include "engine/core/scene.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/world.h"

namespace engine {

detail::SceneData* Scene::data() const { return Runtime::Exists() ? detail::CurrentWorld().FindScene(id_) : nullptr; }

// Stays true after an unload, as the scene's data is kept; isLoaded tells the two states apart.
bool Scene::IsValid() const { return data() != nullptr; }

bool Scene::isLoaded() const {
  const detail::SceneData* scene = data();
  return scene && scene->loaded;
}

std::string Scene::name() const {
  const detail::SceneData* scene = data();
  return scene ? scene->name : std::string();
}

int Scene::buildIndex() const {
  const detail::SceneData* scene = data();
  return scene ? scene->buildIndex : -1;
}

int Scene::rootCount() const {
  const detail::SceneData* scene = data();
  return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootGameObjects() const {
  const detail::SceneData* scene = data();
  if (!scene) return {};
  // A copy, so callers may destroy or move roots while they walk it.
  return std::vector<Ref<SceneObject>>(scene->roots.begin(), scene->roots.end());
}

SceneObject& Scene::CreateObject(std::string name) const {
  detail::SceneData* scene = data();
  if (!scene || !scene->loaded) throw std::logic_error("Objects can only be created in a loaded scene");
  return detail::CurrentWorld().NewObject(std::move(name), scene, nullptr);
}

}  // namespace engine
