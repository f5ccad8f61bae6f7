#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/math/vector.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowNothingToInstantiate();
}

// A new root object in the active scene (in the scene being built while a scene builder runs);
// active, so components added to it awake at once.
SceneObject& CreateObject(std::string name = "New Object");
// A new last child of `parent`, in its scene (or in its template).
SceneObject& CreateObject(std::string name, Transform& parent);

// A template is a named object hierarchy outside every scene (scene() is invalid, it is never
// active in the hierarchy, its components never awake). Content registers them with Resources;
// code and tests can make their own here. The builder fills the root.
Ref<SceneObject> CreateTemplate(std::string name, const std::function<void(SceneObject& root)>& builder);

// Copies of a template or of a live object, with all its children and components. The copy is
// named "<original name> (Clone)", keeps the original's own active flag, and lands in the
// parent's scene, else the active scene. The creation and enable steps of the whole copy run
// before these return, parents first, components in the order they were added. Refs held by the
// copied components that point into the original hierarchy point into the copy. An absent
// original throws std::invalid_argument("The object you want to instantiate is absent"); a
// component type that cannot be copied throws std::logic_error naming its kind.
//
// At the root, with the original's own local placement.
SceneObject& Instantiate(const Ref<SceneObject>& original);
// Under `parent` keeping the original's local placement, or its world placement when asked.
SceneObject& Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                         bool instantiateInWorldSpace = false);
// At a world position and rotation, optionally under a parent.
SceneObject& Instantiate(const Ref<SceneObject>& original, const Vector3& position, const Quaternion& rotation,
                         const Ref<Transform>& parent = {});

// The same for a component: copies its object and answers the copy's matching component.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> T& Instantiate(const Ref<T>& original, Placement&&... placement) {
  if (!original) detail::ThrowNothingToInstantiate();
  const auto& components = original->sceneObject().components();
  std::size_t index = 0;
  while (components[index].get() != original.get()) ++index;
  SceneObject& copy = Instantiate(Ref<SceneObject>(original->sceneObject()), std::forward<Placement>(placement)...);
  return dynamic_cast<T&>(*copy.components()[index]);
}

}  // namespace engine
