#pragma once

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"

namespace KORVEX::Actors {

// One number of the actor's character; an actor without a character reads 0.
inline float CharacterStat(const QuarnActor& actor, float ActorCharacterData::*stat) {
  return actor.character ? (*actor.character).*stat : 0.0f;
}

}  // namespace KORVEX::Actors
