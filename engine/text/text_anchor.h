#pragma once

namespace engine {

// Where content sits in its rectangle: text in its box, children in a layout group.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace engine
