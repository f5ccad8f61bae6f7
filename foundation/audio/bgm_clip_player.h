#pragma once

#include <vector>

#include "engine/core/static_reset.h"
#include "foundation/audio/audio_clip_player.h"

namespace KORVEX::Audio {

// Zone music, one player at a time: random clips from the list of the current zone, a new one
// whenever the source stops while `repeatAll` is set. A pause or a stop (Pause, Stop, the end of
// a level, the player's death) holds against that repeat until something starts the music again:
// Unpause, PlayRandom, a zone handler, a new level or a respawn.
class BGMClipPlayer : public AudioClipPlayer {
  ENGINE_COMPONENT(BGMClipPlayer)

 public:
  enum class ZoneStates {
    Adventure = 0,
    Bonus = 1,
    BossFight = 2,
    Combat = 3,
    Danger = 4,
    Dialog = 5,
    GameOver = 6,
    MiniBossFight = 7,
    GamePaused = 8,
    Rush = 9,
    Safe = 10,
  };

  // The kept player; a later one destroys its own object when it is created.
  static inline engine::Resettable<engine::Ref<BGMClipPlayer>> instance;

  ZoneStates zoneState = ZoneStates::Safe;
  bool playBGM = true;
  bool repeatAll = true;
  bool randomPlay = true;  // clips are always drawn at random; nothing reads it
  std::vector<engine::AudioClipPtr> safezoneBGMClips;
  std::vector<engine::AudioClipPtr> bonuszoneBGMClips;
  std::vector<engine::AudioClipPtr> bossFightBGMClips;
  std::vector<engine::AudioClipPtr> combatBGMClips;
  std::vector<engine::AudioClipPtr> dangerBGMClips;
  std::vector<engine::AudioClipPtr> dialogBGMClips;
  std::vector<engine::AudioClipPtr> gameOverBGMClips;
  std::vector<engine::AudioClipPtr> gamePausedBGMClips;
  std::vector<engine::AudioClipPtr> minibossFightBGMClips;
  std::vector<engine::AudioClipPtr> rushzoneBGMClips;
  // The Adventure zone plays the base's `audioClips`.

  // The current zone's list; nothing while `playBGM` is off. Ends a hold.
  void PlayRandomAudioClip() override;

  void ChangeBGMStateToAdventure() { ChangeZone(ZoneStates::Adventure); }
  void ChangeBGMStateToBonus() { ChangeZone(ZoneStates::Bonus); }
  void ChangeBGMStateToBossFight() { ChangeZone(ZoneStates::BossFight); }
  void ChangeBGMStateToDanger() { ChangeZone(ZoneStates::Danger); }
  void ChangeBGMStateToDialog() { ChangeZone(ZoneStates::Dialog); }
  void ChangeBGMStateToGameOver() { ChangeZone(ZoneStates::GameOver); }
  void ChangeBGMStateToMiniBossFight() { ChangeZone(ZoneStates::MiniBossFight); }
  void ChangeBGMStateToGamePaused() { ChangeZone(ZoneStates::GamePaused); }
  void ChangeBGMStateToRush() { ChangeZone(ZoneStates::Rush); }
  void ChangeBGMStateToSafe() { ChangeZone(ZoneStates::Safe); }
  void PlayRandom() { PlayRandomAudioClip(); }
  void EnableRepeat(bool repeat) { repeatAll = repeat; }
  void EnableRandom(bool random) { randomPlay = random; }
  void Pause();
  // A paused clip resumes; a stopped source plays its clip from the start.
  void Unpause();
  void Stop();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  // A refused player is gone at the end of the frame; it must not start music before then.
  bool kept() const { return instance.get().get() == this; }
  const std::vector<engine::AudioClipPtr>& ZoneClips() const;
  void ChangeZone(ZoneStates zone);
  void OnLevelOrRespawn(int) { PlayRandomAudioClip(); }
  void Hold(bool pause);

  bool held_ = false;
};

}  // namespace KORVEX::Audio
