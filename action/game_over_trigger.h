#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "foundation/ui/canvas_group_transition.h"

namespace KORVEX::Actors {
class QuarnActor;
}

// Answers the death that ends the round: a kill of the player's character that no respawn
// follows fades the action HUD out, shows the death notice and, `gameOverDelay` seconds of game
// time later, raises gameOver. Any gameOver, its own included, cancels a pending one, and none is
// raised once the game is over, so one final death gives one gameOver whoever raises it.
class GameOverTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(GameOverTrigger)

 public:
  // Both are required.
  engine::Ref<CanvasGroupTransition> actionUIFadeout;
  engine::Ref<engine::SceneObject> deathNoticeScreen;
  float gameOverDelay = 3.0f;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnActorKilled(engine::Ref<KORVEX::Actors::QuarnActor> victim, engine::Ref<KORVEX::Actors::QuarnActor> killer);
  void OnGameOver();
  engine::Routine RaiseGameOverLater();

  engine::RoutineHandle pending_;
};
