#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

// How a canvas scales with the screen; stored for game code that converts between screen and
// canvas units (the canvas's own scale factor is what raycasts use).
class CanvasScaler : public Behaviour {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
