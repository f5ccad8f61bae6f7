#pragma once

namespace engine {

// The standard easing curves: linear, then sine, quad, cubic, quart, quint, expo, circ,
// elastic, back and bounce, each in, out and in-out.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress at `t` in 0..1 (clamped): 0 at 0 and 1 at 1; back and elastic curves
// overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
