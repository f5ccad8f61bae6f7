/*
 * Shows one statistic as text and as a moving progress graphic, refreshed every frame. A meter
 * that reads from an actor first needs one with a character; until then Update only searches and
 * skips the rest. After that it handles the world-space canvas, takes a reading and derives the
 * text and the ratio from it. The reading comes from the actor's character or the player's profile
 * and brings its own maximum. Text changes at once, while the graphic approaches the ratio at a
 * limited speed.
 */
#include "action/actors/character_stat_meter.h"

#include <algorithm>
#include <cmath>

#include "action/actor_character_data.h"
#include "action/actors/meter_fade.h"
#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/text/number_format.h"
#include "game/managers/player_manager.h"
#include "game/player_controller.h"
#include "game/player_info.h"

namespace KORVEX::Actors {

namespace {

using Stats = CharacterStatMeter::CharacterStats;
using Reading = CharacterStatMeter::Reading;

// This is 2 to the power 31, one above the largest 32-bit integer, which a float cannot hold
// exactly.
constexpr float kCurrencyMaximum = 2147483648.0f;

// Maxima of 0 mean "the value itself".
Reading FromCharacter(const ActorCharacterData& c, Stats stat, const SolvaneGames::PlayerInfo* profile) {
  switch (stat) {
    case Stats::Armor:
      return {c.armor, c.maxArmor};
    case Stats::CritChance:
      return {c.criticalChance, 100.0f};
    case Stats::CritMultiplier:
      return {c.criticalMultiplier, c.maxEnergy};
    case Stats::Damage:
      return {c.baseDamage, 0.0f};
    case Stats::Defense:
      return {c.defense, 100.0f};
    case Stats::Encumbrance:
      return {c.encumbrance, 0.0f};
    case Stats::Energy:
      return {c.energy, c.maxEnergy};
    case Stats::Experience:
      return {static_cast<float>(c.experience), 0.0f};
    case Stats::ExtraLives:
      return {static_cast<float>(c.extraLives), 0.0f};
    case Stats::Health:
      return {c.health, c.maxHealth};
    case Stats::Level:
      return {static_cast<float>(c.level), static_cast<float>(c.maxLevel)};
    case Stats::Mana:
      return {c.mana, c.maxMana};
    case Stats::PremiumCurrency:
      return {static_cast<float>(c.premiumCurrency), kCurrencyMaximum};
    case Stats::Resistance:
      return {c.resistance, 100.0f};
    case Stats::Score:
      return {static_cast<float>(c.score), 0.0f};
    // The character has no kill count, so this case alone reads the profile, and gives 0 without
    // one.
    case Stats::Kills:
      return {profile ? static_cast<float>(profile->enemyKills) : 0.0f, 0.0f};
  }
  // Reached only by a value outside the enumeration; it reads as 0 of 0.
  return {};
}

std::optional<Reading> FromProfile(const SolvaneGames::PlayerInfo& p, Stats stat) {
  switch (stat) {
    case Stats::Health:
      return Reading{static_cast<float>(p.health), static_cast<float>(p.maxHealth)};
    case Stats::PremiumCurrency:
      return Reading{static_cast<float>(p.credits), kCurrencyMaximum};
    case Stats::Score:
      return Reading{p.score, 0.0f};
    case Stats::Kills:
      return Reading{static_cast<float>(p.enemyKills), 0.0f};
    // The profile has no counterpart for the other statistics. With no reading, UpdateMeter leaves
    // text and graphic as they were.
    default:
      return std::nullopt;
  }
}

// Moves by at most maxStep and lands exactly on the target: from 0.5 to 1 in steps of 0.2 it
// passes 0.7 and 0.9, then stops at 1.
float MoveToward(float current, float target, float maxStep) {
  const float gap = target - current;
  return std::abs(gap) <= maxStep ? target : current + std::copysign(maxStep, gap);
}

}  // namespace

// The flags rank percentage, then value with maximum, then value alone. For 50 of 200 they give
// "25% (50/200)", "50/200" or "50"; displayValue matters only when the other two are off.
std::string StatMeterText(const CharacterStatMeter& meter, float value, float maximum, float ratio) {
  const std::string pair = engine::ToText(value, "N0") + "/" + engine::ToText(maximum, "N0");
  if (meter.displayPercentage) {
    // The cast cuts the fraction, so a ratio of 0.999 shows 99%, and 100% appears only when it is
    // reached. Ratios above 1 are not capped.
    std::string text = engine::ToText(static_cast<std::int64_t>(ratio * 100.0f), "N0") + "%";
    if (meter.displayMinMaxValues) text += (meter.useTwoLines ? "\n\r" : " ") + ("(" + pair + ")");
    return text;
  }
  if (meter.displayMinMaxValues) return pair;
  if (meter.displayValue) return engine::ToText(value, "N0");
  return {};
}

std::optional<CharacterStatMeter::Reading> CharacterStatMeter::Read() const {
  const SolvaneGames::PlayerInfo* profile = playerManager ? playerManager->playerInfo.get() : nullptr;
  if (!useQuarnActor) return profile ? FromProfile(*profile, sourceStat) : std::nullopt;
  // Must come before the next line, which dereferences both the actor and its character.
  if (!HasLiveActor()) return std::nullopt;
  return FromCharacter(*actor->character, sourceStat, profile);
}

void CharacterStatMeter::Awake() {
  canvas = GetComponentInParent<engine::Canvas>();
  canvasGroup = GetComponentInParent<engine::CanvasGroup>();
  // Hides the canvas while no actor is bound; WorldSpaceStep enables it again once a living actor
  // is hurt.
  if (useQuarnActor && !actor && canvas) canvas->SetEnabled(false);
  if (canvasGroup) canvasGroup->alpha = fadeInCurve.Evaluate(0.0f);
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
}

void CharacterStatMeter::Start() {
  if (useQuarnActor) LocateActor();
}

void CharacterStatMeter::Update() {
  // Ends the frame even if the search succeeds, so drawing starts on the next one. The steps below
  // rely on this check when they dereference the character.
  if (useQuarnActor && !HasLiveActor()) {
    LocateActor();
    return;
  }
  // Looked up again each frame while empty, so a camera that appears later is still picked up.
  if (!camera) camera = engine::Camera::main();
  if (useWorldSpace && camera) WorldSpaceStep();
  UpdateMeter();
}

bool CharacterStatMeter::HasLiveActor() const { return actor && actor->character; }

// Each later search runs only while no actor is set, so one assigned beforehand is kept. The
// exception is autoFindPlayer: a found controller replaces the actor, even with nothing if it
// carries none.
void CharacterStatMeter::LocateActor() {
  if (autoFindPlayer) {
    if (auto controller = engine::FindObjectOfType<PlayerController>()) actor = controller->GetComponent<QuarnActor>();
  }
  if (!actor) actor = GetComponent<QuarnActor>();
  if (!actor) actor = GetComponentInParent<QuarnActor>();
  if (!actor) actor = GetComponentInChildren<QuarnActor>();
  if (!actor) {
    if (auto tagged = engine::FindWithTag("Player")) actor = tagged->GetComponent<QuarnActor>();
  }
}

void CharacterStatMeter::WorldSpaceStep() {
  if (!useQuarnActor) return;
  // The vector runs from the camera to the meter, so the meter's forward axis points away from the
  // viewer.
  transform().SetRotation(engine::LookRotation(transform().position() - camera->transform().position()));
  const ActorCharacterData& character = *actor->character;
  // Cleared before the full-health return below, so an actor revived at full health can still fade
  // out at its next death.
  if (!actor->isDead()) fadedOut_ = false;
  if (character.health >= character.maxHealth) return;
  if (!actor->isDead()) {
    if (canvas) canvas->SetEnabled(true);
    if (fadeInTime > 0.0f && canvasGroup) canvasGroup->alpha = 1.0f;
  } else if (!fadedOut_) {
    // Set before the routine starts, because this step repeats every frame while the actor is dead
    // and would otherwise start a new fade each time.
    fadedOut_ = true;
    StartRoutine(FadeMeterOut(canvas, canvasGroup, fadeOutCurve, fadeOutTime));
  }
}

void CharacterStatMeter::UpdateMeter() {
  const std::optional<Reading> reading = Read();
  if (!reading) return;
  const float value = reading->value;
  // A score of 250 with maximum 0 is shown against 250, a full bar. If the value is 0 too, the
  // next line gives ratio 0 instead of dividing by 0.
  const float maximum = reading->maximum == 0.0f ? value : reading->maximum;
  // Health of -20 out of 100 gives ratio 0, though the text can still show the negative value.
  const float ratio = maximum == 0.0f ? 0.0f : std::max(value / maximum, 0.0f);
  const std::string text = StatMeterText(*this, value, maximum, ratio);
  if (textFieldType == TextFieldType::RichText && richTextField) richTextField->text = text;
  if (textFieldType == TextFieldType::PlainText && uiTextField) uiTextField->text = text;
  MoveMeter(ratio);
}

void CharacterStatMeter::MoveMeter(float ratio) {
  // At speed 2 a full sweep from 0 to 1 takes half a second, whatever the frame rate.
  const float step = engine::Time::deltaTime() * meterAnimationSpeed;
  switch (progressMeterType) {
    case ProgressMeterType::Image:
      if (progressMeterImage)
        progressMeterImage->SetFillAmount(MoveToward(progressMeterImage->fillAmount(), ratio, step));
      break;
    case ProgressMeterType::Slider:
      if (progressMeterSlider) progressMeterSlider->SetValue(MoveToward(progressMeterSlider->value(), ratio, step));
      break;
    case ProgressMeterType::RawImage:
      if (rawMeterImage) {
        // This kind shows the ratio as opacity: with reverseEval a ratio of 0.25 heads for alpha
        // 0.75, so the image fades in as the statistic drops.
        rawMeterImage->color.a = MoveToward(rawMeterImage->color.a, reverseEval ? 1.0f - ratio : ratio, step);
      }
      break;
    case ProgressMeterType::None:
      break;
  }
}

}  // namespace KORVEX::Actors
