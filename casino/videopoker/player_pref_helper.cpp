/*
 * Gives the sound, music and timed bonus settings typed accessors over the engine's preference
 * store. The helper keeps no copy of its own, so each getter reads the store afresh; switches are
 * stored as the integers 1 and 0.
 */
#include "casino/videopoker/player_pref_helper.h"

#include "casino/videopoker/constants.h"
#include "engine/storage/preferences.h"

namespace Game::Scripts::Helpers {

namespace GamePrefs = Constants::GamePrefs;

PlayerPrefHelper::PlayerPrefHelper() {
  // One missing key resets both: with sound stored as 0 and no music key, sound goes back to 1 as
  // well. Once both exist, the player's choices are left alone.
  if (!HasKey(GamePrefs::MUSIC_KEY) || !HasKey(GamePrefs::SOUND_FX_KEY)) {
    SetInt(GamePrefs::MUSIC_KEY, 1);
    SetInt(GamePrefs::SOUND_FX_KEY, 1);
  }
}

bool PlayerPrefHelper::HasKey(std::string_view key) const { return engine::Preferences::HasKey(key); }
int PlayerPrefHelper::GetInt(std::string_view key) const { return engine::Preferences::GetInt(key, 0); }
void PlayerPrefHelper::SetInt(std::string_view key, int value) { engine::Preferences::SetInt(key, value); }

bool PlayerPrefHelper::GetSoundFXPreference() const { return GetInt(GamePrefs::SOUND_FX_KEY) != 0; }
void PlayerPrefHelper::SetSoundFXPreference(bool on) { SetInt(GamePrefs::SOUND_FX_KEY, on ? 1 : 0); }
bool PlayerPrefHelper::GetMusicPreference() const { return GetInt(GamePrefs::MUSIC_KEY) != 0; }
void PlayerPrefHelper::SetMusicPreference(bool on) { SetInt(GamePrefs::MUSIC_KEY, on ? 1 : 0); }

bool PlayerPrefHelper::HasTimedBonus() const { return HasKey(GamePrefs::TIMED_BONUS_KEY); }
void PlayerPrefHelper::SetNextTimedBonus(std::string_view time) {
  engine::Preferences::SetString(GamePrefs::TIMED_BONUS_KEY, time);
}
std::string PlayerPrefHelper::GetTimedBonusEndTime() const {
  return engine::Preferences::GetString(GamePrefs::TIMED_BONUS_KEY);
}

}  // namespace Game::Scripts::Helpers
