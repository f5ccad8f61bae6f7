#include "action/quarn_actor.h"

#include "action/actor_character_data.h"
#include "action/actor_events.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "game/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"

namespace KORVEX::Actors {

using SolvaneGames::Events::GameEvents;

engine::Ref<QuarnActor> QuarnActor::FindActorForTransform(const engine::Ref<engine::Transform>& transform) {
  if (!transform) return {};
  if (auto own = transform->sceneObject().GetComponent<QuarnActor>()) return own;
  for (int i = 0; i < transform->childCount(); ++i) {
    if (auto found = transform->GetChild(i).sceneObject().GetComponentInChildren<QuarnActor>()) return found;
  }
  if (!transform->parent()) return {};
  return transform->sceneObject().GetComponentInParent<QuarnActor>();
}

void QuarnActor::Awake() {
  ActorEvents::actorKilled.Add(*this, &QuarnActor::OnActorKilled);
  if (!isPlayerCharacter()) return;
  if (auto playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>()) {
    playerManager->SetPlayerActor(this);
  }
}

void QuarnActor::Start() {
  if (!isPlayerCharacter()) return;
  ActorEvents::loadCharacterData.Raise(this);
  if (characterDefinition) {
    character = characterDefinition->NamedCopy(characterDefinition->name);
    character->actor = this;
  }
  ActorEvents::registerPlayer.Raise(this);
  if (invokeNewLevelEventOnStart && character) GameEvents::Gameplay::startNewLevel.Raise(character->level);
}

void QuarnActor::OnDestroy() { ActorEvents::actorKilled.Remove(*this, &QuarnActor::OnActorKilled); }

void QuarnActor::OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer) {
  if (victim.get() != this) return;
  if (isPlayerCharacter()) {
    OnPlayerDeath();
  } else if (killer && killer->isPlayerCharacter() && character) {
    GameEvents::Player::scoreIncrease.Raise(character->experience);
  }
}

bool QuarnActor::RespawnsAfterDeath() const { return character && character->extraLives != 0; }

void QuarnActor::OnPlayerDeath() {
  GameEvents::Player::playerKilled.Raise();
  if (RespawnsAfterDeath()) {
    StartRoutine(Respawn());
  } else if (SolvaneGames::Managers::UIManager::currentGameState.get() != GameState::GAMEOVER) {
    GameEvents::Gameplay::gameOver.Raise();
  }
}

engine::Routine QuarnActor::Respawn() {
  co_await engine::Seconds(removeTime);
  character->extraLives -= 1;
  character->health = character->maxHealth;
  character->energy = character->maxEnergy;
  character->mana = character->maxMana;
  GameEvents::Gameplay::localPlayerRespawn.Raise(sceneObject().GetInstanceID());
}

}  // namespace KORVEX::Actors
