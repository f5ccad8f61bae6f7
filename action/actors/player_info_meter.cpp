/*
 * Displays one number from the player's profile as rounded text that counts toward its source.
 * Awake finds the canvas parts and the player manager; each Update turns a world-space meter by
 * the camera, then reads the chosen counter and moves the shown value toward it.
 */
#include "action/actors/player_info_meter.h"

#include <cmath>

#include "action/actors/meter_fade.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/text/number_format.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

namespace KORVEX::Actors {

void PlayerInfoMeter::Awake() {
  canvas = GetComponentInParent<engine::Canvas>();
  canvasGroup = GetComponentInParent<engine::CanvasGroup>();
  // Starts the group at the alpha with which the fade-in curve begins.
  if (canvasGroup) canvasGroup->alpha = fadeInCurve.Evaluate(0.0f);
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
}

void PlayerInfoMeter::Start() { camera = engine::Camera::main(); }

void PlayerInfoMeter::Update() {
  // Looks the camera up again whenever the reference is empty, as when no main camera existed at
  // Start.
  if (!camera) camera = engine::Camera::main();
  if (useWorldSpace && camera) {
    transform().SetRotation(engine::LookRotation(transform().position() - camera->transform().position()));
    StartRoutine(Fade(false, fadeOutTime));
  }
  UpdateText();
}

// Dereferences playerManager without a check, so the caller must test it first, as UpdateText
// does. A missing profile counts as 0.
float PlayerInfoMeter::TargetValue() const {
  const SolvaneGames::PlayerInfo* profile = playerManager->playerInfo.get();
  if (!profile) return 0.0f;
  switch (sourceStat) {
    case PlayerInfoStats::ActionEarnings:
      return static_cast<float>(profile->actionEarnings);
    case PlayerInfoStats::Credits:
      return static_cast<float>(profile->credits);
    case PlayerInfoStats::CurrentRound:
      return static_cast<float>(profile->currentRound);
    case PlayerInfoStats::EnemyKills:
      return static_cast<float>(profile->enemyKills);
    case PlayerInfoStats::PlayerAttacks:
      return static_cast<float>(profile->playerAttacks);
    case PlayerInfoStats::Score:
      return profile->score;
    case PlayerInfoStats::SlotEarnings:
      return static_cast<float>(profile->slotEarnings);
  }
  return 0.0f;
}

void PlayerInfoMeter::UpdateText() {
  if (!playerManager) return;
  const float target = TargetValue();
  if (valueAnimationSpeed >= 0.0f) {
    const float step = engine::Time::deltaTime() * valueAnimationSpeed;
    const float gap = target - currentValue;
    // Snapping to the target once the gap fits in one step prevents overshoot. At speed 2500 and a
    // 0.02 second frame the step is 50, so 0 reaches 120 through 50 and 100; copysign makes it
    // count down as well.
    currentValue = std::abs(gap) <= step ? target : currentValue + std::copysign(step, gap);
  } else {
    currentValue = target;
  }
  const std::string text = engine::ToText(currentValue, "N0");
  if (textFieldType == TextFieldType::RichText && richTextField) richTextField->text = text;
  if (textFieldType == TextFieldType::PlainText && plainTextField) plainTextField->text = text;
}

// With skip the canvas is left shown at full alpha and no fade runs.
engine::Routine PlayerInfoMeter::Fade(bool skip, float duration) {
  if (canvas) canvas->SetEnabled(true);
  if (skip) {
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    co_return;
  }
  co_await FadeMeterOut(canvas, canvasGroup, fadeOutCurve, duration);
}

}  // namespace KORVEX::Actors
