#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace KORVEX::Actors {

class QuarnActor;

// An actor to act on and the transform to steer and aim at (normally the actor's own). An empty
// target has neither.
struct TargetInfo {
  engine::Ref<QuarnActor> actor;
  engine::Ref<engine::Transform> transform;

  void Reset() { *this = {}; }
};

}  // namespace KORVEX::Actors
