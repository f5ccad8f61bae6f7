#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/ui/image.h"

namespace KORVEX::Actors {
class ActorCharacterData;
}

// Colours the image of its object by the player's health fraction, when created and every frame.
// Until the player's character exists it is looked up each frame and the image stays as it is.
class HealthMeterFade : public engine::Behaviour {
  ENGINE_COMPONENT(HealthMeterFade)

 public:
  engine::Gradient fadeGradient;
  engine::Ref<engine::Image> image;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> pc;

  void Awake() override;
  void Update() override;

 private:
  void Apply();
};

// The colours of a health item's button; it does nothing by itself.
class HealthButton : public engine::Behaviour {
  ENGINE_COMPONENT(HealthButton)

 public:
  engine::Color UnequippedColor{0.0f, 0.0f, 0.0f, 0.5f};
  engine::Color EquippedColor{1.0f, 0.0f, 1.0f, 0.0f};
};
