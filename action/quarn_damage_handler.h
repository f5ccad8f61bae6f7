#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace KORVEX::Actors {

class QuarnActor;

// Applies the hits addressed to it to its actor's health.
class QuarnDamageHandler : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnDamageHandler)

 public:
  // The actor this handler belongs to.
  engine::Ref<QuarnActor> actor;
};

}  // namespace KORVEX::Actors
