#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace KORVEX::ObjectPooling {

// A last-in, first-out store of idle scene objects, built from four operations: make an object,
// and what to do when one is got, released and destroyed. At most `maxSize` idle objects are
// held; a release beyond that destroys the object instead. `countAll` counts the objects made
// and not yet destroyed by the store.
class ObjectPool {
 public:
  using Object = engine::Ref<engine::SceneObject>;
  struct Operations {
    std::function<Object()> make;
    std::function<void(const Object&)> onGet;
    std::function<void(const Object&)> onRelease;
    std::function<void(const Object&)> onDestroy;
  };

  ObjectPool(Operations operations, int defaultCapacity, int maxSize);

  // The object released last (skipping any destroyed meanwhile), else a new one.
  Object Get();
  // An object that is already idle here is left as it is, so it is never held twice.
  void Release(const Object& object);
  bool HoldsIdle(const engine::SceneObject& object) const;

  int countAll() const { return countAll_; }
  int countInactive() const { return static_cast<int>(idle_.size()); }
  int maxSize() const { return maxSize_; }

 private:
  struct Idle {
    Object object;
    int instanceId;
  };
  Operations operations_;
  std::vector<Idle> idle_;
  // Whether each object taken back is idle now, by instance id, so a release finds out at once
  // whether it holds one (ids are never reused: one destroyed while idle matches no later
  // object). Entries stay while their object is in use, so handing out and taking back
  // allocates nothing.
  std::unordered_map<int, bool> idleById_;
  int maxSize_;
  int countAll_ = 0;
};

}  // namespace KORVEX::ObjectPooling
