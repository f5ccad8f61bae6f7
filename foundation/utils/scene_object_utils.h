#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector.h"

// Creating, destroying and finding scene objects.
class SceneObjectUtils {
 public:
  // A copy of the template at that resource path, with its own placement and no parent; none when
  // the path holds no object template.
  static engine::Ref<engine::SceneObject> CreateGameObject(std::string_view resourcePath);
  static engine::SceneObject& CreateGameObject(const engine::Ref<engine::SceneObject>& original,
                                               const engine::Vector3& position, const engine::Quaternion& rotation);
  // At the end of the frame.
  static void DestroyGameObject(const engine::Ref<engine::SceneObject>& object);
  // For a component, its scene object survives.
  static void SetDontDestroyOnLoad(const engine::Ref<engine::Object>& object);

  // The active object of that name, or of a "/"-separated path of names.
  static engine::Ref<engine::SceneObject> FindGameObject(std::string_view name);
  // A direct child of the root by name, or a descendant by a "/"-separated path of child names;
  // none for a missing root or child.
  static engine::Ref<engine::SceneObject> FindChildByName(const engine::Ref<engine::SceneObject>& root,
                                                          std::string_view name);
  // The object itself when its name is exactly `name`; its children are not looked at.
  static engine::Ref<engine::SceneObject> FindChildByNameInHierarchy(const engine::Ref<engine::SceneObject>& object,
                                                                     std::string_view name);
};
