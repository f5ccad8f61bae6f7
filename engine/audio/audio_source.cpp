/*
 * Connects a component's settings to its playback state. Enabling clears the playback and
 * registers the source with the audio module, which then calls Advance each frame; disabling
 * undoes both. Clip, pitch and loop are read afresh on each advance.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::PlayDelayed(float seconds) {
  // Without a clip the call does nothing, so whatever is already playing goes on.
  if (isActiveAndEnabled() && clip) playback_.Play(seconds);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (isActiveAndEnabled()) playback_.PlayOneShot(std::move(oneShot), volumeScale);
}

float AudioSource::effectiveVolume() const {
  if (mute) return 0.0f;
  const float group = outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.0f;
  const float listener = ignoreListenerVolume ? 1.0f : AudioListener::volume.get();
  return volume * group * listener;
}

void AudioSource::Advance(float seconds) {
  // The listener's pause leaves the playback's own pause flag alone: isPlaying can stay true, and
  // sound resumes where it was held.
  if (AudioListener::pause && !ignoreListenerPause) return;
  WarnOfAPitchNotFinite();
  playback_.Advance(seconds, clip.get(), pitch, loop);
}

void AudioSource::WarnOfAPitchNotFinite() {
  const bool finite = std::isfinite(pitch);
  if (!finite && !pitchWarned_) Log::Warning("{}: pitch {} is not a finite number; it plays as 0", *this, pitch);
  // Remembering the last result limits the warning to the change: a pitch going NaN, NaN, 1, NaN
  // warns twice.
  pitchWarned_ = !finite;
}

void AudioSource::OnEnable() {
  // A copy of a playing source starts silent, like every newly enabled one.
  playback_.Stop();
  AudioModule::Current().Add(*this);
  // This must follow the Stop above, which would otherwise cancel the clip just started.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  playback_.Stop();
  AudioModule::Current().Remove(*this);
}

}  // namespace engine
