#include "action/quarn_damage_handler.h"

#include "action/actor_character_data.h"
#include "action/actors/actor_random.h"
#include "action/quarn_actor.h"

namespace KORVEX::Actors {
namespace {

float Stat(const QuarnActor& actor, float ActorCharacterData::*stat) {
  return actor.character ? (*actor.character).*stat : 0.0f;
}

}  // namespace

bool QuarnDamageHandler::IsDamageCritical(const QuarnActor& actor, SolvaneGames::DamageType /*type*/) {
  return ActorRandom::Value() < Stat(actor, &ActorCharacterData::criticalChance);
}

float QuarnDamageHandler::CalculateCriticalDamage(const QuarnActor& actor, float value,
                                                  SolvaneGames::DamageType /*type*/) {
  return value * Stat(actor, &ActorCharacterData::criticalMultiplier);
}

float QuarnDamageHandler::CalculateMitigatedDamage(const QuarnActor& actor, float value,
                                                   SolvaneGames::DamageType /*type*/) {
  return value / (Stat(actor, &ActorCharacterData::resistance) + 1.0f);
}

}  // namespace KORVEX::Actors
