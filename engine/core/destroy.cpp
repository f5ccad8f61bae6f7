// Destroys: the pass at the end of the frame that runs the disable and destroy steps of what goes,
// then frees it.
#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {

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
  std::erase_if(destroys_, [](const DestroyRequest& request) { return !request.target; });
  CompactComponents();
}

void World::DestroyObjectNow(SceneObject& object) {
  if (object.destroyRequested_) return;
  std::vector<SceneObject*> doomed;
  std::vector<SceneObject*>* outer = std::exchange(destroyPass_, &doomed);
  JoinDestroy(object);
  // Objects that join while the hooks run (made under the hierarchy, or moved there) take their
  // steps in the next round.
  for (std::size_t begin = 0, end = 0; begin < doomed.size(); begin = end) {
    end = doomed.size();
    for (std::size_t i = begin; i < end; ++i) RunDisableSteps(*doomed[i]);
    for (std::size_t i = begin; i < end; ++i) {
      SceneObject& member = *doomed[i];
      for (std::size_t c = 0; c < member.components_.size(); ++c) RunDestroyStep(*member.components_[c]);
    }
  }
  destroyPass_ = outer;
  if (Transform* parent = object.transform_->parent_) {
    std::erase(parent->children_, object.transform_);
    object.transform_->parent_ = nullptr;
  } else if (object.scene_) {
    object.scene_->roots.Remove(object);
  }
  // Members cannot leave the hierarchy, so children go before their parents here.
  for (auto member = doomed.rbegin(); member != doomed.rend(); ++member) Free(**member);
}

void World::JoinDestroy(SceneObject& object) {
  // The whole hierarchy reads inactive before any disable step runs, so nothing that the hooks
  // make or start under it comes alive.
  const std::size_t first = destroyPass_->size();
  CollectHierarchy(object, *destroyPass_);
  for (std::size_t i = first; i < destroyPass_->size(); ++i) {
    (*destroyPass_)[i]->destroyRequested_ = true;
    (*destroyPass_)[i]->activeInHierarchy_ = false;
  }
}

void World::DestroyComponentNow(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  routines.StopAll(component);
  if (component.enableDelivered_) Disable(component);
  RunDestroyStep(component);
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
  for (std::size_t phase = 0; phase < kFramePhaseCount; ++phase) {
    if (!(component.frameHooks_ & (1u << phase))) continue;
    std::vector<PhaseEntry>& entries = phases_[phase];
    const std::uint32_t index = component.phaseIndex_[phase];
    if (index < entries.size() && entries[index].component == &component) {
      entries[index] = {nullptr, false};
      phasesHaveGaps_ = true;
    }
  }
  CancelStart(component);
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
  if (!std::exchange(phasesHaveGaps_, false)) return;
  for (std::size_t phase = 0; phase < kFramePhaseCount; ++phase) {
    std::vector<PhaseEntry>& entries = phases_[phase];
    std::erase_if(entries, [](const PhaseEntry& entry) { return !entry.component; });
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i].component->phaseIndex_[phase] = static_cast<std::uint32_t>(i);
  }
}

}  // namespace engine::detail
