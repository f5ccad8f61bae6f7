#pragma once

#include <memory>

#include "content/scenes/deployment.h"
#include "content/scenes/shell_menu.h"
#include "content/templates/action_templates.h"
#include "content/templates/hud_templates.h"
#include "content/templates/menu_templates.h"
#include "content/templates/rewards_templates.h"
#include "content/templates/window_templates.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace KORVEX {
class SceneLoader;
}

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
  ActionTemplates action;
  engine::Ref<engine::SceneObject> mainMenu;
  RewardsTemplates rewards;
  WindowTemplates windows;
  ShellTemplates shell;
  // The round summary the UI manager shows at game over.
  engine::Ref<engine::SceneObject> roundSummary;
  // The profile's mixer, with a parameter per sound channel, and the music's own mixer.
  std::shared_ptr<engine::AudioMixer> gameMixer;
  std::shared_ptr<engine::AudioMixer> musicMixer;
};

GameTemplates CreateGameTemplates(const Deployment& deployment);

// The scene loader, with every index from the build list. It loads nothing by itself: the
// splash moves on to the login scene when its sequence ends.
KORVEX::SceneLoader& BuildSceneLoader(engine::SceneObject& root);
void BuildPlayerManagers(engine::SceneObject& root, const Deployment& deployment, const GameTemplates& templates);

}  // namespace content
