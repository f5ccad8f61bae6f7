/*
 * Plays music from the current zone's clip list and starts another clip when the source falls
 * silent. Level events, zone changes and the repeat check meet in PlayRandomAudioClip, which ends
 * a hold, checks playBGM and kept(), and starts the inherited list routine. Pause and Stop set
 * held_, so Update does not take a deliberate silence for a finished clip. Awake must claim the
 * instance before Start, which subscribes to the events only for the kept player.
 */
#include "foundation/audio/bgm_clip_player.h"

#include "foundation/events/game_events.h"
#include "foundation/kit/claim_instance.h"

namespace KORVEX::Audio {

using SolvaneGames::Events::GameEvents;

void BGMClipPlayer::RegisterMembers(engine::MemberTable& table) {
  AudioClipPlayer::RegisterMembers(table);
  table.RegisterMessage("ChangeBGMStateToAdventure", &BGMClipPlayer::ChangeBGMStateToAdventure);
  table.RegisterMessage("ChangeBGMStateToBonus", &BGMClipPlayer::ChangeBGMStateToBonus);
  table.RegisterMessage("ChangeBGMStateToBossFight", &BGMClipPlayer::ChangeBGMStateToBossFight);
  table.RegisterMessage("ChangeBGMStateToDanger", &BGMClipPlayer::ChangeBGMStateToDanger);
  table.RegisterMessage("ChangeBGMStateToDialog", &BGMClipPlayer::ChangeBGMStateToDialog);
  table.RegisterMessage("ChangeBGMStateToGameOver", &BGMClipPlayer::ChangeBGMStateToGameOver);
  table.RegisterMessage("ChangeBGMStateToMiniBossFight", &BGMClipPlayer::ChangeBGMStateToMiniBossFight);
  table.RegisterMessage("ChangeBGMStateToGamePaused", &BGMClipPlayer::ChangeBGMStateToGamePaused);
  table.RegisterMessage("ChangeBGMStateToRush", &BGMClipPlayer::ChangeBGMStateToRush);
  table.RegisterMessage("ChangeBGMStateToSafe", &BGMClipPlayer::ChangeBGMStateToSafe);
  table.RegisterMessage("PlayRandom", &BGMClipPlayer::PlayRandom);
  table.RegisterMessage("Pause", &BGMClipPlayer::Pause);
  table.RegisterMessage("Unpause", &BGMClipPlayer::Unpause);
  table.RegisterMessage("Stop", &BGMClipPlayer::Stop);
}

void BGMClipPlayer::Awake() {
  AudioClipPlayer::Awake();
  ClaimInstance(instance, *this, Refused::Object);
}

void BGMClipPlayer::Start() {
  if (!kept()) return;
  GameEvents::Gameplay::startNewLevel.Add(*this, &BGMClipPlayer::OnLevelOrRespawn);
  GameEvents::Gameplay::localPlayerRespawn.Add(*this, &BGMClipPlayer::OnLevelOrRespawn);
  GameEvents::Gameplay::reachLevelEndGoal.Add(*this, &BGMClipPlayer::Stop);
  GameEvents::Player::playerKilled.Add(*this, &BGMClipPlayer::Stop);
  if (playBGM) PlayRandomAudioClip();
}

// Mirrors the four subscriptions in Start; one added there needs its removal here.
void BGMClipPlayer::OnDestroy() {
  GameEvents::Gameplay::startNewLevel.Remove(*this, &BGMClipPlayer::OnLevelOrRespawn);
  GameEvents::Gameplay::localPlayerRespawn.Remove(*this, &BGMClipPlayer::OnLevelOrRespawn);
  GameEvents::Gameplay::reachLevelEndGoal.Remove(*this, &BGMClipPlayer::Stop);
  GameEvents::Player::playerKilled.Remove(*this, &BGMClipPlayer::Stop);
}

void BGMClipPlayer::Update() {
  // Leaves before the base's Update too: a looping source paused within its last 0.1 s would
  // otherwise be given a new clip there.
  if (held_ || !audioSource) return;
  // The base calls the virtual PlayRandomAudioClip, so its loop check also draws from the zone's
  // list.
  AudioClipPlayer::Update();
  if (repeatAll && playBGM && !audioSource->isPlaying()) PlayRandomAudioClip();
}

void BGMClipPlayer::PlayRandomAudioClip() {
  // Cleared ahead of the checks, so a call made while playBGM is off still ends a hold.
  held_ = false;
  if (!playBGM || !kept()) return;
  // If audioClipPlaylist is set and has clips, the routine plays from that and ignores the zone's
  // list.
  StartRoutine(PlayRandomAudioClipFromList(ZoneClips()));
}

// The zone is stored before the draw because ZoneClips reads it, and it stays stored when playBGM
// is off, ready for a later draw. Naming the current zone again still starts a new draw. If the
// chosen list is empty and no playlist steps in, the clip already playing carries on.
void BGMClipPlayer::ChangeZone(ZoneStates zone) {
  zoneState = zone;
  PlayRandomAudioClip();
}

void BGMClipPlayer::Pause() { Hold(true); }

void BGMClipPlayer::Stop() { Hold(false); }

// The flag is set for both kinds of hold, since Update would otherwise see a source that is not
// playing and start another clip.
void BGMClipPlayer::Hold(bool pause) {
  held_ = true;
  if (pause) {
    audioSource->Pause();
  } else {
    audioSource->Stop();
  }
}

// Makes no new draw: the clip and m_lastClipIndex stay as they were, and Update takes up its
// repeat check again. The paused state tells a Pause from a Stop, as held_ is the same for both.
void BGMClipPlayer::Unpause() {
  held_ = false;
  if (audioSource->playback().isPaused()) {
    audioSource->UnPause();
  } else {
    audioSource->Play();
  }
}

// Hands out a reference to the member list. The routine takes its list by value, so a draw that is
// waiting a frame keeps its own copy when the zone changes.
const std::vector<engine::AudioClipPtr>& BGMClipPlayer::ZoneClips() const {
  switch (zoneState) {
    case ZoneStates::Adventure:
      return audioClips;
    case ZoneStates::Bonus:
      return bonuszoneBGMClips;
    case ZoneStates::BossFight:
      return bossFightBGMClips;
    case ZoneStates::Combat:
      return combatBGMClips;
    case ZoneStates::Danger:
      return dangerBGMClips;
    case ZoneStates::Dialog:
      return dialogBGMClips;
    case ZoneStates::GameOver:
      return gameOverBGMClips;
    case ZoneStates::MiniBossFight:
      return minibossFightBGMClips;
    case ZoneStates::GamePaused:
      return gamePausedBGMClips;
    case ZoneStates::Rush:
      return rushzoneBGMClips;
    case ZoneStates::Safe:
      // Safe shares the return below with any value outside the enum, so each path yields a list.
      break;
  }
  return safezoneBGMClips;
}

}  // namespace KORVEX::Audio
