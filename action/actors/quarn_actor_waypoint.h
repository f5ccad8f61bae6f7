#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace KORVEX::Actors {

// A path marker that is seen only while editing: its renderer is off in play.
class QuarnActorWaypoint : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnActorWaypoint)

 public:
  void Start() override;
};

}  // namespace KORVEX::Actors
