#pragma once

#include <string>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite drawn in the element's rectangle; sprites are named assets.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;
  // Shown instead of `sprite` while not empty (sprite-swap transitions set it).
  std::string overrideSprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Which edge or corner the fill starts from; its meaning depends on the fill method.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1; NaN is ignored.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

// A texture drawn in the element's rectangle, by name.
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)

 public:
  std::string texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
