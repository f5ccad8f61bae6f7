/*
 * Moves two audio mixers between named snapshots. MuteUISounds and MuteMusic choose the snapshot
 * and hand over to LoadSnapShot, which looks it up and starts the blend.
 */
#include "casino/videopoker/audio_mixer_array.h"

#include "engine/core/log.h"

namespace Game::Scripts::Components {

void AudioMixerArray::LoadSnapShot(const std::shared_ptr<engine::AudioMixer>& audioMixer, std::string_view snapShotName,
                                   float time) {
  const engine::AudioMixerSnapshotPtr snapshot = audioMixer ? audioMixer->FindSnapshot(snapShotName) : nullptr;
  if (!snapshot) {
    engine::Log::Warning("UNABLE TO LOAD SNAPSHOT -----> LoadSnapShot: {}", snapShotName);
    return;
  }
  snapshot->TransitionTo(time);
}

void AudioMixerArray::MuteUISounds(bool torf, float time) {
  // A missing mixer is skipped silently here, while a direct call to LoadSnapShot warns of it.
  if (uiAudioMixer) LoadSnapShot(uiAudioMixer, torf ? MUTE : UNMUTE, time);
}

void AudioMixerArray::MuteMusic(bool torf, float time) {
  if (musicAudioMixer) LoadSnapShot(musicAudioMixer, torf ? MUTE : UNMUTE, time);
}

}  // namespace Game::Scripts::Components
