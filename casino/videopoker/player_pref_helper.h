#pragma once

#include <string>
#include <string_view>

namespace Game::Scripts::Helpers {

// The video poker's local preferences ("soundFx", "music", "timedBonusKey", "playerCredits") over
// the engine's preference store. One is registered for the Runtime (Registered<PlayerPrefHelper>).
class PlayerPrefHelper {
 public:
  // Writes "soundFx" and "music" as 1 when either is missing.
  PlayerPrefHelper();

  bool HasKey(std::string_view key) const;
  // 0 when absent.
  int GetInt(std::string_view key) const;
  void SetInt(std::string_view key, int value);

  bool GetSoundFXPreference() const;
  void SetSoundFXPreference(bool on);
  bool GetMusicPreference() const;
  void SetMusicPreference(bool on);

  bool HasTimedBonus() const;
  void SetNextTimedBonus(std::string_view time);
  // Empty when absent.
  std::string GetTimedBonusEndTime() const;
};

}  // namespace Game::Scripts::Helpers
