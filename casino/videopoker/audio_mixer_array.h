#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace Game::Scripts::Components {

// The video poker's mixer pair, on its audio container, with "Mute" and "Unmute" snapshots.
class AudioMixerArray : public engine::Behaviour {
  ENGINE_COMPONENT(AudioMixerArray)

 public:
  static constexpr const char* MUTE = "Mute";
  static constexpr const char* UNMUTE = "Unmute";

  std::shared_ptr<engine::AudioMixer> uiAudioMixer;
  std::shared_ptr<engine::AudioMixer> musicAudioMixer;

  // Blends the mixer to its snapshot of that name over `time` seconds; a missing mixer or
  // snapshot is warned of.
  void LoadSnapShot(const std::shared_ptr<engine::AudioMixer>& audioMixer, std::string_view snapShotName, float time);
  void MuteUISounds(bool torf, float time);
  void MuteMusic(bool torf, float time);
};

}  // namespace Game::Scripts::Components
