/*
 * Finds objects by name, path or tag by flattening the scenes into one list and testing it in
 * order. Each call builds a new list, so a search walks the active objects even when the first one
 * matches.
 */
#include "engine/core/find.h"

#include "engine/core/log.h"
#include "engine/core/tags.h"
#include "engine/core/world.h"

namespace engine {
namespace detail {
namespace {

void Collect(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& into) {
  // Returning here skips the children too, so nothing below an inactive object is visited.
  if (!includeInactive && !object.activeInHierarchy()) return;
  into.push_back(&object);
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) Collect(transform.GetChild(i).sceneObject(), includeInactive, into);
}

}  // namespace

std::vector<SceneObject*> ObjectsInHierarchyOrder(bool includeInactive) {
  World& world = CurrentWorld();
  std::vector<SceneObject*> objects;
  auto collectScene = [&](const SceneData& scene) {
    for (SceneObject* root : scene.roots) Collect(*root, includeInactive, objects);
  };
  for (const SceneData* scene : world.loadedScenes()) collectScene(*scene);
  collectScene(*world.persistentScene());
  return objects;
}

}  // namespace detail

Ref<SceneObject> Find(std::string_view nameOrPath) {
  const bool fromRoot = nameOrPath.starts_with('/');
  if (fromRoot) nameOrPath.remove_prefix(1);
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  // For "/a/b/c", first is "a" and rest is "b/c". Without a slash, first is the whole name and
  // rest is empty.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
  for (SceneObject* object : detail::ObjectsInHierarchyOrder(false)) {
    if (object->name() != first || (fromRoot && object->transform().parent())) continue;
    if (rest.empty()) return Ref<SceneObject>(object);
    Ref<Transform> found = object->transform().Find(rest);
    // The list vouches only for the starting object, so the end of the path needs its own active
    // check. On failure the loop tries the next object with the same first name.
    if (found && found->sceneObject().activeInHierarchy()) return Ref<SceneObject>(found->sceneObject());
  }
  return {};
}

std::vector<Ref<SceneObject>> FindGameObjectsWithTag(std::string_view tag) {
  if (!Tags::IsDefined(tag)) {
    Log::Error("Tag: {} is not defined.", tag);
    return {};
  }
  std::vector<Ref<SceneObject>> found;
  for (SceneObject* object : detail::ObjectsInHierarchyOrder(false)) {
    if (object->CompareTag(tag)) found.emplace_back(object);
  }
  return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  // An undefined tag arrives as an empty list and gives an absent Ref.
  std::vector<Ref<SceneObject>> found = FindGameObjectsWithTag(tag);
  return found.empty() ? Ref<SceneObject>() : found.front();
}

}  // namespace engine
