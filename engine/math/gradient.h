#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // alpha ignored: alpha comes from the alpha keys
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend, Fixed };

// Colour and alpha keys over 0..1, evaluated separately and combined. Without keys a gradient
// is opaque white; outside its keys it holds the first or last key.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys);

  // Keys are kept in time order.
  void SetKeys(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys);
  const std::vector<GradientColorKey>& ColorKeys() const { return color_keys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alpha_keys_; }
  GradientMode Mode() const { return mode_; }
  // Fixed takes the value of the first key at or after the time, with no blending.
  void SetMode(GradientMode mode) { mode_ = mode; }

  // `time` is clamped to 0..1 first.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> color_keys_;
  std::vector<GradientAlphaKey> alpha_keys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
