#pragma once

#include "content/scenes/deployment.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// The templates the scenes are built from, made once per runtime with the build list.
struct GameTemplates {
  // The scene loader as later scenes get it when none survived (it loads nothing at start).
  engine::Ref<engine::SceneObject> sceneLoader;
  // The persistent object of the signed-in player: profile, player manager, login manager with
  // the login screens, and the dialog manager.
  engine::Ref<engine::SceneObject> playerManagers;
  engine::Ref<engine::SceneObject> messageDialog;
  engine::Ref<engine::SceneObject> mainMenu;
};

GameTemplates CreateGameTemplates(const Deployment& deployment);

// The scene loader, with every index from the build list; `loadLoginOnStart` makes it open the
// login scene as soon as it starts (the first scene's loader).
void BuildSceneLoader(engine::SceneObject& root, bool loadLoginOnStart);
void BuildPlayerManagers(engine::SceneObject& root, const Deployment& deployment,
                         const engine::Ref<engine::SceneObject>& messageDialog);
void BuildMainMenu(engine::SceneObject& root);

}  // namespace content
