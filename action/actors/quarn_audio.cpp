/*
 * Plays a random playlist clip through one audio source, returning -1 if the playlist, its clips
 * or the source are missing.
 */
#include "action/actors/quarn_audio.h"

namespace KORVEX::Actors {

void QuarnAudio::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

int QuarnAudio::PlayRandomSoundFromList(const Playlist& playlist, bool interrupt) {
  if (!playlist || playlist->clips.empty() || !audioSource) return -1;
  return playlist->PlayRandomClip(*audioSource, interrupt, true, false, 0.0002f);
}

}  // namespace KORVEX::Actors
