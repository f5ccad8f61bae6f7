/*
 * Pairs each interaction state with a colour and keeps the multiplier and fade time beside them,
 * so a control can look up its appearance by state.
 */
#pragma once

#include "engine/math/color.h"

namespace engine {

// The look a selectable control shows for its current interaction state.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;

  const Color& ForState(SelectionState state) const;

  // Compares member by member without tolerance, so a change in one field makes two blocks
  // unequal.
  bool operator==(const ColorBlock&) const = default;
};

// The reference points into this block: it must not outlive the block, and later edits of that
// colour show through it.
inline const Color& ColorBlock::ForState(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted:
      return highlightedColor;
    case SelectionState::Pressed:
      return pressedColor;
    case SelectionState::Selected:
      return selectedColor;
    case SelectionState::Disabled:
      return disabledColor;
    // Shares the final return with values outside the enum.
    case SelectionState::Normal:
      break;
  }
  return normalColor;
}

}  // namespace engine
