#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/audio/audio_clip_playlist.h"

// A sound for pooled objects: each time the object is handed out (enabled) it plays a random
// clip of its playlist and, with `_despawnOnFinish`, goes back to its pool once that clip has
// ended. On a temporary one-shot source, that source is destroyed before the object is released,
// so an object handed out again and again carries at most one.
class AudioOneShot : public engine::Behaviour {
  ENGINE_COMPONENT(AudioOneShot)

 public:
  // The source whose settings are used; the one on its object when unset.
  engine::Ref<engine::AudioSource> _audioSource;
  std::shared_ptr<KORVEX::Audio::AudioClipPlaylist> _audioClipPlaylist;
  bool _useAudiosourceOneshot = false;
  bool _despawnOnFinish = true;

  // The source that plays this time.
  engine::Ref<engine::AudioSource> workingAudioSource() const { return _workingAudioSource; }

  void OnEnable() override;

 private:
  engine::Routine ReleaseWhenFinished();

  engine::Ref<engine::AudioSource> _workingAudioSource;
};
