#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

// A light of the scene. Nothing is lit headless; scenes switch lights on and off and read
// their settings.
class Light final : public Behaviour {
  ENGINE_COMPONENT(Light)

 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
};

}  // namespace engine
