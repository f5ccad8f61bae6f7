#include "action/actor_character_data.h"

#include <algorithm>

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

}  // namespace KORVEX::Actors
