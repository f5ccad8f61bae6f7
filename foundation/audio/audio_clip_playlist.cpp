/*
 * Draws a random clip with a fresh volume and pitch and plays it on the caller's source or on a
 * new one made for a single sound. Both ways set the source up through TakeClip before starting
 * it. One-shots neither read nor change lastClipIndex. A caller hands the source returned by
 * PlayRandomOneShot to QueueOneShotRemoval, which waits for its end and destroys it.
 */
#include "foundation/audio/audio_clip_playlist.h"

#include "engine/core/object.h"
#include "engine/math/random.h"

namespace KORVEX::Audio {

int AudioClipPlaylist::PlayRandomClip(engine::AudioSource& source, bool interuptCurrentClip, bool avoidRepeats,
                                      bool playDelayed, float delayTime) {
  if (clips.empty() || (source.isPlaying() && !interuptCurrentClip)) return -1;
  const int count = static_cast<int>(clips.size());
  int index = engine::Random::Range(0, count);
  // With a single clip the redraw could never end. With three clips and lastClipIndex 1, a draw of
  // 1 is repeated until 0 or 2 comes up; the initial -1 matches no draw. A play that allows
  // repeats leaves lastClipIndex as it was.
  if (avoidRepeats && count >= 2) {
    while (index == lastClipIndex) index = engine::Random::Range(0, count);
    lastClipIndex = index;
  }
  if (interuptCurrentClip && source.isPlaying() && source.enabled()) source.Stop();
  TakeClip(source, index);
  if (source.enabled()) source.PlayDelayed(playDelayed ? delayTime : 0.0f);
  return index;
}

engine::Ref<engine::AudioSource> AudioClipPlaylist::PlayRandomOneShot(engine::SceneObject& owner,
                                                                      engine::AudioSource& audioSourceReference,
                                                                      bool removeReference) {
  if (clips.empty()) return {};
  const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
  engine::AudioSource& oneShot = owner.AddComponent<engine::AudioSource>();
  oneShot.outputAudioMixerGroup = audioSourceReference.outputAudioMixerGroup;
  oneShot.priority = audioSourceReference.priority;
  oneShot.panStereo = audioSourceReference.panStereo;
  oneShot.spatialBlend = audioSourceReference.spatialBlend;
  oneShot.minDistance = audioSourceReference.minDistance;
  oneShot.maxDistance = audioSourceReference.maxDistance;
  // Starting is left to the Play below, once the clip, volume and pitch are in place.
  oneShot.playOnAwake = false;
  TakeClip(oneShot, index);
  if (oneShot.enabled()) oneShot.Play();
  audioSourceReference.clip = oneShot.clip;
  if (removeReference) engine::Destroy(audioSourceReference);
  return oneShot;
}

engine::Routine AudioClipPlaylist::QueueOneShotRemoval(engine::Ref<engine::AudioSource> source) {
  if (!source) co_return;
  while (source && source->isPlaying()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  // The source may have been destroyed during the waits, as AudioOneShot does before a release, so
  // it is checked again.
  if (source) engine::Destroy(source);
}

// The index must lie within clips; both callers leave early on an empty list before they draw one.
void AudioClipPlaylist::TakeClip(engine::AudioSource& source, int index) const {
  source.clip = clips[static_cast<std::size_t>(index)];
  source.volume = volume.Draw();
  source.pitch = pitch.Draw();
}

}  // namespace KORVEX::Audio
