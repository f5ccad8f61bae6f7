#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/data_asset.h"

namespace engine {

using AnimationEventArgument = std::variant<std::monostate, int, float, std::string>;

// A named call to the animated object's components when playback passes `time` (seconds).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  AnimationEventArgument argument;
};

// An animation asset: headless, only its timing and its events matter. Events are listed in
// time order.
class AnimationClip final : public DataAsset {
 public:
  AnimationClip(std::string clipName, float seconds, bool loops = false, std::vector<AnimationEvent> clipEvents = {})
      : length(seconds), loop(loops), events(std::move(clipEvents)) {
    name = std::move(clipName);
  }

  float length;
  bool loop;
  std::vector<AnimationEvent> events;

  // Appends the events that playback passes going from `from` to `to` seconds: after `from`,
  // up to and including `to`, once per loop passed when the clip loops.
  void CollectEvents(float from, float to, std::vector<const AnimationEvent*>& passed) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Where playback that starts at `seconds` counts as coming from: just before it, so an event
// at the very start is passed.
float JustBefore(float seconds);

}  // namespace engine
