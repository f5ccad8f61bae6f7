#pragma once

#include <string>

#include "engine/fx/renderer.h"
#include "engine/math/color.h"

namespace engine {

// Draws a sprite (by name) tinted by `color`.
class SpriteRenderer final : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  SpriteRenderer() = default;

  std::string sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
};

}  // namespace engine
