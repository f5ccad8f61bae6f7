#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/ui/graphic.h"

// Fades a graphic's colour along `colorOverTime` for `fadeTime` seconds once it starts, after
// `startDelay`, then raises `onFadeComplete`. The colour of the last frame before the end stays.
class FadeGraphicColor : public engine::Behaviour {
  ENGINE_COMPONENT(FadeGraphicColor)

 public:
  bool useUnscaledTime = true;
  // Changes only the graphic's alpha.
  bool alphaOnly = false;
  float startDelay = 0.0f;
  engine::Gradient colorOverTime;
  float fadeTime = 1.0f;
  engine::SceneEvent<> onFadeComplete;
  // The graphic on its object unless set.
  engine::Ref<engine::Graphic> targetImage;

  // The colour at `time` of a fade of `fadeTime` seconds.
  engine::Color Evaluate(float time, float fadeTime) const;

  void Awake() override;
  void Start() override { StartRoutine(Fade()); }

 private:
  engine::Routine Fade();
};
