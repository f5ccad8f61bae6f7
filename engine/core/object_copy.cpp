// Deep copies of object hierarchies for Instantiate.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/clone_scope.h"
#include "engine/core/world.h"

namespace engine::detail {
namespace {

void Reserve(CloneScope& scope, const SceneObject& original) {
  scope.Reserve(HandleOf(original));
  for (const auto& component : original.components()) scope.Reserve(HandleOf(*component));
  for (int i = 0; i < original.transform().childCount(); ++i)
    Reserve(scope, original.transform().GetChild(i).sceneObject());
}

}  // namespace

SceneObject& World::Copy(const SceneObject& original, const CopyPlacement& placement) {
  CloneScope scope;
  Reserve(scope, original);

  // The copy is made outside every scene and joins its place only when complete, so a copy that
  // fails half-way never ran any game code and simply goes.
  std::vector<SceneObject*> made;
  auto copyOne = [&](auto& self, const SceneObject& from, Transform* under) -> SceneObject& {
    scope.QueueFor(HandleOf(from));
    scope.QueueFor(HandleOf(from.transform()));
    SceneObject& to = NewObject(from.name(), nullptr, under);
    made.push_back(&to);
    to.tag_ = from.tag_;
    to.layer_ = from.layer_;
    to.activeSelf_ = from.activeSelf_;
    to.hiddenInHierarchy_ = from.hiddenInHierarchy_;
    to.transform_->localPosition_ = from.transform_->localPosition_;
    to.transform_->localRotation_ = from.transform_->localRotation_;
    to.transform_->localScale_ = from.transform_->localScale_;
    for (std::size_t i = 1; i < from.components_.size(); ++i) {
      const Component& component = *from.components_[i];
      scope.QueueFor(HandleOf(component));
      std::unique_ptr<Component> copy;
      {
        ConstructionScope constructing(to);
        CloneScope::Remapping remapping(scope);
        copy = component.CloneComponent();
      }  // restored before Attach runs the hooks
      if (!copy) throw std::logic_error(fmt::format("A {} component cannot be copied", component.kindName()));
      Attach(to, std::move(copy));
    }
    for (const Transform* child : from.transform_->children_) self(self, child->sceneObject(), to.transform_);
    return to;
  };

  try {
    SceneObject& root = copyOne(copyOne, original, nullptr);
    root.name_ = original.name() + " (Clone)";
    Transform* parent = placement.parent;
    if (!placement.worldPose && !(parent && placement.keepLocal)) {
      placement.worldPose.emplace(original.transform().position(), original.transform().rotation());
    }
    if (placement.worldPose) {
      const auto& [position, rotation] = *placement.worldPose;
      root.transform_->localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
      root.transform_->localRotation_ = parent ? glm::inverse(parent->rotation()) * rotation : rotation;
    }
    if (parent) {
      Reparent(*root.transform_, parent, -1);
    } else {
      MoveToScene(root, DefaultScene());
    }
    return root;
  } catch (...) {
    // The phase lists keep the gaps until the end of the frame: a pass may be walking them.
    for (auto object = made.rbegin(); object != made.rend(); ++object) Free(**object);
    throw;
  }
}

}  // namespace engine::detail
