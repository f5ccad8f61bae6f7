/*
 * Builds the video poker scene and the menu button that leads to it. Creation order follows the
 * references: the round starter is handed the game manager, and the core is handed the UI object,
 * so each of those is made before the object that points to it.
 */
#include "content/scenes/video_poker_scene.h"

#include "casino/videopoker/round_starter.h"
#include "casino/videopoker/video_poker_core.h"
#include "content/build_list.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/ui_kit.h"
#include "content/templates/video_poker_audio.h"
#include "content/templates/video_poker_screens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/game_events.h"
#include "game/managers/game_manager.h"
#include "game/menus/main_menu_button.h"

namespace content {
namespace {

using SolvaneGames::Events::GameEvents;
using ui::Child;

// Ends the free-cursor round before the menu loads, so the menu finds the game before a round.
void MainMenuReturn(engine::SceneObject& ui) {
  engine::SceneObject& object = Child(ui, "MainMenuButton");
  auto& button = object.AddComponent<engine::Button>();
  ui::Label(object, "Label", "Menu");
  // The state change goes out through a shared event channel, so the lambda captures nothing and
  // the button needs no reference to the game manager.
  button.onClick.Bind([] { GameEvents::Gameplay::changeGameState.Raise(GameState::PREGAME); });
  object.AddComponent<SolvaneGames::MainMenuButton>()._mainMenuSceneIndex = kMainMenuScene;
}

}  // namespace

void BuildVideoPokerUi(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::RectTransform>();
  engine::SceneObject& layers = Child(root, "Layers");
  layers.AddComponent<engine::RectTransform>();
  // The list order is the order in which the layers become siblings, with Blackscreen last. Keep
  // it when adding a layer.
  for (const char* layer : {"Game", "Window", "HUD", "Popup", "Blackscreen"}) {
    Child(layers, layer).AddComponent<engine::RectTransform>();
  }
}

void RegisterVideoPokerResources() {
  RegisterVideoPokerAudio();
  RegisterVideoPokerScreens();
}

void BuildVideoPokerScene(engine::Scene& scene, const GameTemplates& templates) {
  AddUIManager(scene, templates);
  // The starting state is a constructor argument, so the manager has it from the beginning, while
  // the two scene indices are assigned only after AddComponent returns.
  auto& gameManager = scene.CreateObject("_GameManager")
                          .AddComponent<SolvaneGames::Managers::GameManager>(GameState::RUNNING_WITH_CURSOR);
  gameManager.loginSceneIndex = kLoginScene;
  gameManager.mainMenuSceneIndex = kMainMenuScene;
  scene.CreateObject("_RoundStart").AddComponent<Game::Scripts::Components::RoundStarter>().gameManager = gameManager;
  engine::SceneObject& ui = scene.CreateObject("VideoPokerUI");
  BuildVideoPokerUi(ui);
  // The menu button sits directly under the UI root, beside "Layers" and not inside one of them.
  MainMenuReturn(ui);
  // Made last, so the UI object it receives already has its layers and menu button.
  scene.CreateObject("_VideoPokerCore").AddComponent<Game::Scripts::Components::VideoPokerCore>().uiSystem = ui;
}

void BuildVideoPokerButton(engine::SceneObject& menu) {
  ui::SceneLoadButton(menu, "VideoPokerButton", "Video Poker", kVideoPokerScene);
}

}  // namespace content
