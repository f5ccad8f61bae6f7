// Activation, enabling and destruction: when the engine runs the lifecycle hooks.
#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/call_game_code.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {
namespace {

template <class Hook>
void CallHook(const char* what, Component& component, Hook hook) {
  CallGameCode(what, &component, [&] { hook(component); });
}

std::vector<Ref<Transform>> ChildrenOf(const Transform& transform) {
  std::vector<Ref<Transform>> children;
  children.reserve(static_cast<std::size_t>(transform.childCount()));
  for (int i = 0; i < transform.childCount(); ++i) children.emplace_back(transform.GetChild(i));
  return children;
}

}  // namespace

Component& World::Attach(SceneObject& object, std::unique_ptr<Component> owned) {
  Component& component = *owned;
  ENGINE_ASSERT(component.object_ == &object, "a component is attached to the object it was made for");
  object.components_.push_back(std::move(owned));
  component.updateIndex_ = components_.size();
  components_.push_back({&component, component.frameHooks()});
  if (object.activeInHierarchy_) {
    component.awoken_ = true;
    CallHook("Awake", component, [](Component& c) { c.Awake(); });
    if (object.activeInHierarchy_ && component.enabled_ && !component.enableDelivered_) Enable(component);
  }
  return component;
}

bool World::ShouldBeActive(const SceneObject& object) const {
  if (!object.activeSelf_ || object.destroyRequested_) return false;
  if (const Transform* parent = object.transform_->parent_) return parent->sceneObject().activeInHierarchy_;
  return object.scene_ && object.scene_->loaded && !object.scene_->building;
}

void World::RefreshActivation(SceneObject& object) {
  const bool active = ShouldBeActive(object);
  if (active == object.activeInHierarchy_) return;
  if (active) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void World::Activate(SceneObject& object) {
  object.activeInHierarchy_ = true;
  // Hooks may add components, or deactivate the object again: both are checked as it goes.
  for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
    Component& component = *object.components_[i];
    if (!component.awoken_) {
      component.awoken_ = true;
      CallHook("Awake", component, [](Component& c) { c.Awake(); });
    }
    if (object.activeInHierarchy_ && component.enabled_ && !component.enableDelivered_) Enable(component);
  }
  for (const Ref<Transform>& child : ChildrenOf(*object.transform_)) {
    if (child && child->parent_ == object.transform_) RefreshActivation(child->sceneObject());
  }
}

void World::Deactivate(SceneObject& object) {
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    routines.StopAll(component);
    if (component.enableDelivered_) Disable(component);
  }
  for (const Ref<Transform>& child : ChildrenOf(*object.transform_)) {
    if (child && child->parent_ == object.transform_) RefreshActivation(child->sceneObject());
  }
}

void World::Enable(Component& component) {
  ENGINE_ASSERT(!component.enableDelivered_, "a component is enabled only while its enable is not delivered");
  component.enableDelivered_ = true;
  CallHook("OnEnable", component, [](Component& c) { c.OnEnable(); });
  if (!component.enableDelivered_) return;
  ForEachModule([&](RuntimeModule& module) { module.OnComponentEnabled(component); });
  if (!component.started_ && !component.startPending_) {
    component.startPending_ = true;
    pendingStarts_.push_back(&component);
  }
}

void World::Disable(Component& component) {
  ENGINE_ASSERT(component.enableDelivered_, "a component is disabled only after its enable was delivered");
  component.enableDelivered_ = false;
  CallHook("OnDisable", component, [](Component& c) { c.OnDisable(); });
  ForEachModule([&](RuntimeModule& module) { module.OnComponentDisabled(component); });
}

void World::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  if (!component.awoken_ || !component.object_->activeInHierarchy_) return;
  if (enabled && !component.enableDelivered_) {
    Enable(component);
  } else if (!enabled && component.enableDelivered_) {
    Disable(component);
  }
}

void World::RunStarts() {
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i];
    // Those disabled again before their turn wait for their next enable.
    if (!component || !component->enableDelivered_) continue;
    pendingStarts_[i] = nullptr;
    component->startPending_ = false;
    component->started_ = true;
    CallHook("Start", *component, [](Component& c) { c.Start(); });
  }
  std::erase(pendingStarts_, nullptr);
}

void World::RequestDestroy(Object& target, float delay) {
  if (auto* transform = dynamic_cast<Transform*>(&target)) {
    Log::Error("The Transform of {} cannot be destroyed on its own; destroy the object instead",
               transform->sceneObject());
    return;
  }
  destroys_.push_back({Ref<Object>(target), clock.time + std::max(0.0f, delay)});
}

void World::RunDestroys() {
  // Destroys requested by the hooks that run here still take effect in this pass.
  for (std::size_t i = 0; i < destroys_.size(); ++i) {
    if (destroys_[i].due > clock.time) continue;
    Ref<Object> target = destroys_[i].target;
    destroys_[i].target = nullptr;
    if (Object* object = target.get()) {
      if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(*sceneObject);
      } else {
        DestroyComponentNow(static_cast<Component&>(*object));
      }
    }
  }
  if (destroys_.empty()) return;
  std::erase_if(destroys_, [](const DestroyRequest& request) { return !request.target; });
  CompactComponents();
}

void World::DestroyObjectNow(SceneObject& object) {
  if (object.destroyRequested_) return;
  std::vector<SceneObject*> hierarchy;
  CollectHierarchy(object, hierarchy);
  for (SceneObject* member : hierarchy) member->destroyRequested_ = true;
  for (SceneObject* member : hierarchy) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      routines.StopAll(component);
      if (component.enableDelivered_) Disable(component);
    }
    member->activeInHierarchy_ = false;
  }
  for (SceneObject* member : hierarchy) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      if (component.awoken_) CallHook("OnDestroy", component, [](Component& c) { c.OnDestroy(); });
      ForEachModule([&](RuntimeModule& module) { module.OnComponentDestroyed(component); });
    }
  }
  if (Transform* parent = object.transform_->parent_) {
    std::erase(parent->children_, object.transform_);
    object.transform_->parent_ = nullptr;
  } else if (object.scene_) {
    object.scene_->RemoveRoot(&object);
  }
  // Hooks may have hung new children on the hierarchy; they go with it.
  hierarchy.clear();
  CollectHierarchy(object, hierarchy);
  for (auto member = hierarchy.rbegin(); member != hierarchy.rend(); ++member) Free(**member);
}

void World::DestroyComponentNow(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  routines.StopAll(component);
  if (component.enableDelivered_) Disable(component);
  if (component.awoken_) CallHook("OnDestroy", component, [](Component& c) { c.OnDestroy(); });
  ForEachModule([&](RuntimeModule& module) { module.OnComponentDestroyed(component); });
  Forget(component);
  auto& owned = component.object_->components_;
  const auto found =
      std::find_if(owned.begin(), owned.end(), [&](const auto& entry) { return entry.get() == &component; });
  ENGINE_ASSERT(found != owned.end(), "a component being destroyed is one of its object's components");
  owned.erase(found);
}

void World::CollectHierarchy(SceneObject& object, std::vector<SceneObject*>& into) {
  into.push_back(&object);
  for (Transform* child : object.transform_->children_) CollectHierarchy(child->sceneObject(), into);
}

void World::Forget(Component& component) {
  routines.StopAll(component);
  invokes.Cancel(component, std::nullopt);
  if (component.updateIndex_ < components_.size() && components_[component.updateIndex_].component == &component) {
    components_[component.updateIndex_].component = nullptr;
    componentsHaveGaps_ = true;
  }
  if (component.startPending_)
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component, static_cast<Component*>(nullptr));
}

void World::Free(SceneObject& object) {
  for (const auto& component : object.components_) Forget(*component);
  object.transform_->children_.clear();
  const std::size_t index = object.storeIndex_;
  ENGINE_ASSERT(index < objects_.size() && objects_[index].get() == &object, "an object knows its place in the store");
  if (index != objects_.size() - 1) {
    std::swap(objects_[index], objects_.back());
    objects_[index]->storeIndex_ = index;
  }
  objects_.pop_back();
}

void World::CompactComponents() {
  if (!std::exchange(componentsHaveGaps_, false)) return;
  std::erase_if(components_, [](const FrameEntry& entry) { return !entry.component; });
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i].component->updateIndex_ = i;
}

void World::Reparent(Transform& child, Transform* parent, int siblingIndex) {
  ENGINE_ASSERT(!parent || !parent->IsChildOf(child), "an object never hangs below itself");
  SceneObject& object = child.sceneObject();
  if (child.parent_) {
    std::erase(child.parent_->children_, &child);
  } else if (object.scene_) {
    object.scene_->RemoveRoot(&object);
  }
  SceneData* scene = object.scene_;
  auto insert = [siblingIndex](auto& list, auto* item) {
    const auto size = static_cast<int>(list.size());
    const int at = siblingIndex < 0 || siblingIndex > size ? size : siblingIndex;
    list.insert(list.begin() + at, item);
  };
  child.parent_ = parent;
  if (parent) {
    insert(parent->children_, &child);
    scene = parent->sceneObject().scene_;
  } else if (scene) {
    insert(scene->roots, &object);
  }
  if (scene != object.scene_) SetSceneOfHierarchy(object, scene);
  RefreshActivation(object);
}

void World::MoveToScene(SceneObject& root, SceneData* scene) {
  if (root.transform_->parent_) {
    Log::Error("Only root objects can move to another scene ({})", root);
    return;
  }
  ENGINE_ASSERT(scene, "an object moves into an existing scene");
  if (root.scene_ == scene) return;
  if (root.scene_) root.scene_->RemoveRoot(&root);
  scene->roots.push_back(&root);
  SetSceneOfHierarchy(root, scene);
  RefreshActivation(root);
}

void World::SetSceneOfHierarchy(SceneObject& object, SceneData* scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform_->children_) SetSceneOfHierarchy(child->sceneObject(), scene);
}

}  // namespace engine::detail
