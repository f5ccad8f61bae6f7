/*
 * Creates a scene's music player: an audio source on the music channel and a component that plays
 * a shared playlist through it. The playlist is built on first use, and later scenes get the same
 * object.
 */
#include "content/scenes/game_music.h"

#include <memory>

#include "content/scenes/sound_channels.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"
#include "foundation/audio/background_music.h"

namespace content {
namespace {

using KORVEX::Audio::AudioClipPlaylist;

// One asset for the run: its users share the last pick, so a reload does not repeat a track.
std::shared_ptr<AudioClipPlaylist> CasinoTracks() {
  static engine::Resettable<std::shared_ptr<AudioClipPlaylist>> tracks;
  // Tested on every call instead of filled by a one-time initialiser, so the list is built again
  // once the static has been reset.
  if (!tracks.get()) {
    auto playlist = std::make_shared<AudioClipPlaylist>();
    playlist->name = "CasinoTracks";
    // Volume may vary between 0.45 and 0.55; the equal pitch bounds leave every track at its
    // normal speed.
    playlist->volume = {0.45f, 0.55f};
    playlist->pitch = {1.0f, 1.0f};
    playlist->clips = {std::make_shared<engine::AudioClip>("NeonLounge", 142.0f),
                       std::make_shared<engine::AudioClip>("HighRoller", 128.5f),
                       std::make_shared<engine::AudioClip>("MidnightReels", 156.0f)};
    tracks = playlist;
  }
  return tracks;
}

}  // namespace

void AddGameMusic(engine::Scene& scene) {
  engine::SceneObject& object = scene.CreateObject("BGMPlayer");
  auto& source = RouteTo(object.AddComponent<engine::AudioSource>(), SoundChannel::Music);
  auto& music = object.AddComponent<KORVEX::Audio::BackgroundMusic>();
  music.audioSource = source;
  music.musicTracks = CasinoTracks();
}

}  // namespace content
