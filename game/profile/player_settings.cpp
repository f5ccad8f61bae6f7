/*
 * Maps a setting to its local-preference key by using the enumerator's number as an index into a
 * fixed table, so the table must keep the header's numbering.
 */
#include "game/profile/player_settings.h"

#include <array>

namespace SolvaneGames {

std::string_view PlayerSettings::Key(SettingType setting) {
  static constexpr std::array<std::string_view, 16> kKeys{
      "AUDIO_TOGGLE_MUSIC",
      "AUDIO_TOGGLE_ACTION",
      "AUDIO_VOLUME_AMBIENT",
      "AUDIO_TOGGLE_SLOTS",
      "AUDIO_VOLUME_MASTER",
      "AUDIO_VOLUME_MUSIC",
      "AUDIO_VOLUME_ACTION",
      "AUDIO_VOLUME_CASINO",
      "CAMERA_STYLE",
      "CAMERA_VIEW_DISTANCE",
      "CONTROLER_LEFTHORIZONTAL_SENSITIVITY",
      "CONTROLER_LEFTVERTICAL_SENSITIVITY",
      "CONTROLER_LEFTVERTICAL_INVERT",
      "CONTROLER_RIGHTHORIZONTAL_SENSITIVITY",
      "CONTROLER_RIGHTVERTICAL_SENSITIVITY",
      "CONTROLER_RIGHTVERTICAL_INVERT",
  };
  // The cast turns a negative value into a huge index, so the single upper-bound test below
  // rejects it along with 16 and above.
  const auto index = static_cast<std::size_t>(setting);
  return index < kKeys.size() ? kKeys[index] : std::string_view();
}

}  // namespace SolvaneGames
