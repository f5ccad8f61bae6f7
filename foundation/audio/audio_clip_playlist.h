#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/audio/audio_event.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::Audio {

// Clips with the ranges their volume and pitch are drawn from. `lastClipIndex` belongs to the
// asset: every user of one playlist shares it for the run.
class AudioClipPlaylist : public AudioEvent {
 public:
  RangedFloat volume;
  RangedFloat pitch;
  std::vector<engine::AudioClipPtr> clips;
  int lastClipIndex = -1;

  // Nothing is played (-1) without clips, or when the source plays and may not be interrupted.
  // Avoiding repeats needs at least two clips. A disabled source takes the clip, volume and
  // pitch but does not start; the index is answered all the same.
  int PlayRandomClip(engine::AudioSource& source, bool interuptCurrentClip, bool avoidRepeats, bool playDelayed,
                     float delayTime) override;
  // The new source copies the reference's mixer group, priority, pan, spatial blend and
  // distances; the reference takes the clip too, and is destroyed when `removeReference` is set.
  engine::Ref<engine::AudioSource> PlayRandomOneShot(engine::SceneObject& owner,
                                                     engine::AudioSource& audioSourceReference,
                                                     bool removeReference) override;
  // The source goes one frame after it was found not playing; its object stays.
  engine::Routine QueueOneShotRemoval(engine::Ref<engine::AudioSource> source) override;

 private:
  void TakeClip(engine::AudioSource& source, int index) const;
};

}  // namespace KORVEX::Audio
