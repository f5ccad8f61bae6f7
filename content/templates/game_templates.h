#pragma once

#include <memory>

#include "content/scenes/deployment.h"
#include "content/templates/hud_templates.h"
#include "content/templates/menu_templates.h"
#include "content/templates/rewards_templates.h"
#include "content/templates/window_templates.h"
#include "engine/audio/audio_mixer.h"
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
  // The credit purchase canvas the UI manager spawns.
  engine::Ref<engine::SceneObject> purchaseCanvas;
  MenuTemplates menus;
  HudTemplates hud;
  engine::Ref<engine::SceneObject> mainMenu;
  RewardsTemplates rewards;
  WindowTemplates windows;
  // The profile's mixer, with a parameter per sound channel, and the music's own mixer.
  std::shared_ptr<engine::AudioMixer> gameMixer;
  std::shared_ptr<engine::AudioMixer> musicMixer;
};

GameTemplates CreateGameTemplates(const Deployment& deployment);

// The scene loader, with every index from the build list; `loadLoginOnStart` makes it open the
// login scene as soon as it starts (the first scene's loader).
void BuildSceneLoader(engine::SceneObject& root, bool loadLoginOnStart);
void BuildPlayerManagers(engine::SceneObject& root, const Deployment& deployment, const GameTemplates& templates);

}  // namespace content
