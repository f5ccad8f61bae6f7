#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace KORVEX::Actors {
class QuarnActor;
}
namespace SolvaneGames {
class DamageInfo;
}

// The action mode's channels. Listeners may subscribe and unsubscribe at any time.
struct ActorEvents {
  using ActorRef = engine::Ref<KORVEX::Actors::QuarnActor>;

  class EventLoadCharacterData : public engine::Event<ActorRef> {};
  class EventRegisterPlayer : public engine::Event<ActorRef> {};
  class EventDamageDealt : public engine::Event<SolvaneGames::DamageInfo&> {};
  // Victim, then killer (absent when the hit had no owner).
  class EventActorKilled : public engine::Event<ActorRef, ActorRef> {};

  // Raised by the player's actor when it starts, to ask for its stored character data.
  static inline EventLoadCharacterData loadCharacterData;
  static inline EventRegisterPlayer registerPlayer;
  // Raised for each delivered hit, after the record's target handler is set.
  static inline EventDamageDealt damageDealt;
  // Raised by the victim's damage handler when a hit leaves its health below 1.
  static inline EventActorKilled actorKilled;
};
