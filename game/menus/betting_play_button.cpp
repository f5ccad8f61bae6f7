/*
 * Looks up the sound and the watcher afresh on each click, so either may be missing without
 * stopping the other.
 */
#include "game/menus/betting_play_button.h"

#include "engine/audio/audio_source.h"
#include "game/menus/bet_watcher.h"

void BettingPlayButton::OnButtonDown() {
  if (const engine::Ref<engine::AudioSource> sound = GetComponent<engine::AudioSource>()) sound->Play();
  if (const engine::Ref<BetWatcher> watcher = GetComponent<BetWatcher>()) watcher->SetCasinoBet(betToggleGroup);
}
