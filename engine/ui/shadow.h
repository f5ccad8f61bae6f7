#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// A drop shadow drawn behind the graphic on the same object.
class Shadow : public Behaviour {
  ENGINE_COMPONENT(Shadow)

 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};
  bool useGraphicAlpha = true;
};

// The same shadow drawn on all four diagonal sides, so it rings the graphic.
class Outline : public Shadow {
  ENGINE_COMPONENT(Outline)
};

}  // namespace engine
