#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

// What a timeline clip does while a director plays it. The hooks run inside the failure
// boundary; `playerData` is the object bound to the clip's track (absent when unbound).
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;

  // Each time the clip starts playing: entering it, resuming, or coming back to it.
  virtual void OnBehaviourPlay() {}
  // Each time it stops playing: leaving it, pausing or stopping.
  virtual void OnBehaviourPause() {}
  // Once per evaluated frame while the playhead is inside the clip.
  virtual void ProcessFrame(const Ref<Object>& /*playerData*/) {}
};

// A span of a track; `createBehaviour` makes its behaviour when the director starts, given the
// director's object.
struct TimelineClip {
  std::string displayName;
  double start = 0.0;
  double duration = 1.0;
  std::function<std::unique_ptr<PlayableBehaviour>(SceneObject& owner)> createBehaviour;
};

struct TimelineTrack {
  std::string name;
  std::vector<TimelineClip> clips;
};

// A sequence of timed clips on tracks, shared by the directors that play it.
struct TimelineAsset final : DataAsset {
  std::vector<TimelineTrack> tracks;

  // The end of its last clip.
  double duration() const;
};

}  // namespace engine
