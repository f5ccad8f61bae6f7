/*
 * Free functions through which game code makes objects, templates and copies, all passed on to the
 * current World. The Instantiate overloads differ just in the placement they build; each goes
 * through the local Copy, which rejects an absent original before it is dereferenced.
 */
#include "engine/core/instantiate.h"

#include <stdexcept>

#include "engine/core/call_game_code.h"
#include "engine/core/world.h"

namespace engine {
namespace {

SceneObject& Copy(const Ref<SceneObject>& original, detail::World::CopyPlacement placement) {
  if (!original) detail::ThrowNothingToInstantiate();
  return detail::CurrentWorld().Copy(*original, placement);
}

}  // namespace

namespace detail {
void ThrowNothingToInstantiate() { throw std::invalid_argument("The object you want to instantiate is absent"); }
}  // namespace detail

SceneObject& CreateObject(std::string name) {
  detail::World& world = detail::CurrentWorld();
  return world.NewObject(std::move(name), world.DefaultScene(), nullptr);
}

SceneObject& CreateObject(std::string name, Transform& parent) {
  return detail::CurrentWorld().NewObject(std::move(name), nullptr, &parent);
}

// With neither scene nor parent the root cannot become active, so components the builder adds do
// not awake. `name` is copied into NewObject, not moved, because the label of the builder call
// still needs it.
Ref<SceneObject> CreateTemplate(std::string name, const std::function<void(SceneObject& root)>& builder) {
  SceneObject& root = detail::CurrentWorld().NewObject(name, nullptr, nullptr);
  CallGameCode("Building template " + name, nullptr, [&] { builder(root); });
  return Ref<SceneObject>(root);
}

SceneObject& Instantiate(const Ref<SceneObject>& original) { return Copy(original, {}); }

SceneObject& Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent, bool instantiateInWorldSpace) {
  // The second field means "keep the local placement", hence the negation: the default false
  // becomes true. An absent parent gives null, so the copy becomes a root.
  return Copy(original, {parent.get(), !instantiateInWorldSpace, std::nullopt});
}

SceneObject& Instantiate(const Ref<SceneObject>& original, const Vector3& position, const Quaternion& rotation,
                         const Ref<Transform>& parent) {
  return Copy(original, {parent.get(), false, std::pair(position, rotation)});
}

}  // namespace engine
