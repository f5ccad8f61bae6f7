#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/animation_curve.h"

namespace engine {

using AnimationEventArgument = std::variant<std::monostate, int, float, std::string>;

// A named call to the animated object's components when playback passes `time` (seconds).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  AnimationEventArgument argument;
};

class AnimationClip;

// An event that playback passed, with the clip that sent it and that clip's effective weight in
// the blend at the end of the step.
struct FiredAnimationEvent {
  const AnimationEvent* event = nullptr;
  const AnimationClip* clip = nullptr;
  float weight = 1.0f;
};

// A clip in an animator's final blend: seconds into it and its effective weight, the product of
// the weights on its way to the output.
struct WeightedClip {
  const AnimationClip* clip = nullptr;
  float seconds = 0.0f;
  float weight = 0.0f;
};

// A point of playback: whole passes through the clip, and seconds into the current one
// (0 <= seconds < length once moved). Kept apart, a step moves the point exactly however long
// the clip has played.
struct ClipTime {
  std::int64_t loops = 0;
  float seconds = 0.0f;
};

// One step fires the events of this many loop passes at most; a longer step passes the rest
// in silence.
inline constexpr int kMaxLoopPassesPerStep = 1000;

// An animation asset: headless, only its timing, its events and its named float curves matter.
// Events are listed in time order. A curve runs over seconds into the clip, and while the clip
// plays it writes the animator's float parameter of its name.
class AnimationClip final : public DataAsset {
 public:
  AnimationClip(std::string clipName, float seconds, bool loops = false, std::vector<AnimationEvent> clipEvents = {})
      : length(seconds), loop(loops), events(std::move(clipEvents)) {
    name = std::move(clipName);
  }

  float length;
  bool loop;
  std::vector<AnimationEvent> events;
  std::map<std::string, AnimationCurve, std::less<>> curves;

  bool isLooping() const { return loop && length > 0.0f; }

  // Appends the events that playback passes going from `from` to `to`: after `from`, up to and
  // including `to`; when the clip loops, once per loop passed, for the first
  // kMaxLoopPassesPerStep loops. Each is sent by this clip at `weight`.
  void CollectEvents(ClipTime from, ClipTime to, std::vector<FiredAnimationEvent>& passed, float weight = 1.0f) const;
  // Seconds into the current loop; past the end of a clip that does not loop, its length.
  float PlayedSeconds(ClipTime time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// The point at a normalized time (whole loops plus the fraction of one) of a clip `length`
// seconds long; a time that is not finite is the start.
ClipTime ClipTimeAt(float normalizedTime, float length);
// `time` moved on by `seconds` (back when negative), wrapping at each `length`. A clip without
// length has a single pass. A step that is not finite moves nothing.
ClipTime Advanced(ClipTime time, float seconds, float length);
// Whole loops plus the fraction of the current one; 0 for a clip without length.
float NormalizedTime(ClipTime time, float length);

// Where playback that starts at a point counts as coming from: just before it, so an event at
// that very point is passed.
float JustBefore(float value);
ClipTime JustBefore(ClipTime time);

}  // namespace engine
