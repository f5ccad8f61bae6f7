/*
 * Plays the end-of-round summary as one long routine: it mutes the scene, copies the round's
 * figures, counts each up on its label, turns three of them into credit bonuses and pays these out
 * while draining them to zero. The three bonus fields are the shared state, filled by the CountUp
 * callbacks and emptied by Transfer, so paying has to follow counting. FinishRound comes last
 * because it has the player manager reset its game data.
 */
#include "action/game_over_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/text/number_format.h"
#include "foundation/audio/background_music.h"
#include "foundation/events/game_events.h"
#include "foundation/kit/claim_instance.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/ui_helpers.h"

namespace SolvaneGames {

using Events::GameEvents;

namespace {

// Below 1 a decimal is shown, since a whole-number format would turn 0.4 into 0.
std::string MultiplierText(float multiplier) { return engine::ToText(multiplier, multiplier < 1.0f ? "0.0" : "N0"); }

// The cast drops the fraction, so 12.9 shows as 12, in line with the whole credits Transfer pays.
std::string WholeText(float value) { return engine::ToText(static_cast<std::int64_t>(value), "N0"); }

// One frame's step of a count toward its target; it lands on the target once within 0.1.
float CountStep(float shown, float target, float maxStep) {
  const float gap = target - shown;
  shown += std::copysign(std::min(std::abs(gap), maxStep), gap);
  // CountUp ends on exact equality, so the last bit is snapped rather than left to float rounding.
  // Toward 10 with a step of 4 the count goes 4, 8, 10; a target below the shown value is taken at
  // once.
  return shown > target || target - shown < 0.1f ? target : shown;
}

}  // namespace

void GameOverScreen::Awake() {
  // A screen that fails to claim the instance sets nothing up here, and Start checks the instance
  // again so that it runs no summary either.
  if (!KORVEX::ClaimInstance(instance_, *this, KORVEX::Refused::Object)) return;
  playerManager = engine::FindObjectOfType<Managers::PlayerManager>();
  userManager = engine::FindObjectOfType<::UserManager>();
  if (!canvasGroupTransition) canvasGroupTransition = GetComponent<::CanvasGroupTransition>();
  SetLabel(accuracyMultiplierValue, MultiplierText(accuracyMultiplier));
  SetLabel(actionEarningsMultiplierValue, MultiplierText(actionEarningsMultiplier));
  SetLabel(slotEarningsMultiplierValue, MultiplierText(slotEarningsMultiplier));
}

void GameOverScreen::Start() {
  if (instance_.get().get() == this) StartRoutine(ProcessGameSummary());
}

void GameOverScreen::PayBonus(std::int32_t amount) { GameEvents::Player::playerCreditsIncrease.Raise(amount); }

void GameOverScreen::SilenceScene() const {
  for (const engine::Ref<engine::AudioSource>& source : engine::FindObjectsOfType<engine::AudioSource>()) {
    // The screen's own sources stay on, since the ticker, credits and stinger sounds are played
    // later in the summary.
    if (source == gameoverVoice || source == tickerAudio || source == creditsAudio || source == gameoverStinger) {
      continue;
    }
    source->SetEnabled(false);
  }
}

void GameOverScreen::StartTicker() const {
  if (tickerAudio) tickerAudio->Play();
}

void GameOverScreen::StopTicker() const {
  if (tickerAudio) tickerAudio->Stop();
}

engine::Routine GameOverScreen::ProcessGameSummary() {
  SilenceScene();
  const PlayerInfo* profile = playerManager ? playerManager->playerInfo.get() : nullptr;
  // The figures are copied before the first wait, so the raw `profile` pointer is not used after
  // the routine has been suspended. Without a profile they are all 0.
  const float shots = profile ? static_cast<float>(profile->playerAttacks) : 0.0f;
  const float kills = profile ? static_cast<float>(profile->enemyKills) : 0.0f;
  const float action = profile ? static_cast<float>(profile->actionEarnings) : 0.0f;
  const float chance = profile ? static_cast<float>(profile->slotEarnings) : 0.0f;
  // Counting at least one shot avoids a division by zero. With a modifier of 1, 20 kills from 80
  // shots give 25.
  const float accuracy = accuracyModifier * kills / std::max(shots, 1.0f) * 100.0f;
  // These waits use real seconds and the counts use unscaled time, so the summary does not depend
  // on the game's time scale.
  co_await engine::RealSeconds(summaryStartDelay);

  StartTicker();
  co_await CountUp(shots, [field = shotsFiredField](float v) { SetLabel(field, WholeText(v)); });
  StopTicker();
  co_await engine::RealSeconds(summaryFieldDelay);

  // A figure below 1 skips its count and leaves its label untouched, but the pause that follows
  // still runs. The shots above have no such test: a target of 0 shows 0 and ends on the first
  // step.
  if (kills >= 1.0f) {
    StartTicker();
    co_await CountUp(kills, [field = killsField](float v) { SetLabel(field, WholeText(v)); });
  }
  StopTicker();
  co_await engine::RealSeconds(summaryFieldDelay);

  // The callbacks below write to this screen's members, so they hold a reference they can test and
  // do nothing once the screen is gone.
  const engine::Ref<GameOverScreen> self(*this);
  if (accuracy > 0.0f) {
    StartTicker();
    co_await CountUp(accuracy, [self](float v) {
      if (!self) return;
      SetLabel(self->accuracyField, WholeText(v) + "%");
      // Worked out again from the running value at each step, so the bonus climbs with the figure
      // and ends on whole credits: 25 at a multiplier of 1.5 is 37.5, kept as 37.
      self->accuracyCredits = std::trunc(v * self->accuracyMultiplier);
      SetLabel(self->accuracyCreditsValue, WholeText(self->accuracyCredits));
    });
  }
  StopTicker();
  co_await engine::RealSeconds(summaryFieldDelay);

  if (action >= 1.0f) {
    StartTicker();
    co_await CountUp(action, [self](float v) {
      if (!self) return;
      SetLabel(self->actionEarningsField, WholeText(v));
      self->actionEarningsCredits = std::trunc(v * self->actionEarningsMultiplier);
      SetLabel(self->actionEarningsCreditsValue, WholeText(self->actionEarningsCredits));
    });
  }
  StopTicker();
  co_await engine::RealSeconds(summaryFieldDelay);

  if (chance >= 1.0f) {
    StartTicker();
    co_await CountUp(chance, [self](float v) {
      if (!self) return;
      SetLabel(self->slotEarningsField, WholeText(v));
      self->slotEarningsCredits = std::trunc(v * self->slotEarningsMultiplier);
      SetLabel(self->slotEarningsCreditsValue, WholeText(self->slotEarningsCredits));
    });
  }
  StopTicker();

  // Without any bonus the sound is not started, and the transfers below finish at once without
  // paying.
  if (accuracyCredits > 0.0f || actionEarningsCredits > 0.0f || slotEarningsCredits > 0.0f) {
    co_await engine::RealSeconds(summaryFieldDelay);
    if (creditsAudio) creditsAudio->Play();
  }
  co_await Transfer(&GameOverScreen::accuracyCredits, accuracyCreditsValue);
  co_await Transfer(&GameOverScreen::actionEarningsCredits, actionEarningsCreditsValue);
  co_await Transfer(&GameOverScreen::slotEarningsCredits, slotEarningsCreditsValue);

  if (creditsAudio) creditsAudio->Stop();
  if (gameoverStinger) gameoverStinger->Play();
  if (userManager) userManager->LeaderboardsPost();
  while (gameoverStinger && gameoverStinger->isPlaying()) co_await engine::NextFrame();
  FinishRound();
}

engine::Routine GameOverScreen::CountUp(float target, std::function<void(float)> show) {
  for (float shown = 0.0f;; co_await engine::NextFrame()) {
    // A `countSpeed` of 50 and a frame of 0.02 seconds move the count by 1.
    shown = CountStep(shown, target, engine::Time::unscaledDeltaTime() * countSpeed);
    show(shown);
    // Tested after `show`, so the exact target is the last value displayed.
    if (shown == target) co_return;
  }
}

engine::Routine GameOverScreen::Transfer(float GameOverScreen::*bonus, engine::Ref<engine::RichTextLabel> label) {
  const float previous = this->*bonus;
  // Every whole credit shown is paid, a bonus of 1 included; fractions carry to the next frame.
  const auto owed = static_cast<std::int64_t>(previous);
  std::int64_t paid = 0;
  while (this->*bonus > 1.0f) {
    const float step = engine::Time::unscaledDeltaTime() * creditFlushSpeed;
    // Stops at 0, so the amount drained cannot exceed the bonus.
    this->*bonus = this->*bonus - step <= 0.0f ? 0.0f : this->*bonus - step;
    SetLabel(label, WholeText(this->*bonus));
    // Takes the whole credits drained since the start, less those already paid, so fractions are
    // neither lost nor paid twice.
    const std::int64_t due = std::min(static_cast<std::int64_t>(previous - this->*bonus), owed) - paid;
    if (due > 0) {
      paid += due;
      PayBonus(static_cast<std::int32_t>(due));
    }
    co_await engine::NextFrame();
  }
  // The loop stops at 1 or below, which can leave credits unpaid. A bonus of 3 with steps of 1
  // pays 1 and 1, leaves the loop at 1 and pays the last one here.
  if (owed > paid) PayBonus(static_cast<std::int32_t>(owed - paid));
  this->*bonus = 0.0f;
  // With nothing owed, the label keeps the text it had.
  if (owed > 0) SetLabel(label, WholeText(0.0f));
}

// The reset and clean-up are requested before `gameOverScreenFinished` is invoked, and the save is
// raised before the change to PREGAME. Managers or music that are not found are simply passed
// over.
void GameOverScreen::FinishRound() {
  if (playerManager) playerManager->ResetGameData();
  if (auto music = engine::FindObjectOfType<KORVEX::Audio::BackgroundMusic>()) engine::Destroy(music->sceneObject());
  if (auto uiManager = engine::FindObjectOfType<Managers::UIManager>()) engine::Destroy(uiManager->sceneObject());
  gameOverScreenFinished.Invoke();
  if (canvasGroupTransition) canvasGroupTransition->SetEnabled(true);
  GameEvents::Player::savePlayerData.Raise();
  GameEvents::Gameplay::changeGameState.Raise(GameState::PREGAME);
}

}  // namespace SolvaneGames
