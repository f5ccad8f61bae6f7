#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/gradient.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

// Small components of the targeting's scenes.

// The next-target button: once started it paints its image magenta every frame; its click does
// nothing. Without an image it takes the one on its object; with an image but no button, the
// button on its object; without a button then it disables itself.
class NextTargetButton : public engine::Behaviour {
  ENGINE_COMPONENT(NextTargetButton)

 public:
  engine::Ref<engine::Image> targetImage;
  engine::Ref<engine::Button> targetButton;
  engine::Gradient noTargetGradient;
  engine::Gradient targetLockGradient;
  float animationSpeed = 1.0f;

  // Starts another colour routine.
  void Initialize();
  void OnNextTargetButtonDown() {}

  void Start() override;

 private:
  engine::Routine PaintImage();
};

// Settings of an aim assist that scenes carry; it does nothing.
class AutoAimRadius : public engine::Behaviour {
  ENGINE_COMPONENT(AutoAimRadius)

 public:
  bool useAutoAim = true;
  int thresholdAngle = 10;
  engine::Ref<engine::Transform> nearestTarget;

  void GetNearestTarget() {}
};

// Marks the parent of the auto-targeting's reticle.
class AutoTargetSource : public engine::Behaviour {
  ENGINE_COMPONENT(AutoTargetSource)
};

class PlayerSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerSpawner)
};

class WeaponAutoFire : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponAutoFire)
};

// The look pad's four buttons take pointer presses and releases and do nothing with them.
class LookPadButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
  void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}

 protected:
  LookPadButton() = default;
  LookPadButton(const LookPadButton&) = default;
};

class LookPadDown : public LookPadButton {
  ENGINE_COMPONENT(LookPadDown)
};
class LookPadLeft : public LookPadButton {
  ENGINE_COMPONENT(LookPadLeft)
};
class LookPadRight : public LookPadButton {
  ENGINE_COMPONENT(LookPadRight)
};
class LookPadUp : public LookPadButton {
  ENGINE_COMPONENT(LookPadUp)
};
