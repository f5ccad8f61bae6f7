#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "game/player_info.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// The shared part of the sound check boxes: a change sets the channel's on flag to the box's
// state and switches the channel's mixer parameter to match.
class SoundToggle : public engine::Behaviour {
 public:
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  void OnToggleChange();

  void Awake() override;

 protected:
  explicit SoundToggle(SolvaneGames::PlayerInfo::AudioChannel channel, bool SolvaneGames::PlayerDeviceSettings::*flag)
      : channel_(channel), flag_(flag) {}
  SoundToggle(const SoundToggle&) = default;

  static void RegisterMembers(engine::MemberTable& table);

 private:
  SolvaneGames::PlayerInfo::AudioChannel channel_;
  bool SolvaneGames::PlayerDeviceSettings::*flag_;
};

// Music on or off.
class Music_Play : public SoundToggle {
  ENGINE_COMPONENT(Music_Play)

 public:
  Music_Play()
      : SoundToggle(SolvaneGames::PlayerInfo::AudioChannel::Music, &SolvaneGames::PlayerDeviceSettings::enableMusic) {}
};

class Toggle_Music_Play : public SoundToggle {
  ENGINE_COMPONENT(Toggle_Music_Play)

 public:
  Toggle_Music_Play()
      : SoundToggle(SolvaneGames::PlayerInfo::AudioChannel::Music, &SolvaneGames::PlayerDeviceSettings::enableMusic) {}
};

// The action sounds on or off.
class Sound_Play : public SoundToggle {
  ENGINE_COMPONENT(Sound_Play)

 public:
  Sound_Play()
      : SoundToggle(SolvaneGames::PlayerInfo::AudioChannel::Action,
                    &SolvaneGames::PlayerDeviceSettings::enableActionSound) {}
};

class Toggle_Sound_Play : public SoundToggle {
  ENGINE_COMPONENT(Toggle_Sound_Play)

 public:
  Toggle_Sound_Play()
      : SoundToggle(SolvaneGames::PlayerInfo::AudioChannel::Action,
                    &SolvaneGames::PlayerDeviceSettings::enableActionSound) {}
};
