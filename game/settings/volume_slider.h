#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "game/player_info.h"

namespace SolvaneGames {

class PrefsField;
namespace Managers {
class PlayerManager;
}

// The shared part of the volume sliders: a change gives the profile's channel the slider's value
// as its level and its setting, and stores the setting through the preference field on the same
// object, when there is one.
class VolumeSlider : public engine::Behaviour {
 public:
  // The slider on its object unless set.
  engine::Ref<engine::Slider> slider;
  engine::Ref<Managers::PlayerManager> playerManager;
  engine::Ref<PrefsField> prefsField;

  void Awake() override;

 protected:
  VolumeSlider() = default;
  VolumeSlider(const VolumeSlider&) = default;

  void ApplyTo(PlayerInfo::AudioChannel channel);
};

// A volume slider of the settings screens.
class AudioSlider : public VolumeSlider {
  ENGINE_COMPONENT(AudioSlider)

 public:
  void SetMasterVolume() { ApplyTo(PlayerInfo::AudioChannel::Master); }
  void SetActionVolume() { ApplyTo(PlayerInfo::AudioChannel::Action); }
  void SetCasinoVolume() { ApplyTo(PlayerInfo::AudioChannel::Casino); }
  void SetMusicVolume() { ApplyTo(PlayerInfo::AudioChannel::Music); }

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

// The older volume slider; it behaves as AudioSlider does.
class Slider_Audio_Volume : public VolumeSlider {
  ENGINE_COMPONENT(Slider_Audio_Volume)

 public:
  void SetMasterVolume() { ApplyTo(PlayerInfo::AudioChannel::Master); }
  void SetActionVolume() { ApplyTo(PlayerInfo::AudioChannel::Action); }
  void SetSlotsVolume() { ApplyTo(PlayerInfo::AudioChannel::Casino); }
  void SetMusicVolume() { ApplyTo(PlayerInfo::AudioChannel::Music); }

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace SolvaneGames
