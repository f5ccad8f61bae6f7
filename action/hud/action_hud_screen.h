#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

class UserManager;
namespace KORVEX::Actors {
class QuarnActor;
}
namespace SolvaneGames::Managers {
class PlayerManager;
}

// The action mode's HUD: from its first run until it is destroyed it shows the aiming reticle on
// request, the death notice when the player's character is killed (hidden again on respawn), and
// fades out through the CanvasGroupTransition of its object at game over.
class ActionHUDScreen : public engine::Behaviour {
  ENGINE_COMPONENT(ActionHUDScreen)

 public:
  engine::Ref<engine::Image> aimingReticle;
  engine::Ref<engine::SceneObject> newPlayerHelpText;
  engine::Ref<engine::SceneObject> SLOTNoticeText;
  engine::Ref<engine::SceneObject> diedText;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  engine::Ref<UserManager> userManager;

  void ShowAimingReticle(bool shown);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLocalPlayerRespawn(int playerObjectId);
  void OnGameOver();
  void OnActorKilled(engine::Ref<KORVEX::Actors::QuarnActor> victim, engine::Ref<KORVEX::Actors::QuarnActor> killer);
};
