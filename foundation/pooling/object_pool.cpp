/*
 * Keeps idle objects on a stack beside a map from instance id to idle state. Get and Release
 * change both together, because HoldsIdle reads only the map.
 */
#include "foundation/pooling/object_pool.h"

#include <algorithm>

namespace KORVEX::ObjectPooling {

ObjectPool::ObjectPool(Operations operations, int defaultCapacity, int maxSize)
    : operations_(std::move(operations)), maxSize_(maxSize) {
  // A negative capacity would turn into a huge unsigned size, hence the clamp to zero.
  idle_.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
}

ObjectPool::Object ObjectPool::Get() {
  Object object;
  while (!object && !idle_.empty()) {
    object = idle_.back().object;
    if (object) {
      idleById_[idle_.back().instanceId] = false;
    } else {
      // The reference of a destroyed object reads as null, so the id saved at release is what
      // finds its entry.
      idleById_.erase(idle_.back().instanceId);
    }
    idle_.pop_back();
  }
  if (!object) {
    object = operations_.make();
    ++countAll_;
  }
  operations_.onGet(object);
  return object;
}

void ObjectPool::Release(const Object& object) {
  if (!object || HoldsIdle(*object)) return;
  const int instanceId = object->GetInstanceID();
  // Runs before the capacity check, so an object about to be destroyed is deactivated too.
  operations_.onRelease(object);
  if (countInactive() < maxSize_) {
    idle_.push_back({object, instanceId});
    idleById_[instanceId] = true;
  } else {
    idleById_.erase(instanceId);
    --countAll_;
    operations_.onDestroy(object);
  }
}

bool ObjectPool::HoldsIdle(const engine::SceneObject& object) const {
  const auto found = idleById_.find(object.GetInstanceID());
  return found != idleById_.end() && found->second;
}

}  // namespace KORVEX::ObjectPooling
