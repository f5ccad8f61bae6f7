#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace KORVEX::Audio {

// A sound asset that plays one of its clips on a source, or once on a source of its own. One
// asset is shared by all its users, and so is its state.
class AudioEvent : public engine::DataAsset {
 public:
  bool sortableClips = true;  // for the editing tools; no playback reads it

  // The index played, or -1 when nothing was.
  virtual int PlayRandomClip(engine::AudioSource& source, bool interuptCurrentClip, bool avoidRepeats, bool playDelayed,
                             float delayTime) = 0;
  // A new source on the owner's object, playing; none when there is nothing to play.
  virtual engine::Ref<engine::AudioSource> PlayRandomOneShot(engine::SceneObject& owner,
                                                             engine::AudioSource& audioSourceReference,
                                                             bool removeReference) = 0;
  // Run by the caller after PlayRandomOneShot: removes that source once it has played.
  virtual engine::Routine QueueOneShotRemoval(engine::Ref<engine::AudioSource> source) = 0;
};

}  // namespace KORVEX::Audio
