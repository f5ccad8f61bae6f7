/*
 * Declares the settings of row, column and grid layouts as plain public fields. Rows and columns
 * share one intermediate class and differ only in their component type, while the grid branches
 * off the common base directly.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/text/text_anchor.h"

namespace engine {

// Padding per side in whole units; the zero defaults add none.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Layout groups hold their settings for a renderer's layout pass; nothing is solved headless,
// so children keep the rectangles they were given.
class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
};

// Children follow one axis here, so spacing is a single number, where the grid needs one for each
// axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)
};

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  // One argument fills both components, so cells start at 100 by 100.
  Vector2 cellSize{100.0f};
  Vector2 spacing{0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  // Counts columns or rows according to constraint; the default, Flexible, fixes neither.
  int constraintCount = 2;
};

}  // namespace engine
