/*
 * Plays a random clip on request or at a chosen moment of the component's life. Awake, OnEnable
 * and Start each pass their own moment to PlayOn, which plays only on a match with playOn, so a
 * given setting responds to one of them. These automatic starts ask for no interruption and no
 * repeats, while PlayRandomAudio passes the component's own settings.
 */
#include "foundation/audio/audio_player.h"

namespace KORVEX::Audio {

void AudioPlayer::RegisterMembers(engine::MemberTable& table) {
  RandomClipPlayer::RegisterMembers(table);
  table.RegisterMessage("PlayRandomAudio", &AudioPlayer::PlayRandomAudio);
}

void AudioPlayer::PlayRandomAudio() { PlayRandomAudioClip(*audioSource, interuptCurrent, avoidRepeats); }

void AudioPlayer::PlayRandomAudioClip(engine::AudioSource& source, bool interuptCurrentClip, bool avoidRepeats) {
  if (audioClipPlaylist) {
    audioClipPlaylist->PlayRandomClip(source, interuptCurrentClip, avoidRepeats, false, 0.0f);
    return;
  }
  // This route plays on the component's own audioSource and follows its avoidRepeats member; the
  // arguments steer the playlist route.
  StartRoutine(PlayRandomAudioClipFromList(audioClips));
}

void AudioPlayer::Awake() {
  TakeOwnSource();
  if (audioSource) {
    audioSource->panStereo = 0.0f;
    audioSource->spatialBlend = 1.0f;
    audioSource->playOnAwake = false;
    audioSource->loop = false;
  }
  // Comes last because a WhenCreated start plays right here and needs the source found and set up.
  PlayOn(PlayOnEvent::WhenCreated);
}

void AudioPlayer::OnEnable() { PlayOn(PlayOnEvent::WhenEnabled); }

void AudioPlayer::Start() { PlayOn(PlayOnEvent::BeforeFirstFrame); }

void AudioPlayer::Update() {
  if (audioSource && audioSource->loop && AtEndOfCurrentClip()) PlayRandomAudioClip(*audioSource, false, true);
}

void AudioPlayer::PlayOn(PlayOnEvent moment) {
  if (playOn == moment) PlayRandomAudioClip(*audioSource, false, true);
}

}  // namespace KORVEX::Audio
