/*
 * Restarts one fixed clip through PlayAudioSource, whether the cause is enabling, the loop check
 * in Update or a message. Awake has to run first when no source was assigned, since the other two
 * do nothing without one.
 */
#include "foundation/audio/audio_source_player.h"

#include "foundation/audio/random_clip_player.h"

namespace KORVEX::Audio {

void AudioSourcePlayer::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("PlayAudioSource", &AudioSourcePlayer::PlayAudioSource);
  table.RegisterMessage("StopAudioPlayback", &AudioSourcePlayer::StopAudioPlayback);
}

// The Audio:: prefix picks the free function; the bare name would find this member, which takes no
// argument.
bool AudioSourcePlayer::AtEndOfCurrentClip() const { return audioSource && Audio::AtEndOfCurrentClip(*audioSource); }

void AudioSourcePlayer::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void AudioSourcePlayer::OnEnable() {
  if (audioSource && audioSource->playOnAwake) PlayAudioSource();
}

void AudioSourcePlayer::Update() {
  if (audioSource && audioSource->loop && AtEndOfCurrentClip()) PlayAudioSource();
}

}  // namespace KORVEX::Audio
