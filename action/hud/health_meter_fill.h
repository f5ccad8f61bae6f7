#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace KORVEX::Actors {
class ActorCharacterData;
}

// A health bar: each frame the image's fill moves toward the player's health fraction by
// `animationSpeed` x game frame time of the way, and `valueText` shows the fill as a whole percent.
// Until the player's character exists (an actor that starts after the HUD) it is looked up each
// frame and the image stays as it is.
class HealthMeterFill : public engine::Behaviour {
  ENGINE_COMPONENT(HealthMeterFill)

 public:
  engine::Ref<engine::RichTextLabel> valueText;
  float animationSpeed = 5.0f;
  engine::Ref<engine::Image> image;
  float targetFillValue = -1.0f;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> pc;

  void Awake() override;
  void Update() override;
};
