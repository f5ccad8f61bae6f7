/*
 * Builds the player's character data and announces it as separate steps: CreateNewCharacterData
 * replaces `data` silently, and listeners hear of it only through LoadCharacterData.
 */
#include "game/player/player_character.h"

#include "action/actor_character_data.h"

using KORVEX::Actors::ActorCharacterData;

std::shared_ptr<ActorCharacterData> NewPlayerCharacterData(const ActorCharacterData* characterTemplate) {
  constexpr std::string_view kName = "PlayerCharacterData";
  if (characterTemplate) return characterTemplate->NamedCopy(std::string(kName));
  auto fresh = std::make_shared<ActorCharacterData>();
  fresh->name = kName;
  return fresh;
}

// An unset template passes a null pointer, which yields the default character.
void PlayerCharacter::CreateNewCharacterData() { data = NewPlayerCharacterData(newPlayerTemplate.get()); }

void PlayerCharacter::LoadCharacterData() { eventPlayerCharacterDataLoaded.Raise(); }
