#pragma once

#include <cstdint>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/core/static_reset.h"
#include "engine/ui/text.h"
#include "foundation/ui/canvas_group_transition.h"

class UserManager;

namespace SolvaneGames::Managers {
class PlayerManager;
}  // namespace SolvaneGames::Managers

namespace SolvaneGames {

// The action mode's round summary, created by the UI manager at game over; one lives at a time,
// and a later one destroys its object. From its start it counts up the round's shots, kills,
// accuracy and earnings, pays the three bonuses through the credit channel, posts the score,
// clears the round and returns the game to PREGAME, all in real time, whatever the time scale.
class GameOverScreen : public engine::Behaviour {
  ENGINE_COMPONENT(GameOverScreen)

 public:
  engine::Ref<engine::AudioSource> gameoverVoice;
  engine::Ref<engine::AudioSource> tickerAudio;
  engine::Ref<engine::AudioSource> creditsAudio;
  engine::Ref<engine::AudioSource> gameoverStinger;
  float summaryStartDelay = 1.0f;
  // After each field, and before the transfer.
  float summaryFieldDelay = 1.0f;
  // Per second, for every field.
  float countSpeed = 1000.0f;
  // Bonus credits per second during the transfer.
  float creditFlushSpeed = 250.0f;
  engine::Ref<engine::RichTextLabel> shotsFiredField;
  engine::Ref<engine::RichTextLabel> killsField;
  engine::Ref<engine::RichTextLabel> accuracyField;
  float accuracyModifier = 1.0f;
  // Credits per accuracy point.
  float accuracyMultiplier = 1.0f;
  engine::Ref<engine::RichTextLabel> accuracyMultiplierValue;
  engine::Ref<engine::RichTextLabel> accuracyCreditsValue;
  engine::Ref<engine::RichTextLabel> actionEarningsField;
  float actionEarningsMultiplier = 0.5f;
  engine::Ref<engine::RichTextLabel> actionEarningsMultiplierValue;
  engine::Ref<engine::RichTextLabel> actionEarningsCreditsValue;
  engine::Ref<engine::RichTextLabel> slotEarningsField;
  float slotEarningsMultiplier = 0.1f;
  engine::Ref<engine::RichTextLabel> slotEarningsMultiplierValue;
  engine::Ref<engine::RichTextLabel> slotEarningsCreditsValue;
  // Enabled at the end to fade the screen; the one on the screen's object unless set.
  engine::Ref<::CanvasGroupTransition> canvasGroupTransition;
  engine::SceneEvent<> gameOverScreenFinished;

  // The three bonuses: whole numbers once counted, falling during the transfer.
  float accuracyCredits = 0.0f;
  float actionEarningsCredits = 0.0f;
  float slotEarningsCredits = 0.0f;

  static engine::Ref<GameOverScreen> instance() { return instance_.get(); }

  // Moves a bonus into the balance through the credit channel.
  void PayBonus(std::int32_t amount);
  // Once the game-over sound has finished: clears the round, takes the round's UI manager and
  // the background music down, tells the template, fades the screen, saves the profile and
  // returns the game to PREGAME.
  void FinishRound();

  void Awake() override;
  void Start() override;

 protected:
  engine::Ref<Managers::PlayerManager> playerManager;
  engine::Ref<::UserManager> userManager;

 private:
  engine::Routine ProcessGameSummary();
  // Counts a shown value from 0 to the target, one step per frame, handing each value on.
  engine::Routine CountUp(float target, std::function<void(float)> show);
  // Counts the bonus down to 0 while paying it, in full, into the balance.
  engine::Routine Transfer(float GameOverScreen::*bonus, engine::Ref<engine::RichTextLabel> label);
  void SilenceScene() const;
  void StartTicker() const;
  void StopTicker() const;

  static inline engine::Resettable<engine::Ref<GameOverScreen>> instance_;
};

}  // namespace SolvaneGames
