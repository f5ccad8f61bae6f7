/*
 * Turns the stored music volume and its on/off flag into one mixer level at start.
 */
#include "game/settings/music_volume_audio_manager.h"

#include <optional>
#include <string>

#include "engine/storage/preferences.h"
#include "engine/text/number_parse.h"
#include "game/player_info.h"

void Music_Volume_AudioManger::Start() {
  const std::string volume = engine::Preferences::GetString("musicVolume");
  const bool on = engine::TryParseBool(engine::Preferences::GetString("EnableMusic")).value_or(true);
  if (volume.empty() || !Mixer) return;
  const std::optional<float> stored = engine::TryParseFloat(volume);
  if (!stored) return;
  // A stored 50 gives 50 × 0.6 − 40 = −10, and a stored 0 gives −40, still above the muted level.
  Mixer->SetFloat("musicVolume", on ? *stored * 0.6f - 40.0f : SolvaneGames::PlayerInfo::kMutedDecibels);
}
