#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Game::Scripts::Components {
class AudioMixerArray;
}

namespace Game::Scripts::Audio {

// The video poker's sounds: one audio source per sound id under the "Sounds" child of a container
// kept across scene loads. While muted nothing plays. One is registered for the Runtime.
class AudioManager {
 public:
  static constexpr const char* kSourceTemplate = "Data/Audio/AudioSourceObj";
  static constexpr const char* kMusicSourceTemplate = "Data/Audio/MusicSourceObj";

  // The registered manager, or none; makes nothing.
  static AudioManager* Instance();
  // The registered manager; the first call makes it with its container from the resource at
  // `containerPath` (a missing one leaves every sound silent).
  static AudioManager& Create(std::string_view containerPath);
  // Plays the sound on the registered manager; nothing without one.
  static void Play(std::string_view soundId);

  // Registers a source for the clip under "Sounds"; a missing clip, source template or container
  // leaves the sound unregistered.
  void AddSound(std::string_view soundId, std::string_view assetPath);
  void AddMusic(std::string_view songId, std::string_view assetPath);
  // An id that is not registered plays nothing.
  void PlaySound(std::string_view soundId);
  void PlayMusic(std::string_view songId);
  void StopMusic(std::string_view songId);
  // Both mixers go to their "Unmute" snapshot over 0.5 s either way: the mute itself is the refusal
  // to play.
  void SetMuted(bool torf);

  bool isMuted() const { return isMuted_; }
  const engine::Ref<engine::SceneObject>& Root() const { return audioManagerContainer_; }
  // The source registered under the id, or none.
  engine::Ref<engine::AudioSource> Sound(std::string_view soundId) const;

 private:
  using Sources = std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>>;

  void Initialize(std::string_view containerPath);
  void Add(Sources& sources, const engine::Ref<engine::SceneObject>& container, std::string_view sourceTemplate,
           std::string_view id, std::string_view assetPath);

  Sources sounds_;
  Sources songs_;
  engine::Ref<engine::SceneObject> audioManagerContainer_;
  engine::Ref<engine::SceneObject> soundContainer_;
  engine::Ref<engine::SceneObject> musicContainer_;
  engine::Ref<Components::AudioMixerArray> audioMixerArray_;
  bool isMuted_ = false;
};

}  // namespace Game::Scripts::Audio
