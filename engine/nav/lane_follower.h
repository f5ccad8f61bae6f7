#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

// Runs its object along a path of parallel lanes, as in a lane runner. Each frame, on game time,
// it moves forward along the path at the follow speed and sideways toward the current lane at
// the sideways speed, then sets the object's horizontal placement and its heading along the
// path. The height is never touched: a rigid body on the object keeps jumping and falling.
// The object starts at the path's first point, in the current lane; the path's heights are
// ignored and distances along it are horizontal. At the last point it stops.
class LaneFollower final : public Behaviour {
  ENGINE_COMPONENT(LaneFollower)

 public:
  LaneFollower() = default;

  // Scene data.
  std::vector<Vector3> path;
  int laneCount = 3;
  float laneSpacing = 2.0f;  // between neighbouring lanes' centres
  float sidewaysSpeed = 10.0f;
  float startSpeed = 10.0f;

  // Lanes count from 1 (the leftmost, seen along the path); a lane outside 1..laneCount is
  // clamped into it.
  int lane() const { return lane_; }
  void SetLane(int lane);
  // Units per second along the path; startSpeed until game code sets one.
  float followSpeed() const { return followSpeed_.value_or(startSpeed); }
  void SetFollowSpeed(float speed) { followSpeed_ = speed; }

  void Start() override;
  void Update() override;

 private:
  struct PathPlace {
    Vector3 point{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // horizontal, of unit length
  };

  // The point `distance` along the path (clamped to it) and the path's direction there.
  PathPlace PlaceAt(float distance) const;
  float PathLength() const;
  // From the middle of the lanes, to the right.
  float LaneOffset() const;
  void Place();

  int lane_ = 1;
  std::optional<float> followSpeed_;
  float distance_ = 0.0f;
  float sideways_ = 0.0f;
};

}  // namespace engine
