/*
 * Moves a transform sideways one frame at a time: a lane request bounds the index, cancels the
 * running glide and starts a fresh one toward the lane's x.
 */
#include "runner/lane_snap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/time.h"

namespace SolvaneGames::Runner {

void LaneSnap::CurrentLaneIncrease() {
  if (currentLane_ + 1 < static_cast<int>(laneValues.size())) ++currentLane_;
  GlideTo(currentLane_);
}

void LaneSnap::CurrentLaneDecrease() {
  if (currentLane_ > 0) --currentLane_;
  GlideTo(currentLane_);
}

engine::Routine LaneSnap::ChangeLanes(int targetLane) {
  if (targetLane < 0 || static_cast<std::size_t>(targetLane) >= laneValues.size()) co_return;
  const float target = laneValues[static_cast<std::size_t>(targetLane)];
  while (playerTransform) {
    const engine::Vector3 position = playerTransform->position();
    // Exact equality can end the loop because the snap assigns target itself. From 5.25 to 1.95
    // the difference is 3.3, so x glides; from 1.95 to 5.25 it is -3.3, below snapDistance, so x
    // becomes 5.25 at once.
    if (position.x == target) co_return;
    // The difference of the distances from the middle, not the distance between them.
    const float x =
        std::abs(position.x) - std::abs(target) <= snapDistance
            ? target
            : position.x + (target - position.x) * std::clamp(engine::Time::deltaTime() * laneChangeSpeed, 0.0f, 1.0f);
    playerTransform->SetPosition({x, position.y, position.z});
    co_await engine::NextFrame();
  }
}

void LaneSnap::Start() {
  laneValues.insert(laneValues.end(), std::begin(kLanes), std::end(kLanes));
  currentLane_ = 1;
}

void LaneSnap::GlideTo(int lane) {
  if (glide_) StopRoutine(glide_);
  glide_ = StartRoutine(ChangeLanes(lane));
}

}  // namespace SolvaneGames::Runner
