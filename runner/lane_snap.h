#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace SolvaneGames::Runner {

// Glides a transform sideways onto one of four lanes across the road, for UI controls and scene
// content (the runner's controller changes lanes through its lane follower instead). One glide at
// a time: a new one stops the one before it.
class LaneSnap : public engine::Behaviour {
  ENGINE_COMPONENT(LaneSnap)

 public:
  // The road's lanes, symmetric about x = 0; appended to `laneValues` at start.
  static constexpr float kLanes[] = {-5.25f, -1.95f, 1.95f, 5.25f};

  // The part of the remaining distance covered per second.
  float laneChangeSpeed = 1.0f;
  float snapDistance = 0.01f;
  // World x of each lane, from index 0.
  std::vector<float> laneValues;
  engine::Ref<engine::Transform> playerTransform;

  // Lane 1 once started.
  int currentLane() const { return currentLane_; }

  // One lane up or down, kept inside the table; either way the transform glides onto the lane.
  void CurrentLaneIncrease();
  void CurrentLaneDecrease();
  // Ends once the transform stands exactly on the lane's x. A move away from the road's middle,
  // or across it, lands at once; one toward the middle glides until it is within snapDistance.
  engine::Routine ChangeLanes(int targetLane);

  void Start() override;

 private:
  void GlideTo(int lane);

  int currentLane_ = 0;
  engine::RoutineHandle glide_;
};

}  // namespace SolvaneGames::Runner
