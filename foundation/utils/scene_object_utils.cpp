/*
 * Wraps the engine's calls for creating, destroying, keeping and finding scene objects behind
 * static helpers. Creation works either from a resource path or from an object already at hand.
 * Lookups return a reference that is empty when nothing matches, so callers test the result before
 * using it.
 */
#include "foundation/utils/scene_object_utils.h"

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"

engine::Ref<engine::SceneObject> SceneObjectUtils::CreateGameObject(std::string_view resourcePath) {
  const auto original = engine::Resources::Load<engine::SceneObject>(resourcePath);
  // A path that loads nothing gives an empty reference, and no copy is attempted.
  if (!original) return {};
  return engine::Ref<engine::SceneObject>(engine::Instantiate(original));
}

// Returns a plain reference, so unlike the path overload it has no empty result to test for.
engine::SceneObject& SceneObjectUtils::CreateGameObject(const engine::Ref<engine::SceneObject>& original,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation) {
  return engine::Instantiate(original, position, rotation);
}

void SceneObjectUtils::DestroyGameObject(const engine::Ref<engine::SceneObject>& object) { engine::Destroy(object); }

void SceneObjectUtils::SetDontDestroyOnLoad(const engine::Ref<engine::Object>& object) {
  // A component is kept by way of the object that carries it; an object is passed on directly.
  if (auto component = object.As<engine::Component>()) {
    engine::DontDestroyOnLoad(component->sceneObject());
  } else {
    engine::DontDestroyOnLoad(object.As<engine::SceneObject>());
  }
}

engine::Ref<engine::SceneObject> SceneObjectUtils::FindGameObject(std::string_view name) { return engine::Find(name); }

engine::Ref<engine::SceneObject> SceneObjectUtils::FindChildByName(const engine::Ref<engine::SceneObject>& root,
                                                                   std::string_view name) {
  if (!root) return {};
  const engine::Ref<engine::Transform> child = root->transform().Find(name);
  // An absent child gives the same empty result as an absent root, so a caller cannot tell the two
  // apart.
  return child ? engine::Ref<engine::SceneObject>(child->sceneObject()) : engine::Ref<engine::SceneObject>();
}

engine::Ref<engine::SceneObject> SceneObjectUtils::FindChildByNameInHierarchy(
    const engine::Ref<engine::SceneObject>& object, std::string_view name) {
  return object && object->name() == name ? object : engine::Ref<engine::SceneObject>();
}
