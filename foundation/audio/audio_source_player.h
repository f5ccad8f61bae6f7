#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace KORVEX::Audio {

// Plays the clip already set on its source: on enable when the source plays on creation, and
// again from the start 0.1 s before the end while the source loops.
class AudioSourcePlayer : public engine::Behaviour {
  ENGINE_COMPONENT(AudioSourcePlayer)

 public:
  engine::Ref<engine::AudioSource> audioSource;  // when unset, the one on its object at creation

  bool isPlaying() const { return audioSource && audioSource->isPlaying(); }
  bool AtEndOfCurrentClip() const;

  // The source's own clip from its start.
  void PlayAudioSource() { audioSource->Play(); }
  void StopAudioPlayback() { audioSource->Stop(); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace KORVEX::Audio
