#include "engine/input/input_script_player.h"

namespace engine {

void InputScriptPlayer::Feed(InputFeed& feed, float unscaledDeltaTime) {
  // Seconds count from the start of frame 0, so frame 0 itself is at 0 s.
  if (++frame_ > 0) seconds_ += unscaledDeltaTime;
  while (next_ < script_.lines.size() && IsDue(script_.lines[next_].when)) {
    feed.Push(script_.lines[next_].event);
    ++next_;
  }
}

bool InputScriptPlayer::IsDue(const InputScriptTime& when) const {
  // The tolerance keeps a sum of float frame steps from landing a frame late ("1s" at 60 Hz).
  constexpr double kTolerance = 1e-6;
  return when.unit == InputScriptTime::Unit::Frame ? frame_ >= when.frame : seconds_ + kTolerance >= when.seconds;
}

}  // namespace engine
