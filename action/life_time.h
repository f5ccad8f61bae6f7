#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Its object is destroyed Lifetime seconds of game time after it starts.
class LifeTime : public engine::Behaviour {
  ENGINE_COMPONENT(LifeTime)

 public:
  float Lifetime = 3.0f;

  void Start() override;
};
