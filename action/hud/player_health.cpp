/*
 * Gives the meters one shared route to the player's health, searching the scene on each lookup,
 * which is why they keep the result.
 */
#include "action/hud/player_health.h"

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "game/managers/player_manager.h"

std::shared_ptr<KORVEX::Actors::ActorCharacterData> PlayerCharacterData() {
  const auto manager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  if (!manager || !manager->actor) return nullptr;
  return manager->actor->character;
}

float HealthFraction(const KORVEX::Actors::ActorCharacterData& character) {
  if (character.maxHealth <= 0.0f) return 0.0f;
  // The ratio is not clamped: 150 health out of 100 gives 1.5.
  return character.health / character.maxHealth;
}
