#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "foundation/audio/audio_clip_playlist.h"

namespace KORVEX::Actors {

// Plays an actor's sound playlists on one audio source (its own object's when none is set).
class QuarnAudio : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnAudio)

 public:
  using Playlist = std::shared_ptr<KORVEX::Audio::AudioClipPlaylist>;

  engine::Ref<engine::AudioSource> audioSource;
  // The part of the current clip that must have played before a pain sound may cut in.
  float soundRepeatGate = 0.3141597f;
  Playlist attackSounds;
  Playlist deathSounds;
  Playlist hitSounds;
  Playlist hitPainSounds;

  bool IsPlaying() const { return audioSource && audioSource->isPlaying(); }
  // The clip's index, or -1 when nothing was played.
  int PlayRandomSoundFromList(const Playlist& playlist, bool interrupt);
  void PlayRandomAttackSound(bool interrupt) { PlayRandomSoundFromList(attackSounds, interrupt); }
  void PlayRandomHitSound(bool interrupt) { PlayRandomSoundFromList(hitSounds, interrupt); }

  void Awake() override;
};

}  // namespace KORVEX::Actors
