#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames::Runner {

// A marker seen while a scene is laid out: it hides the renderer on its own object when it starts.
class Waypoint : public engine::Behaviour {
  ENGINE_COMPONENT(Waypoint)

 public:
  void Start() override;
};

}  // namespace SolvaneGames::Runner
