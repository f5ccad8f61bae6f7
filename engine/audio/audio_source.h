#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_playback.h"
#include "engine/core/behaviour.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays a clip from its object. Settings are read as given (nothing is mixed headless); the
// play position advances on real time by pitch (see AudioModule). A source that is disabled,
// or whose object is inactive, keeps its settings but does not start; disabling one stops it.
// With playOnAwake it starts its clip each time it becomes enabled.
class AudioSource final : public Behaviour {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioSource() = default;

  AudioClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;  // one that is not finite plays as 0, with a warning
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0.0f;  // 0 flat, 1 fully positional
  bool spatialize = false;
  float panStereo = 0.0f;
  int priority = 128;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  float dopplerLevel = 1.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;
  AudioMixerGroupPtr outputAudioMixerGroup;  // none sends to the default output

  // From the start of the clip, replacing what it played; one-shots go on.
  void Play() { PlayDelayed(0.0f); }
  void PlayDelayed(float seconds);
  // The clip once on top of whatever plays, ending on its own.
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
  void Stop() { playback_.Stop(); }
  void Pause() { playback_.Pause(); }
  void UnPause() { playback_.UnPause(); }

  // The level it is heard at: its volume through its mixer group's faders and the listener's
  // volume (unless it ignores that); 0 while muted. Nothing is mixed headless; this is the
  // figure a mix would use.
  float effectiveVolume() const;

  bool isPlaying() const { return playback_.isPlaying(); }
  // The clip's play position in seconds.
  float time() const { return playback_.time(); }
  void SetTime(float seconds) { playback_.SetTime(seconds, clip.get()); }
  const AudioPlayback& playback() const { return playback_; }

  // The frame's audio update: `seconds` of real time.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Once each time the pitch turns non-finite, not every frame.
  void WarnOfAPitchNotFinite();

  AudioPlayback playback_;
  bool pitchWarned_ = false;
};

}  // namespace engine
