/*
 * Three independent placers recompute a position or a height from current inputs each frame. The
 * tracker runs in LateUpdate, so it sees movement made in that frame's Update calls.
 */
#include "foundation/effects/placement_components.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace KORVEX {

void LockPosition::Update() {
  if (space == engine::Space::World) {
    transform().SetPosition(value);
  } else {
    transform().SetLocalPosition(value);
  }
}

void UITrackWorldTransform::LateUpdate() {
  if (!_targetTransform) return;
  const engine::Vector3 screen = camera_->WorldToScreenPoint(_targetTransform->position() + _offset);
  const engine::Vector3 gap = screen - transform().position();
  // Skips the write when the gap is under 0.00001.
  if (glm::dot(gap, gap) >= 1e-10f) transform().SetPosition(screen);
}

void VerticalContentFitter::Update() {
  if (!bottomRect) return;
  // An anchored y of -120, a height of 40 and 10 extra give 170.
  const float height = std::fabs(bottomRect->anchoredPosition.y) + bottomRect->rect().height + additionalSize;
  rect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace KORVEX
