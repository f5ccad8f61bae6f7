/*
 * Starts random clips by one of two routes: a set playlist draws and plays at once, while the
 * player's own list goes through a routine that may wait some frames. OnEnable and Update both
 * call the virtual PlayRandomAudioClip, so a subclass that overrides it also decides what they
 * start.
 */
#include "foundation/audio/audio_clip_player.h"

namespace KORVEX::Audio {

void AudioClipPlayer::RegisterMembers(engine::MemberTable& table) {
  RandomClipPlayer::RegisterMembers(table);
  table.RegisterMessage("PlayRandomAudioClip", &AudioClipPlayer::PlayRandomAudioClip);
}

void AudioClipPlayer::PlayRandomAudioClip() {
  if (audioClipPlaylist) {
    audioClipPlaylist->PlayRandomClip(*audioSource, true, false, false, 0.0f);
    return;
  }
  StartRoutine(PlayRandomAudioClipFromList(audioClips));
}

engine::Routine AudioClipPlayer::PlayRandomAudioClipFromList(std::vector<engine::AudioClipPtr> clips) {
  isPlaying = true;
  // The base's name is needed: unqualified, the call would find this same function and start
  // itself again.
  co_await RandomClipPlayer::PlayRandomAudioClipFromList(std::move(clips));
}

void AudioClipPlayer::Awake() { TakeOwnSource(); }

void AudioClipPlayer::OnEnable() {
  if (audioSource && audioSource->playOnAwake) PlayRandomAudioClip();
}

void AudioClipPlayer::Update() {
  if (audioSource && audioSource->loop && AtEndOfCurrentClip()) PlayRandomAudioClip();
}

}  // namespace KORVEX::Audio
