/*
 * Ages and extends a trail. Old points go first, even while not emitting, and an emptied trail
 * takes a new point wherever the object is, so a still, emitting object keeps one point.
 */
#include "engine/fx/trail_path.h"

namespace engine {

void TrailPath::Advance(float now, const Vector3& position) {
  while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
  if (!emitting) return;
  bool farEnough = points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance;
  if (farEnough) points_.push_back(Point{position, now});
}

Vector3 TrailPath::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3{0.0f};
  return points_[static_cast<std::size_t>(index)].position;
}

}  // namespace engine
