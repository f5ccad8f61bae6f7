#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/gradient.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX {

// Colours the scene's fog (and the main camera's background) from a gradient and sets its
// density, both by the target's height: t = the height clamped to `_heightRange`, divided by the
// range's maximum. A maximum of 0 gives t = 0.
class FogColorTransitionWithTransformY : public engine::Behaviour {
  ENGINE_COMPONENT(FogColorTransitionWithTransformY)

 public:
  engine::Ref<engine::Transform> _targetTransform;
  engine::Gradient _fogColorTransition;
  bool _affectSkyColor = true;
  RangedFloat _heightRange{-100.0f, 0.0f};
  // The minimum is the density's floor, the maximum its scale.
  RangedFloat _densityRange{0.0125f, 0.008f};

  // The gradient position of a height.
  float HeightFraction(float height) const;

  void Update() override;
};

}  // namespace KORVEX
