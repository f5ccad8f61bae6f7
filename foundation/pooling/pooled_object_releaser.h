#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"

namespace KORVEX::ObjectPooling {

// Releases objects to their pools on request of scene content.
class PooledObjectReleaser : public engine::Behaviour {
  ENGINE_COMPONENT(PooledObjectReleaser)

 public:
  // Raised just before the releaser releases its own object.
  engine::SceneEvent<> _onRelease;

  void Release();
  void Release(const engine::Ref<engine::SceneObject>& object);
  // Its own object after `delay` seconds of game time, unless such a release is pending; the
  // pending release ends if the object becomes inactive first.
  void Release(float delay);

 private:
  engine::Routine ReleaseAfter(float delay);

  engine::RoutineHandle delayedRelease_;
};

}  // namespace KORVEX::ObjectPooling
