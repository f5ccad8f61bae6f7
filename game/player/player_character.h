#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"

namespace KORVEX::Actors {
class ActorCharacterData;
}

// A fresh copy of the template named "PlayerCharacterData", as the player's character data is
// always named; without a template, a default character of that name.
std::shared_ptr<KORVEX::Actors::ActorCharacterData> NewPlayerCharacterData(
    const KORVEX::Actors::ActorCharacterData* characterTemplate);

// The player's character: its live character data, which the player manager saves through the
// profile, and the template a new player's character is copied from.
class PlayerCharacter : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerCharacter)

 public:
  std::string characterName;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> newPlayerTemplate;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> data;
  engine::Event<> eventPlayerCharacterDataLoaded;

  // `data` = NewPlayerCharacterData of the template.
  void CreateNewCharacterData();
  // Tells the listeners that `data` is ready.
  void LoadCharacterData();
  // The player manager saves `data` through the profile; these two save nothing.
  void SaveCharacterData() {}
  void SavePlayer() {}
};
