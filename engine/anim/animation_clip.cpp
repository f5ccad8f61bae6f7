/*
 * Does the arithmetic of clip playback. A player moves its point with Advanced, then hands the old
 * and the new point to CollectEvents, which finds the events between them; JustBefore on the old
 * point lets an event at the very start count.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/numeric_conversion.h"

namespace engine {

void AnimationClip::CollectEvents(ClipTime from, ClipTime to, std::vector<FiredAnimationEvent>& passed,
                                  float weight) const {
  if (events.empty()) return;
  const bool looping = isLooping();
  const std::int64_t first = looping ? from.loops : 0;
  // Going from loop 2 to loop 4 visits 3 passes; going back to an earlier loop gives 0, so nothing
  // is sent.
  const std::int64_t passes =
      looping ? std::clamp<std::int64_t>(SaturatingSubtract(to.loops, from.loops), -1, kMaxLoopPassesPerStep - 1) + 1
              : 1;
  for (std::int64_t i = 0; i < passes; ++i) {
    const std::int64_t pass = first + i;
    // Where this pass begins, seen from the passes of `from` and of `to`.
    const double sinceFrom = static_cast<double>(SaturatingSubtract(pass, from.loops)) * length;
    const double untilTo = static_cast<double>(SaturatingSubtract(to.loops, pass)) * length;
    for (const AnimationEvent& event : events) {
      const double at = event.time;
      // With length 2, from 1.5 s in loop 0 to 0.5 s in loop 1, an event at 1.8 fires in pass 0
      // (1.8 > 1.5 and 1.8 - 2 <= 0.5) and one at 0.5 in pass 1 (2 + 0.5 > 1.5 and 0.5 <= 0.5).
      if (sinceFrom + at > from.seconds && at - untilTo <= to.seconds) passed.push_back({&event, this, weight});
    }
  }
}

float AnimationClip::PlayedSeconds(ClipTime time) const {
  if (isLooping() || (time.loops == 0 && time.seconds < length)) return std::max(time.seconds, 0.0f);
  return time.loops < 0 ? 0.0f : length;
}

ClipTime ClipTimeAt(float normalizedTime, float length) {
  if (!(length > 0.0f) || !std::isfinite(normalizedTime)) return {};
  const float loops = std::floor(normalizedTime);
  return Advanced({FloatToInt<std::int64_t>(loops), 0.0f}, (normalizedTime - loops) * length, length);
}

ClipTime Advanced(ClipTime time, float seconds, float length) {
  // In double, the sum of two floats is exact and so is the remainder of a loop.
  const double total = static_cast<double>(time.seconds) + seconds;
  if (!std::isfinite(total)) return time;
  if (!(length > 0.0f)) return {time.loops, static_cast<float>(total)};
  double rest = std::fmod(total, static_cast<double>(length));
  // Stepping back 2 s from 1.5 with length 2 gives -0.5, which becomes 1.5 in the loop before:
  // (-0.5 - 1.5) / 2 = -1.
  if (rest < 0.0) rest += length;
  double wholeLoops = std::round((total - rest) / length);
  float restSeconds = static_cast<float>(rest);
  if (restSeconds >= length) {  // a hair short of the end rounds onto it
    restSeconds = 0.0f;
    wholeLoops += 1.0;
  }
  return {SaturatingAdd(time.loops, FloatToInt<std::int64_t>(wholeLoops)), restSeconds};
}

float NormalizedTime(ClipTime time, float length) {
  if (!(length > 0.0f)) return 0.0f;
  return static_cast<float>(static_cast<double>(time.loops) + static_cast<double>(time.seconds) / length);
}

float JustBefore(float value) { return std::nextafter(value, -std::numeric_limits<float>::infinity()); }

ClipTime JustBefore(ClipTime time) { return {time.loops, JustBefore(time.seconds)}; }

}  // namespace engine
