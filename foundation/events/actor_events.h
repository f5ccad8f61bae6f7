#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace KORVEX::Actors {
class QuarnActor;
}
namespace SolvaneGames {
class DamageInfo;
}

// The action mode's channels, made once in this order and never replaced. Listeners may
// subscribe and unsubscribe at any time; a raise calls them in subscription order.
struct ActorEvents {
  using ActorRef = engine::Ref<KORVEX::Actors::QuarnActor>;

  class EventLoadCharacterData : public engine::Event<ActorRef> {};
  class EventRegisterNPC : public engine::Event<ActorRef> {};
  class EventRegisterPlayer : public engine::Event<ActorRef> {};
  class EventDisablePlayerControl : public engine::Event<> {};
  class EventDamageDealt : public engine::Event<SolvaneGames::DamageInfo&> {};
  class EventDamageDealtHard : public engine::Event<SolvaneGames::DamageInfo&> {};
  // Victim, then killer (absent when the hit had no owner).
  class EventActorKilled : public engine::Event<ActorRef, ActorRef> {};

  // Raised by the player's actor when it starts, to ask for its stored character data.
  static inline EventLoadCharacterData loadCharacterData;
  // Raised by a computer-controlled actor with a definition when it starts.
  static inline EventRegisterNPC registerNPC;
  static inline EventRegisterPlayer registerPlayer;
  // Raised when the player's respawn begins.
  static inline EventDisablePlayerControl disablePlayerControl;
  // Raised for each delivered hit, after the record's target handler is set.
  static inline EventDamageDealt damageDealt;
  // A hit that the handlers apply without the usual gates.
  static inline EventDamageDealtHard damageDealtHard;
  // Raised by the victim's damage handler when a hit leaves its health below 1.
  static inline EventActorKilled actorKilled;
};
