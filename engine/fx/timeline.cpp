/*
 * Finds the latest clip end on any track: a clip starting at 2 and lasting 1.5 gives 3.5, and no
 * clips give 0.
 */
#include "engine/fx/timeline.h"

#include <algorithm>

namespace engine {

double TimelineAsset::duration() const {
  double end = 0.0;
  for (const TimelineTrack& track : tracks) {
    for (const TimelineClip& clip : track.clips) end = std::max(end, clip.start + clip.duration);
  }
  return end;
}

}  // namespace engine
