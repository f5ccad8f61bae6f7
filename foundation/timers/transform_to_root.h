#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

// Makes its object a root of its scene when created, keeping its world placement.
class TransformToRoot : public engine::Behaviour {
  ENGINE_COMPONENT(TransformToRoot)

 public:
  void Awake() override { transform().SetParent(nullptr); }
};
