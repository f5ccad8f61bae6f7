#pragma once

#include <memory>

namespace KORVEX::Actors {
class ActorCharacterData;
}

// The health meters' source: the live character of the player manager's actor; none while there
// is no player manager, no actor or no character yet.
std::shared_ptr<KORVEX::Actors::ActorCharacterData> PlayerCharacterData();
// health / maxHealth; 0 for a maxHealth of 0 or less.
float HealthFraction(const KORVEX::Actors::ActorCharacterData& character);
