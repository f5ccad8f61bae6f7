#pragma once

#include <cstdint>
#include <string_view>

namespace SolvaneGames {

// The device settings' local-preference keys, and how a preference field stores its value.
class PlayerSettings {
 public:
  // The name of each value is its key.
  enum class SettingType : std::int32_t {
    AUDIO_TOGGLE_MUSIC = 0,
    AUDIO_TOGGLE_ACTION = 1,
    AUDIO_VOLUME_AMBIENT = 2,
    AUDIO_TOGGLE_SLOTS = 3,
    AUDIO_VOLUME_MASTER = 4,
    AUDIO_VOLUME_MUSIC = 5,
    AUDIO_VOLUME_ACTION = 6,
    AUDIO_VOLUME_CASINO = 7,
    CAMERA_STYLE = 8,
    CAMERA_VIEW_DISTANCE = 9,
    CONTROLER_LEFTHORIZONTAL_SENSITIVITY = 10,
    CONTROLER_LEFTVERTICAL_SENSITIVITY = 11,
    CONTROLER_LEFTVERTICAL_INVERT = 12,
    CONTROLER_RIGHTHORIZONTAL_SENSITIVITY = 13,
    CONTROLER_RIGHTVERTICAL_SENSITIVITY = 14,
    CONTROLER_RIGHTVERTICAL_INVERT = 15,
  };
  enum class FieldType : std::int32_t { Float = 0, Int = 1, String = 2 };

  // The key; empty for a value outside the enumeration.
  static std::string_view Key(SettingType setting);
};

// A flag as the device settings store it: "True" or "False" (read in any letter case).
inline std::string_view FlagText(bool on) { return on ? "True" : "False"; }

// Keys the profile reads that no widget writes.
namespace DeviceSettingKeys {
inline constexpr std::string_view kToggleUI = "AUDIO_TOGGLE_UI";
inline constexpr std::string_view kVolumeSlots = "AUDIO_VOLUME_SLOTS";
inline constexpr std::string_view kVolumeUI = "AUDIO_VOLUME_UI";
}  // namespace DeviceSettingKeys

}  // namespace SolvaneGames
