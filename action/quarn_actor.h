#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace KORVEX::Actors {

class ActorCharacterData;

// The hub component of every character of the action mode.
class QuarnActor : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnActor)

 public:
  enum class ActorType : std::int32_t { NPC = 0, NPCBoss = 1, NPCMiniboss = 2, PlayerCharacter = 3 };

  ActorType actorType = ActorType::NPC;
  // The template the actor's live character is copied from.
  std::shared_ptr<ActorCharacterData> characterDefinition;
  // The live character; may be absent.
  std::shared_ptr<ActorCharacterData> character;
  // Seconds from a death to the player's respawn.
  float removeTime = 30.0f;
  bool invokeNewLevelEventOnStart = false;

  bool isPlayerCharacter() const { return actorType == ActorType::PlayerCharacter; }
  // Whether a death of this player's actor is followed by a respawn (the life is taken in the
  // respawn itself); every answer to the player's death asks this.
  bool RespawnsAfterDeath() const;

  // The actor on the transform's own object, else the first among its active children (depth
  // first), else, only for a transform with a parent, the first on its object or its ancestors.
  static engine::Ref<QuarnActor> FindActorForTransform(const engine::Ref<engine::Transform>& transform);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer);
  void OnPlayerDeath();
  engine::Routine Respawn();
};

}  // namespace KORVEX::Actors
