#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// On its first frame, sets the second mixer's "musicVolume" from the preferences "musicVolume"
// and "EnableMusic" (on when absent or unreadable): the stored value × 0.6 − 40 while on, −80
// while off. Without a readable stored volume it sets nothing.
class Music_Volume_AudioManger : public engine::Behaviour {
  ENGINE_COMPONENT(Music_Volume_AudioManger)

 public:
  std::shared_ptr<engine::AudioMixer> Mixer;

  void Start() override;
};
