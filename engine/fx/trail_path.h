#pragma once

#include <deque>

#include "engine/math/vector.h"

namespace engine {

// The points a moving object leaves behind: a new one each time it has moved far enough,
// each dropped once it is older than `time` seconds.
class TrailPath {
 public:
  float time = 5.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;

  // Records the object's position at `now` (seconds of the trail's clock) and drops old points.
  void Advance(float now, const Vector3& position);
  void Clear() { points_.clear(); }

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first; the origin for an index out of range.
  Vector3 GetPosition(int index) const;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  std::deque<Point> points_;
};

}  // namespace engine
