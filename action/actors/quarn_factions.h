#pragma once

#include <vector>

#include "action/actors/actor_definitions.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace KORVEX::Actors {

// The sides an actor stands with or against; the hub finds it beside itself.
class QuarnFactions : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnFactions)

 public:
  std::vector<ActorFaction> factions;
};

}  // namespace KORVEX::Actors
