#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace SolvaneGames {
class DamageInfo;
}

// Each hit on the player shows one of the screen images at its own colour, fully opaque; every
// image then fades toward transparent black on game time. Without images it shows nothing.
class BloodSpatterManager : public engine::Behaviour {
  ENGINE_COMPONENT(BloodSpatterManager)

 public:
  std::vector<engine::Ref<engine::Image>> bloodspatter;
  // The fraction of the remaining way faded per second.
  float spatterFadeTime = 3.141597f;
  float startAlpha = 0.3141597f;
  bool canSpatter = true;
  // Per image, its colour when created with alpha 1.
  std::vector<engine::Color> startColor;

  void ShowRandomSpatter();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnDamageDealt(SolvaneGames::DamageInfo& damage);
};
