/*
 * Checks the main menu and the components around it: start and continue buttons, betting panels,
 * new-game and return buttons, the menu canvas and the music remover. A test calls a handler or
 * invokes a button's click, then steps the runtime where the result comes from a per-frame update
 * or a pending destruction. MainMenu picks its button from the GameManager it holds, while
 * MainMenuCanvas reads UIManager's static state. Raised events are often recorded in lists, so
 * their order can be compared as well as their number.
 */
#include "game/menus/main_menu.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/ui/dropdown.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_events.h"
#include "game/managers/ui_manager.h"
#include "game/menus/bgm_watcher.h"
#include "game/menus/main_menu_button.h"
#include "game/menus/main_menu_canvas.h"
#include "game/menus/main_menu_continue_button.h"
#include "game/menus/main_menu_play_button.h"
#include "game/menus/new_game_button.h"
#include "tests/game/menus/menu_fixture.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

int BettingPanels() { return static_cast<int>(engine::FindObjectsOfType<BettingDialog>().size()); }

// Reads the button object's own active flag, so a deactivated parent does not change the answer.
bool Shown(const engine::Ref<engine::Button>& button) { return button->sceneObject().activeSelf(); }

TEST_F(MenuTest, WithoutTheBackendManagerTheButtonsStayAsTheSceneSetThem) {
  MainMenu& menu = CreateMenu();
  // Gives the menu frames in which it could switch its buttons; with no backend manager it must
  // leave both alone.
  runtime.StepFrames(2);
  EXPECT_TRUE(Shown(menu.startButton));
  EXPECT_TRUE(Shown(menu.continueButton));
}

TEST_F(MenuTest, WithoutAGameManagerEveryStartClickOpensOneMorePanel) {
  // With a backend manager present the menu does manage its buttons. Having no game to continue,
  // it shows start and hides continue.
  AddBackendManager();
  MainMenu& menu = CreateMenu();
  runtime.Step();
  EXPECT_TRUE(Shown(menu.startButton));
  EXPECT_FALSE(Shown(menu.continueButton));
  menu.StartGameButtonClick();
  menu.StartGameButtonClick();
  EXPECT_EQ(BettingPanels(), 2);
  EXPECT_EQ(engine::FindObjectOfType<BettingDialog>()->transform().parent().get(), &menu.transform());
}

TEST_F(MenuTest, StartOrContinueFollowsTheGameState) {
  AddBackendManager();
  // The game manager is created before the menu, which already refers to it before the first step.
  auto& game = AddGameManager(GameState::RUNNING);
  MainMenu& menu = CreateMenu();
  EXPECT_EQ(menu.gameManager.get(), &game);
  runtime.Step();
  EXPECT_FALSE(Shown(menu.startButton));
  EXPECT_TRUE(Shown(menu.continueButton));
  // The handler is called directly although its button is hidden, so the refusal to open a panel
  // must come from the game state and not from the button.
  menu.StartGameButtonClick();
  EXPECT_EQ(BettingPanels(), 0);

  GameEvents::Gameplay::changeGameState.Raise(GameState::PREGAME);
  runtime.Step();
  EXPECT_TRUE(Shown(menu.startButton));
  EXPECT_FALSE(Shown(menu.continueButton));
  menu.StartGameButtonClick();
  EXPECT_EQ(BettingPanels(), 1);

  // A game manager that went away lets a new game start.
  GameEvents::Gameplay::changeGameState.Raise(GameState::PAUSED);
  // The round was just paused, so a start button shown after this is due to the missing manager
  // and not to a PREGAME state.
  engine::Destroy(game.sceneObject());
  runtime.StepFrames(2);
  EXPECT_TRUE(Shown(menu.startButton));
}

TEST_F(MenuTest, HidingRunsTheMenusFadeAndShowingActivatesItsCanvas) {
  MainMenu& menu = CreateMenu();
  const engine::Ref<CanvasGroupTransition> fade = menu.MainMenuCanvas->GetComponent<CanvasGroupTransition>();
  menu.HideMainMenu();
  EXPECT_TRUE(fade->enabled());
  // No frame has run, so the fade has not finished anything. The canvas is switched off by hand to
  // give ShowMainMenu something to undo.
  menu.MainMenuCanvas->sceneObject().SetActive(false);
  menu.ShowMainMenu();
  EXPECT_TRUE(menu.MainMenuCanvas->sceneObject().activeSelf());
}

TEST_F(MenuTest, ANewGameHidesTheMenuThenStartsThenInvokesItsOwnEvent) {
  MainMenu& menu = CreateMenu();
  std::vector<std::string> order;
  GameEvents::Gameplay::startNewGame.Add([&] {
    // The text depends on the fade at the moment of the raise, so this one entry also checks that
    // hiding came first.
    order.push_back(menu.MainMenuCanvas->GetComponent<CanvasGroupTransition>()->enabled() ? "start after hide"
                                                                                          : "start");
  });
  engine::SceneObject& object = engine::CreateObject("NewGame");
  // The object stays inactive while it is put together, so NewGameButton is first enabled with its
  // Button present and autoRegisterClick set.
  object.SetActive(false);
  auto& button = object.AddComponent<engine::Button>();
  auto& newGame = object.AddComponent<NewGameButton>();
  newGame.autoRegisterClick = true;
  newGame.onClick.Bind([&] { order.push_back("own event"); });
  object.SetActive(true);
  // Each enable registers the click handler. If disabling did not remove it, the first enable and
  // these two would leave three handlers, and one click would add every entry three times.
  for (int i = 0; i < 2; ++i) {
    newGame.SetEnabled(false);
    newGame.SetEnabled(true);
  }
  button.onClick.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"start after hide", "own event"}));
  newGame.SetEnabled(false);
  // The component is disabled, so this click must add nothing to the two entries.
  button.onClick.Invoke();
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(MenuTest, ANewGameListenerHearsNewGamesWhileEnabled) {
  auto& listener = engine::CreateObject("Listener").AddComponent<NewGameListener>();
  int heard = 0;
  listener.onNewGame.Bind([&] { ++heard; });
  GameEvents::Gameplay::startNewGame.Raise();
  // Disabling has to end the subscription: the second raise goes unheard and the count stays at 1.
  listener.SetEnabled(false);
  GameEvents::Gameplay::startNewGame.Raise();
  EXPECT_EQ(heard, 1);
}

TEST_F(MenuTest, TheMenuCanvasShowsNewGameOrContinueByTheUIManagersState) {
  engine::SceneObject& object = engine::CreateObject("MenuCanvas");
  // Inactive until the three buttons are assigned, so the canvas does not come up with empty
  // references.
  object.SetActive(false);
  auto& canvas = object.AddComponent<SolvaneGames::MainMenuCanvas>();
  auto& focus = engine::CreateObject("Focus").AddComponent<engine::Button>();
  int focusClicks = 0;
  focus.onClick.Bind([&] { ++focusClicks; });
  canvas._firstFocusButton = focus;
  canvas._newGameButton = engine::CreateObject("NewGame").AddComponent<engine::Button>();
  canvas._continueGameButton = engine::CreateObject("Continue").AddComponent<engine::Button>();
  object.SetActive(true);
  // Several frames pass, yet the focus button must be clicked once, not once per frame.
  runtime.StepFrames(3);
  EXPECT_EQ(focusClicks, 1);
  EXPECT_TRUE(Shown(canvas._newGameButton));
  EXPECT_FALSE(Shown(canvas._continueGameButton));
  // Written straight to the static state; the canvas picks it up on the next frame without a
  // change event.
  SolvaneGames::Managers::UIManager::currentGameState = GameState::PAUSED;
  runtime.Step();
  EXPECT_FALSE(Shown(canvas._newGameButton));
  EXPECT_TRUE(Shown(canvas._continueGameButton));

  // With all three buttons destroyed the canvas has nothing left to switch, and it must disable
  // itself instead of using dead references.
  for (const auto* button : {&canvas._firstFocusButton, &canvas._newGameButton, &canvas._continueGameButton}) {
    engine::Destroy((*button)->sceneObject());
  }
  runtime.StepFrames(2);
  EXPECT_FALSE(canvas.enabled());
}

TEST_F(MenuTest, TheContinueButtonHidesTheMenuAndRemovesItOnceItsSoundEnds) {
  for (const float soundSeconds : {0.0f, 0.5f}) {
    SCOPED_TRACE(soundSeconds);
    engine::SceneObject& outer = engine::CreateObject("MainMenuCanvas");
    auto& outerCanvas = outer.AddComponent<engine::Canvas>();
    auto& innerCanvas = engine::CreateObject("Inner", outer.transform()).AddComponent<engine::Canvas>();
    engine::SceneObject& buttonObject = engine::CreateObject("Continue");
    auto& sound = buttonObject.AddComponent<engine::AudioSource>();
    // For 0 seconds no clip is set at all, so the menu must be gone after the next step. For 0.5
    // it has to outlast that step and be gone once another 0.6 seconds have passed.
    if (soundSeconds > 0.0f) sound.clip = std::make_shared<engine::AudioClip>("click", soundSeconds);
    auto& button = buttonObject.AddComponent<MainMenuContinueButton>();
    button.buttonActiveSound = sound;
    button.mainMenuCanvasCanvas = outerCanvas;
    button.mainMenuCanvas = innerCanvas;
    // This reference turns false when its object is destroyed, so it can still be tested when
    // outer may no longer be used.
    const engine::Ref<engine::SceneObject> menu = outer;

    button.OnButtonClick();
    // Both canvases go dark within the click itself, so the player sees the menu vanish even while
    // its object waits for the sound to end.
    EXPECT_FALSE(outerCanvas.enabled());
    EXPECT_FALSE(innerCanvas.enabled());
    runtime.Step();
    EXPECT_EQ(static_cast<bool>(menu), soundSeconds > 0.0f);
    runtime.AdvanceSeconds(soundSeconds + 0.1);
    EXPECT_FALSE(menu);
  }
}

TEST_F(MenuTest, AMenuButtonWithSoundPlaysItFromTheStartAndStartsItsAnimator) {
  engine::SceneObject& object = engine::CreateObject("PlayButton");
  object.SetActive(false);
  object.AddComponent<engine::Button>();
  auto& sound = object.AddComponent<engine::AudioSource>();
  // Keeps activation from starting the sound, so playback begins with the explicit Play call.
  sound.playOnAwake = false;
  sound.clip = std::make_shared<engine::AudioClip>("whoosh", 2.0f);
  auto& animator = object.AddComponent<engine::Animator>();
  // Starts disabled, so finding it enabled at the end shows that OnButtonDown switched it on.
  animator.SetEnabled(false);
  auto& button = object.AddComponent<MainMenuPlayButton>();
  object.SetActive(true);
  sound.Play();
  // Half of the two-second clip has played by now. Letting it run on would leave the time near 1,
  // and stopping it would clear isPlaying, so playing at time 0 proves a restart.
  runtime.AdvanceSeconds(1.0);
  button.OnButtonDown();
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_EQ(sound.time(), 0.0f);
  EXPECT_TRUE(animator.enabled());
}

TEST_F(MenuTest, TheReturnButtonSpawnsTheMenuOrLoadsItsSceneAfterSavingTheCharacter) {
  std::vector<std::string> raised;
  GameEvents::UI::spawnMainMenuScreen.Add([&] { raised.push_back("spawn"); });
  GameEvents::Player::savePlayerCharacter.Add([&] { raised.push_back("save"); });
  KORVEX::SceneEvents::loadSceneByIndex.Add([&](int index) { raised.push_back("load " + std::to_string(index)); });
  // Spawning works without a scene index. Loading saves the character first and then asks for the
  // scene; with index -1 it raises nothing, not even the save.
  const struct {
    SolvaneGames::MainMenuButton::TransitionType type;
    int index;
    std::vector<std::string> raised;
  } cases[] = {{SolvaneGames::MainMenuButton::TransitionType::Spawn, -1, {"spawn"}},
               {SolvaneGames::MainMenuButton::TransitionType::Load, 2, {"save", "load 2"}},
               {SolvaneGames::MainMenuButton::TransitionType::Load, -1, {}}};
  for (const auto& c : cases) {
    raised.clear();
    engine::SceneObject& object = engine::CreateObject("Return");
    // The transition type and index are set before activation, so the component comes up with them
    // in place.
    object.SetActive(false);
    auto& button = object.AddComponent<engine::Button>();
    auto& back = object.AddComponent<SolvaneGames::MainMenuButton>();
    back._transitionType = c.type;
    back._mainMenuSceneIndex = c.index;
    object.SetActive(true);
    button.onClick.Invoke();
    EXPECT_EQ(raised, c.raised);
  }
}

TEST_F(MenuTest, TheMusicRemoverTakesTheMusicObjectAwayIfItIsStillThere) {
  const engine::Ref<engine::SceneObject> music = engine::CreateObject("BGMPlayer");
  auto& watcher = engine::CreateObject("Watcher").AddComponent<BGMWatcher>();
  // This watcher gets a frame before it is asked to remove the music.
  runtime.Step();
  watcher.KillBGM();
  runtime.Step();
  EXPECT_FALSE(music);
  // The music is already gone, so a repeated call must do nothing and log no error.
  watcher.KillBGM();
  auto& early = engine::CreateObject("Early").AddComponent<BGMWatcher>();
  // Called before this watcher has had a frame and with no music object in the scene, which must
  // also pass without an error.
  early.KillBGM();
  runtime.Step();
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game_test
