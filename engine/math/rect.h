#pragma once

#include "engine/math/vector.h"

namespace engine {

// A 2D rectangle by its minimum corner and size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(float x_min, float y_min, float x_max, float y_max) {
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  float XMin() const { return width < 0 ? x + width : x; }
  float XMax() const { return width < 0 ? x : x + width; }
  float YMin() const { return height < 0 ? y + height : y; }
  float YMax() const { return height < 0 ? y : y + height; }
  Vector2 Position() const { return {x, y}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // The minimum edges are inside, the maximum edges outside, so neighbours never share a point.
  bool Contains(const Vector2& point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }
  bool Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
