/*
 * Paces frames by sleeping until a mark on the steady clock.
 */
#include "apps/game/frame_pacer.h"

#include <thread>

FramePacer::FramePacer(double frameStep, bool realTime)
    : step_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameStep))),
      realTime_(realTime),
      mark_(Clock::now()) {}

void FramePacer::Wait(bool requestInFlight) {
  if (realTime_) {
    // Due times advance from the last due time, not from now, so a late frame is made up by
    // shorter waits.
    mark_ += step_;
    std::this_thread::sleep_until(mark_);
    return;
  }
  if (requestInFlight) std::this_thread::sleep_until(mark_ + step_);
  mark_ = Clock::now();
}
