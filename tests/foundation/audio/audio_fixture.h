/*
 * Supplies the audio tests with clips that need no sound files, playlists with narrow volume and
 * pitch ranges, and sources that stay silent until told to play. The helpers are static and keep
 * no state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "foundation/audio/audio_clip_playlist.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {

// Clips named "A", "B", ... of the given lengths, and playlists over them.
class AudioFixture : public FoundationTest {
 protected:
  // The letter comes from the count of clips made so far, so each call starts again at "A", and
  // clips of two calls can share a name.
  static std::vector<engine::AudioClipPtr> Clips(std::vector<float> lengths) {
    std::vector<engine::AudioClipPtr> clips;
    for (float length : lengths) {
      const std::string name(1, static_cast<char>('A' + clips.size()));
      clips.push_back(std::make_shared<engine::AudioClip>(name, length));
    }
    return clips;
  }

  static std::shared_ptr<KORVEX::Audio::AudioClipPlaylist> Playlist(std::vector<engine::AudioClipPtr> clips) {
    auto playlist = std::make_shared<KORVEX::Audio::AudioClipPlaylist>();
    // The volume range excludes 1, so a volume still at 1 shows that no draw has touched the
    // source.
    playlist->volume = {0.4f, 0.6f};
    playlist->pitch = {0.9f, 1.1f};
    playlist->clips = std::move(clips);
    return playlist;
  }

  // A source that does not start on its own.
  static engine::AudioSource& Source(engine::SceneObject& object) {
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    return source;
  }

  // A source without a clip gives an empty name, so callers need no check of their own.
  static std::string ClipName(const engine::AudioSource& source) { return source.clip ? source.clip->name : ""; }
};

}  // namespace foundation_testing
