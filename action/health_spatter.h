#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace SolvaneGames {

// A HUD effect: a blood spatter that shows as health drops. Each frame the spatter's opacity is
// what the health bar lacks of full (1 − its fill), its colour otherwise kept. Without both
// images it does nothing.
class HealthSpatter : public engine::Behaviour {
  ENGINE_COMPONENT(HealthSpatter)

 public:
  engine::Ref<engine::Image> SpatterImage;
  // The HUD's health bar, filled from 0 to 1.
  engine::Ref<engine::Image> HealthValue;

  void Update() override;
};

}  // namespace SolvaneGames
