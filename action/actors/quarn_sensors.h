#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace KORVEX::Actors {

// A computer-controlled actor's perception; the hub finds it beside itself.
class QuarnSensors : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnSensors)
};

}  // namespace KORVEX::Actors
