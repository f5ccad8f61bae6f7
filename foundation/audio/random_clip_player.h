#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/audio/audio_clip_playlist.h"

namespace KORVEX::Audio {

// True when the source has a clip and plays within its last 0.1 s.
bool AtEndOfCurrentClip(const engine::AudioSource& source);

// What the clip players share: a source of their own, and clips drawn from a playlist or, when
// none is set, from their own list.
class RandomClipPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;  // when unset, the one on its object at creation
  bool avoidRepeats = true;
  std::shared_ptr<AudioClipPlaylist> audioClipPlaylist;  // used instead of `audioClips` when set
  std::vector<engine::AudioClipPtr> audioClips;
  int m_lastClipIndex = -1;  // of `audioClips`

  bool AtEndOfCurrentClip() const { return audioSource && Audio::AtEndOfCurrentClip(*audioSource); }
  // A random clip of the playlist, else of `audioClips` (not the last one played when repeats are
  // avoided); none when there is none. The pick is not recorded.
  engine::AudioClipPtr GetRandomAudioClip() const;
  void StopAudioPlayback() { audioSource->Stop(); }

  // A set playlist with clips plays one of them (not interrupting, repeats avoided) and ends.
  // Otherwise a clip of `clips` replaces what the own source plays, volume and pitch unchanged;
  // when repeats are avoided, a draw of the last index played waits a frame and draws again.
  engine::Routine PlayRandomAudioClipFromList(std::vector<engine::AudioClipPtr> clips);

 protected:
  static void RegisterMembers(engine::MemberTable& table);
  void TakeOwnSource();
};

}  // namespace KORVEX::Audio
