#pragma once

#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace detail {
// Every object of the loaded scenes, then of the persistent scene, in hierarchy order (depth
// first, parents before children, siblings in order); inactive ones only when asked for.
std::vector<SceneObject*> ObjectsInHierarchyOrder(bool includeInactive);
}  // namespace detail

// Finds over the loaded scenes and the persistent scene, in hierarchy order. Without
// includeInactive only objects active in the hierarchy count (a component's own enabled flag does
// not matter). Templates are never found.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  for (SceneObject* object : detail::ObjectsInHierarchyOrder(includeInactive)) {
    if (Ref<T> found = object->GetComponent<T>()) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (SceneObject* object : detail::ObjectsInHierarchyOrder(includeInactive)) {
    for (Ref<T>& component : object->GetComponents<T>()) found.push_back(component);
  }
  return found;
}

// An active object by name, or by "a/b" path (each step a child by name); a leading "/" makes the
// first step a root object.
Ref<SceneObject> Find(std::string_view nameOrPath);
// The first active object with the tag; an undefined tag is an error logged.
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindGameObjectsWithTag(std::string_view tag);

}  // namespace engine
