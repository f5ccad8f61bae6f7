#pragma once

// The animator's "Move" values: stand, walk, run, step back, and turns on the spot.
namespace creature_move {

inline constexpr int kStand = 0;
inline constexpr int kWalk = 1;
inline constexpr int kRun = 2;
inline constexpr int kStepBack = -1;
inline constexpr int kTurnRight = 10;
inline constexpr int kTurnLeft = -10;

}  // namespace creature_move
