/*
 * Moves an object along a horizontal polyline, offset sideways by its lane. Each frame Update
 * advances the distance and eases the offset, and Place turns these two values into a position and
 * heading, so x and z set elsewhere are overwritten while y is read back and kept.
 */
#include "engine/nav/lane_follower.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"

namespace engine {
namespace {

Vector3 Flat(const Vector3& point) { return {point.x, 0.0f, point.z}; }

}  // namespace

void LaneFollower::SetLane(int lane) { lane_ = std::clamp(lane, 1, std::max(laneCount, 1)); }

void LaneFollower::Start() {
  SetLane(lane_);
  // The offset starts at the lane itself; from 0 the object would slide over from the middle.
  sideways_ = LaneOffset();
  Place();
}

void LaneFollower::Update() {
  const float deltaTime = Time::deltaTime();
  SetLane(lane_);  // the lane count may have changed
  distance_ = Clamp(distance_ + followSpeed() * deltaTime, 0.0f, PathLength());
  sideways_ = MoveTowards(sideways_, LaneOffset(), sidewaysSpeed * deltaTime);
  Place();
}

float LaneFollower::LaneOffset() const {
  // Lanes lie symmetrically about the path: 3 lanes spaced 2 apart give -2, 0 and 2, while 2 lanes
  // give -1 and 1.
  return (static_cast<float>(lane_) - static_cast<float>(std::max(laneCount, 1) + 1) * 0.5f) * laneSpacing;
}

float LaneFollower::PathLength() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::length(Flat(path[i]) - Flat(path[i - 1]));
  return length;
}

LaneFollower::PathPlace LaneFollower::PlaceAt(float distance) const {
  PathPlace place;
  if (path.empty()) return place;
  place.point = Flat(path.front());
  float left = distance;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vector3 from = Flat(path[i - 1]);
    const Vector3 along = Flat(path[i]) - from;
    const float length = glm::length(along);
    if (length <= 0.0f) continue;  // a repeated point
    place.direction = along / length;
    place.point = from + place.direction * std::min(left, length);
    if (left <= length) break;
    left -= length;
  }
  return place;
}

void LaneFollower::Place() {
  if (path.empty()) return;
  const PathPlace place = PlaceAt(distance_);
  // Right of the heading in the ground plane: direction (0, 0, 1) gives (1, 0, 0).
  const Vector3 right(place.direction.z, 0.0f, -place.direction.x);
  const Vector3 horizontal = place.point + right * sideways_;
  Transform& placed = transform();
  placed.SetPosition({horizontal.x, placed.position().y, horizontal.z});
  if (path.size() > 1) placed.SetRotation(LookRotation(place.direction));
}

}  // namespace engine
