// Activation, enabling and placement in the hierarchy: when the engine runs the lifecycle hooks.
#include <algorithm>
#include <utility>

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

}  // namespace

// Borrows a vector from the world's spares, so repeated passes reuse its capacity. Nested passes,
// such as Activate on a child, each hold a list of their own.
World::ObjectList::ObjectList(World& world) : world_(world) {
  if (world.spareObjectLists_.empty()) return;
  items = std::move(world.spareObjectLists_.back());
  world.spareObjectLists_.pop_back();
}

World::ObjectList::~ObjectList() {
  items.clear();
  world_.spareObjectLists_.push_back(std::move(items));
}

// The component is listed and has its phase entries before Awake runs, since a hook may already
// enable it and Enable writes to those entries.
Component& World::Attach(SceneObject& object, std::unique_ptr<Component> owned) {
  Component& component = *owned;
  ENGINE_ASSERT(component.object_ == &object, "a component is attached to the object it was made for");
  object.components_.push_back(std::move(owned));
  AddToPhases(component);
  if (object.activeInHierarchy_) {
    component.awoken_ = true;
    CallHook("Awake", component, [](Component& c) { c.Awake(); });
    // Read again after Awake, which may have deactivated the object or switched the component off.
    // Switching it off and on again inside Awake has already delivered the enable, and
    // enableDelivered_ prevents a second one.
    if (object.activeInHierarchy_ && component.enabled_ && !component.enableDelivered_) Enable(component);
  }
  return component;
}

// Bit n of the hook mask stands for phase n, so a mask of 5 registers the component in phases 0
// and 2. Entries begin with `runs` false until Start has run.
void World::AddToPhases(Component& component) {
  component.frameHooks_ = component.frameHooks();
  for (std::size_t phase = 0; phase < kFramePhaseCount; ++phase) {
    if (!(component.frameHooks_ & (1u << phase))) continue;
    component.phaseIndex_[phase] = static_cast<std::uint32_t>(phases_[phase].size());
    phases_[phase].push_back({&component, false});
  }
}

// Must follow each change of started_ or enableDelivered_, as the frame phases look only at
// `runs`. It relies on phaseIndex_ matching the entry's position, so code that moves entries has
// to update it.
void World::SyncPhases(const Component& component) {
  const bool runs = component.started_ && component.enableDelivered_;
  for (std::size_t phase = 0; phase < kFramePhaseCount; ++phase) {
    if (component.frameHooks_ & (1u << phase)) phases_[phase][component.phaseIndex_[phase]].runs = runs;
  }
}

// A child trusts its parent's stored flag, so parents must be brought up to date first. Only a
// root looks at the scene; one without a scene, such as a template, is never active.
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
  // Hooks may move the children: each is checked before its turn.
  if (object.transform_->children_.empty()) return;
  ObjectList children(*this);
  for (Transform* child : object.transform_->children_) children.items.emplace_back(child->sceneObject());
  for (const Ref<SceneObject>& child : children.items) {
    // If a hook has deactivated this object meanwhile, ShouldBeActive answers false for its
    // children and nothing happens here.
    if (child && child->transform_->parent_ == object.transform_) RefreshActivation(*child);
  }
}

void World::Deactivate(SceneObject& object) {
  // The whole hierarchy reads inactive before any disable step runs, so nothing that those steps
  // make or start under it comes alive.
  ObjectList members(*this);
  MarkInactive(object, members.items);
  for (const Ref<SceneObject>& member : members.items) {
    // One that a hook has made active again (by moving it) keeps its enable.
    if (member && !member->activeInHierarchy_) RunDisableSteps(*member);
  }
}

// Collects parents before children, which is the order the disable steps run in. An inactive child
// is passed over with everything below it, since nothing under an inactive object is active.
void World::MarkInactive(SceneObject& object, std::vector<Ref<SceneObject>>& into) {
  object.activeInHierarchy_ = false;
  into.emplace_back(object);
  for (Transform* child : object.transform_->children_) {
    if (child->sceneObject().activeInHierarchy_) MarkInactive(child->sceneObject(), into);
  }
}

void World::RunDisableSteps(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Routines stop even for a component that is not enabled; only the disable hook depends on a
    // delivered enable.
    routines.StopAll(component);
    if (component.enableDelivered_) Disable(component);
  }
}

void World::RunDestroyStep(Component& component) {
  // A component that never awoke gets no OnDestroy, but the modules are told about it all the
  // same.
  if (component.awoken_) CallHook("OnDestroy", component, [](Component& c) { c.OnDestroy(); });
  ForEachModule([&](RuntimeModule& module) { module.OnComponentDestroyed(component); });
}

void World::Enable(Component& component) {
  ENGINE_ASSERT(!component.enableDelivered_, "a component is enabled only while its enable is not delivered");
  component.enableDelivered_ = true;
  SyncPhases(component);
  CallHook("OnEnable", component, [](Component& c) { c.OnEnable(); });
  // OnEnable may have disabled the component again; then the modules hear of no enable and no
  // start is queued.
  if (!component.enableDelivered_) return;
  ForEachModule([&](RuntimeModule& module) { module.OnComponentEnabled(component); });
  // Start runs once in a component's life, so a later enable queues nothing. startPending_
  // prevents a second entry when OnEnable switched the component off and on.
  if (!component.started_ && !component.startPending_) {
    component.startPending_ = true;
    component.pendingStartIndex_ = static_cast<std::uint32_t>(pendingStarts_.size());
    pendingStarts_.push_back(&component);
  }
}

void World::CancelStart(Component& component) {
  if (!std::exchange(component.startPending_, false)) return;
  const std::uint32_t index = component.pendingStartIndex_;
  ENGINE_ASSERT(index < pendingStarts_.size() && pendingStarts_[index] == &component,
                "a pending start knows its place");
  // The place is emptied, not erased: erasing would shift the later entries away from their
  // pendingStartIndex_ and upset a RunStarts pass under way.
  pendingStarts_[index] = nullptr;
}

void World::Disable(Component& component) {
  ENGINE_ASSERT(component.enableDelivered_, "a component is disabled only after its enable was delivered");
  component.enableDelivered_ = false;
  // One disabled before its first Start waits for its next enable outside the pending starts, so
  // the start passes never read it meanwhile.
  CancelStart(component);
  // The phase entries are switched off before OnDisable, so the component gets no more frame calls
  // even if that hook fails.
  SyncPhases(component);
  CallHook("OnDisable", component, [](Component& c) { c.OnDisable(); });
  ForEachModule([&](RuntimeModule& module) { module.OnComponentDisabled(component); });
}

void World::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  // Here only the wish is recorded; Attach or Activate reads enabled_ when the component's turn
  // comes.
  if (!component.awoken_ || !component.object_->activeInHierarchy_) return;
  if (enabled && !component.enableDelivered_) {
    Enable(component);
  } else if (!enabled && component.enableDelivered_) {
    Disable(component);
  }
}

void World::RunStarts() {
  // Starts may enable others, which join the end of the list and start in this pass too.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i];
    if (!component) continue;
    // Entry and flags are settled before Start runs, so a Start that disables its own component
    // finds nothing left to cancel, and one that enables it again does not queue another start.
    pendingStarts_[i] = nullptr;
    component->startPending_ = false;
    component->started_ = true;
    SyncPhases(*component);
    CallHook("Start", *component, [](Component& c) { c.Start(); });
  }
  // Cleared only after the whole pass, because the indices held by waiting components refer to
  // this list.
  pendingStarts_.clear();
}

// Unlinks the child, links it at its new place, then updates scene, destruction and activation in
// that order, so that hooks run last and see the finished hierarchy. With a null parent the object
// becomes a root of the scene it is already in.
void World::Reparent(Transform& child, Transform* parent, int siblingIndex) {
  ENGINE_ASSERT(!parent || !parent->IsChildOf(child), "an object never hangs below itself");
  SceneObject& object = child.sceneObject();
  if (child.parent_) {
    std::erase(child.parent_->children_, &child);
  } else if (object.scene_) {
    object.scene_->roots.Remove(object);
  }
  SceneData* scene = object.scene_;
  // A negative or too large index means the end: among 3 siblings, -1 and 7 both give 3. The size
  // is taken after the child was unlinked, so moving A to index 2 in A, B, C gives B, C, A.
  auto place = [siblingIndex](std::size_t size) {
    return siblingIndex < 0 || static_cast<std::size_t>(siblingIndex) > size ? size
                                                                             : static_cast<std::size_t>(siblingIndex);
  };
  child.parent_ = parent;
  if (parent) {
    parent->children_.insert(parent->children_.begin() + static_cast<std::ptrdiff_t>(place(parent->children_.size())),
                             &child);
    scene = parent->sceneObject().scene_;
  } else if (scene) {
    scene->roots.Insert(place(scene->roots.size()), object);
  }
  if (scene != object.scene_) SetSceneOfHierarchy(object, scene);
  // Comes before RefreshActivation, because ShouldBeActive reads destroyRequested_.
  if (parent && parent->sceneObject().destroyRequested_ && !object.destroyRequested_) JoinDestroy(object);
  RefreshActivation(object);
}

void World::MoveToScene(SceneObject& root, SceneData* scene) {
  if (root.transform_->parent_) {
    Log::Error("Only root objects can move to another scene ({})", root);
    return;
  }
  ENGINE_ASSERT(scene, "an object moves into an existing scene");
  // Returning early keeps the root's place among its siblings, which Remove and Add would change.
  if (root.scene_ == scene) return;
  if (root.scene_) root.scene_->roots.Remove(root);
  scene->roots.Add(root);
  SetSceneOfHierarchy(root, scene);
  // The new scene may be unloaded or still being built, in which case an active root is
  // deactivated here; a former template can come alive here for the first time.
  RefreshActivation(root);
}

// Every object stores its scene itself, so the whole subtree is rewritten. No hooks run here, so
// the children cannot change during the walk.
void World::SetSceneOfHierarchy(SceneObject& object, SceneData* scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform_->children_) SetSceneOfHierarchy(child->sceneObject(), scene);
}

}  // namespace engine::detail
