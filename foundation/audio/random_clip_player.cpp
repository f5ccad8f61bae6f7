/*
 * Gives the clip players their shared source lookup, random draw and end-of-clip test. A playlist
 * with clips comes first and keeps its own last index; otherwise the player's list is used and the
 * routine records m_lastClipIndex. An empty playlist counts as none.
 */
#include "foundation/audio/random_clip_player.h"

#include "engine/math/random.h"

namespace KORVEX::Audio {

// The margin lets a per-frame caller act before a looping source wraps round: a 5 s clip counts as
// ending just past 4.9 s.
bool AtEndOfCurrentClip(const engine::AudioSource& source) {
  return source.clip && source.time() > source.clip->length - 0.1f;
}

void RandomClipPlayer::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("StopAudioPlayback", &RandomClipPlayer::StopAudioPlayback);
}

void RandomClipPlayer::TakeOwnSource() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

engine::AudioClipPtr RandomClipPlayer::GetRandomAudioClip() const {
  if (audioClipPlaylist && !audioClipPlaylist->clips.empty()) {
    const auto& clips = audioClipPlaylist->clips;
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  }
  if (audioClips.empty()) return nullptr;
  // A lone clip has to return here: once index 0 is recorded, the redraw below would never find
  // another.
  if (audioClips.size() == 1) return audioClips.front();
  const int count = static_cast<int>(audioClips.size());
  int index = engine::Random::Range(0, count);
  while (avoidRepeats && index == m_lastClipIndex) index = engine::Random::Range(0, count);
  return audioClips[static_cast<std::size_t>(index)];
}

engine::Routine RandomClipPlayer::PlayRandomAudioClipFromList(std::vector<engine::AudioClipPtr> clips) {
  if (audioClipPlaylist && !audioClipPlaylist->clips.empty()) {
    audioClipPlaylist->PlayRandomClip(*audioSource, false, true, false, 0.0f);
    co_return;
  }
  if (clips.empty()) co_return;
  const int count = static_cast<int>(clips.size());
  int index = 0;
  if (count > 1) {
    index = engine::Random::Range(0, count);
    // At -1 nothing has been played yet, so the first draw stands. With three clips and a last
    // index of 2, a draw of 2 costs one frame before the next draw.
    if (avoidRepeats && m_lastClipIndex >= 0) {
      while (index == m_lastClipIndex) {
        co_await engine::NextFrame();
        index = engine::Random::Range(0, count);
      }
    }
  }
  // This is a position, not a clip: if the next call passes another list, the clip at the same
  // position there is the one avoided.
  m_lastClipIndex = index;
  audioSource->clip = clips[static_cast<std::size_t>(index)];
  if (audioSource->enabled()) audioSource->Play();
}

}  // namespace KORVEX::Audio
