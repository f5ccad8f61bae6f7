#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Slows the game to a tenth when it starts, to watch a machine closely.
class Testing : public engine::Behaviour {
  ENGINE_COMPONENT(Testing)

 public:
  void Start() override;
};
