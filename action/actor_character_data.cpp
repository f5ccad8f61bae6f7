/*
 * Changes a character's numbers in play: resetting them, spending or restoring health, energy and
 * mana, and taking a hit. Restoring goes through one clamp that keeps the value between 0 and its
 * maximum, while damage is subtracted without a floor, so health can end below 0. A hit's record
 * is changed in place, so the caller can read the final amount from it afterwards.
 */
#include "action/actor_character_data.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "action/actors/damage_reactions.h"
#include "action/damage_info.h"
#include "action/quarn_actor.h"
#include "engine/math/numeric_conversion.h"

namespace KORVEX::Actors {
namespace {

// A maximum below 0 gives 0.
float AddWithin(float value, float amount, float maximum) { return std::max(std::min(value + amount, maximum), 0.0f); }

}  // namespace

void ActorCharacterData::ResetCharacterStats() {
  health = maxHealth;
  energy = maxEnergy;
  mana = maxMana;
  score = 0;
  extraLives = 2;
}

void ActorCharacterData::TakeMana(std::int32_t amount) { mana = std::max(mana - static_cast<float>(amount), 0.0f); }

float ActorCharacterData::ApplyHealth(float amount) {
  health = AddWithin(health, amount, maxHealth);
  return health;
}

void ActorCharacterData::ApplyEnergy(float amount) { energy = AddWithin(energy, amount, maxEnergy); }

void ActorCharacterData::ApplyMana(float amount) { mana = AddWithin(mana, amount, maxMana); }

void ActorCharacterData::TakeDamage(SolvaneGames::DamageInfo& damageInfo) {
  if (damageInfo.type == SolvaneGames::DamageType::Death) {
    // The sum stops at the integer limit instead of wrapping: amount 5 with maximum health 100
    // becomes 105.
    damageInfo.amount = engine::SaturatingAdd(damageInfo.amount, engine::FloatToInt(maxHealth));
  } else {
    // Resistance 1 halves a hit (50 / 2 = 25); resistance 0 leaves it whole.
    damageInfo.amount = engine::FloatToInt(static_cast<float>(damageInfo.amount) / (resistance + 1.0f));
  }
  if (actor) {
    // Reactions run before the sign is dropped, so an amount they leave at -30 still costs 30
    // health.
    for (const auto& reaction : actor->attackables) {
      if (auto* damagable = dynamic_cast<I_Damagable*>(reaction.get())) damagable->OnAttackReceived(damageInfo);
    }
  }
  // The lowest integer has no positive counterpart: it stands at the highest.
  damageInfo.amount = damageInfo.amount == std::numeric_limits<std::int32_t>::min()
                          ? std::numeric_limits<std::int32_t>::max()
                          : std::abs(damageInfo.amount);
  health -= static_cast<float>(damageInfo.amount);
}

}  // namespace KORVEX::Actors
