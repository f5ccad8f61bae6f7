#pragma once

#include "engine/math/color.h"

namespace engine {

// A colour moving linearly from `from` to `to` over `duration` seconds of game or real time.
class ColorFade {
 public:
  ColorFade() = default;
  ColorFade(Color from, Color to, float duration, bool ignoreTimeScale)
      : from_(from), to_(to), duration_(duration), ignoreTimeScale_(ignoreTimeScale) {}

  // Moves the fade on by this frame's time and answers the colour reached.
  Color Advance(float deltaTime, float unscaledDeltaTime);

  bool finished() const { return !(elapsed_ < duration_); }
  Color target() const { return to_; }

 private:
  Color from_;
  Color to_;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  bool ignoreTimeScale_ = false;
};

}  // namespace engine
