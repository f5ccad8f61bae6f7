#include "engine/anim/animation_clip.h"

#include <cmath>
#include <limits>

namespace engine {

void AnimationClip::CollectEvents(float from, float to, std::vector<const AnimationEvent*>& passed) const {
  auto collect = [&](float loopStart) {
    for (const AnimationEvent& event : events) {
      float at = loopStart + event.time;
      if (from < at && at <= to) passed.push_back(&event);
    }
  };
  if (!loop || length <= 0.0f) {
    collect(0.0f);
    return;
  }
  for (float pass = std::floor(from / length); pass * length <= to; ++pass) collect(pass * length);
}

float JustBefore(float seconds) { return std::nextafter(seconds, -std::numeric_limits<float>::infinity()); }

}  // namespace engine
