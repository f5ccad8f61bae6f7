#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"

namespace KORVEX::Actors {
class ActorCharacterData;
}

// The player's character: its live character data, which the player manager saves through the
// profile, and the template a new player's character is copied from.
class PlayerCharacter : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerCharacter)

 public:
  std::string characterName;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> newPlayerTemplate;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> data;
  engine::Event<> eventPlayerCharacterDataLoaded;
};
