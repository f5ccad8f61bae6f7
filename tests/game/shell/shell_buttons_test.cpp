// The shell's small buttons, button text colours, the canvas follower and the sound board.
#include "game/shell/shell_buttons.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/instantiate.h"
#include "engine/services/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "game/gameplay/game_state_setter.h"
#include "game/managers/ui_manager.h"
#include "game/shell/button_text_colors.h"
#include "game/shell/overlay_buttons.h"
#include "game/shell/scrollbar_incrementer.h"
#include "game/shell/shell_displays.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;
using SolvaneGames::Managers::UIManager;

// Tests the shell's small components one at a time. Each test builds its own scene objects, drives
// a component through its methods, a button's onClick or stepped frames, and then reads the result
// that a player or a listener would notice. Several components are added to an inactive object
// that is activated once their fields are filled, because what they do on activation depends on
// those fields. Events are caught by handlers the tests register themselves, and changes that need
// time are read after the runtime has stepped.
class ShellButtonsTest : public test_support::EngineTest {};

TEST_F(ShellButtonsTest, SetActiveShowsThenHidesByTurns) {
  engine::SceneObject& panel = engine::CreateObject("Panel");
  panel.SetActive(false);
  auto& toggler = engine::CreateObject("Toggler").AddComponent<SetActive>();
  toggler.obj = panel;
  // The panel starts hidden, so the first call has to show it, and the third proves that the turns
  // go on after one full cycle.
  const std::vector<bool> shown{true, false, true};
  for (const bool expected : shown) {
    toggler.ActivateObject();
    EXPECT_EQ(panel.activeSelf(), expected);
  }
}

TEST_F(ShellButtonsTest, TheSubmitButtonWaitsForEveryFieldToHoldText) {
  engine::SceneObject& form = engine::CreateObject("Form");
  form.SetActive(false);
  auto& button = form.AddComponent<engine::Button>();
  auto& submit = form.AddComponent<FormSubmitButton>();
  auto& name = engine::CreateObject("Name").AddComponent<engine::InputField>();
  // A different field type from the name's, so one list of inputs has to accept both kinds.
  auto& mail = engine::CreateObject("Mail").AddComponent<engine::RichTextInputField>();
  submit.inputs = {name, mail};
  form.SetActive(true);
  // Blank text does not count: three spaces in the second row keep the button off. Spaces around
  // real text do no harm, as " a@b " in the third row shows.
  const struct {
    const char* name;
    const char* mail;
    bool interactable;
  } cases[] = {{"", "", false}, {"ann", "   ", false}, {"ann", " a@b ", true}};
  for (const auto& c : cases) {
    name.SetText(c.name);
    mail.SetText(c.mail);
    runtime.Step();
    EXPECT_EQ(button.interactable(), c.interactable) << c.name << "|" << c.mail;
  }
}

TEST_F(ShellButtonsTest, TheMatchedTextKeepsTheDisabledColourUntilAStateArrives) {
  engine::SceneObject& object = engine::CreateObject("Label");
  auto& text = object.AddComponent<engine::Text>();
  auto& match = object.AddComponent<MatchButtonColor>();
  auto& button = engine::CreateObject("Button").AddComponent<engine::Button>();
  match.m_Button = button;
  button.SetInteractable(false);
  runtime.Step();
  EXPECT_EQ(text.color, button.colors.disabledColor);
  // Becoming usable again is not enough to recolour the text. The component waits for
  // SetButtonState, so the disabled colour is still expected a frame later.
  button.SetInteractable(true);
  runtime.Step();
  EXPECT_EQ(text.color, button.colors.disabledColor);
  // State names are case-sensitive: "over" is read as Highlighted, while "Over" is unknown and
  // falls back to Normal. That row follows "pressed", so Normal cannot be a state left over from
  // before, and it comes last because the colour check after the loop expects the normal colour.
  const struct {
    const char* state;
    MatchButtonColor::ButtonStates read;
  } cases[] = {{"over", MatchButtonColor::ButtonStates::Highlighted},
               {"pressed", MatchButtonColor::ButtonStates::Pressed},
               {"Over", MatchButtonColor::ButtonStates::Normal}};
  for (const auto& c : cases) {
    match.SetButtonState(c.state);
    runtime.Step();
    EXPECT_EQ(match.ButtonState(), c.read) << c.state;
  }
  EXPECT_EQ(text.color, button.colors.normalColor);
}

TEST_F(ShellButtonsTest, TheAdvertButtonsGameStateSetterFollowsTheState) {
  const struct {
    GameState state;
    bool enabled;
  } cases[] = {{GameState::PAUSED, false},  {GameState::RUNNING, true},  {GameState::PREGAME, false},
               {GameState::GAMEOVER, true}, {GameState::UIACTIVE, true}, {GameState::RUNNING_WITH_CURSOR, true}};
  for (const auto& c : cases) {
    // Set before the object is activated, because the setter is checked straight after activation
    // with no frame in between.
    UIManager::currentGameState = c.state;
    engine::SceneObject& object = engine::CreateObject("AdButton");
    object.SetActive(false);
    object.AddComponent<AdCanvasButton>();
    // The setter sits on a child, so the advert button has to look below its own object to switch
    // it.
    engine::SceneObject& child = engine::CreateObject("Setter", object.transform());
    auto& setter = child.AddComponent<GameStateSetter>();
    setter.listenForButtonClick = false;
    object.SetActive(true);
    EXPECT_EQ(setter.enabled(), c.enabled) << static_cast<int>(c.state);
  }
}

TEST_F(ShellButtonsTest, TheBackButtonsCloseTheirCanvasOnceTheSoundHasPlayed) {
  engine::SceneObject& object = engine::CreateObject("Back");
  auto& sound = object.AddComponent<engine::AudioSource>();
  // Keeps the source silent until a button uses it. If it started by itself, the advert check
  // below, which expects no sound to wait for, would no longer hold.
  sound.playOnAwake = false;
  sound.clip = std::make_shared<engine::AudioClip>("click", 0.05f);
  auto& ad = object.AddComponent<AdCanvasButton>();
  ad.buttonAudio = sound;
  auto& privacy = object.AddComponent<PrivacyPolicyButton>();
  privacy.buttonAudio = sound;
  // Both handlers write to one list, so an event raised by the wrong button would show up as well.
  std::vector<std::string> heard;
  GameEvents::UI::despawnAdCanvas.Add([&] { heard.push_back("advert"); });
  GameEvents::UI::despawnPrivacyPolicy.Add([&] { heard.push_back("privacy"); });

  ad.OnBackButtonDown();
  EXPECT_EQ(heard, std::vector<std::string>{"advert"}) << "no sound playing: at once";
  heard.clear();
  privacy.OnBackButtonClicked();
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_TRUE(heard.empty());
  // Steps until the event arrives, which needs the 0.05 second clip to have ended. The limit of
  // ten frames makes a missing event fail the test instead of looping forever.
  for (int frame = 0; frame < 10 && heard.empty(); ++frame) runtime.Step();
  EXPECT_EQ(heard, std::vector<std::string>{"privacy"});
}

TEST_F(ShellButtonsTest, ThePrivacyButtonOpensItsOwnTemplateElseAsksTheUiManager) {
  engine::SceneObject& object = engine::CreateObject("Privacy");
  auto& button = object.AddComponent<PrivacyPolicyButton>();
  int asked = 0;
  GameEvents::UI::spawnPrivacyPolicy.Add([&] { ++asked; });
  button.OnButtonClicked();
  EXPECT_EQ(asked, 0) << "neither template nor UI manager";

  engine::CreateObject("_UIManager").AddComponent<UIManager>();
  // A new button made after the manager exists, so the test does not depend on the first button
  // noticing a manager that appeared later.
  engine::SceneObject& managed = engine::CreateObject("ManagedPrivacy");
  auto& withManager = managed.AddComponent<PrivacyPolicyButton>();
  withManager.OnButtonClicked();
  EXPECT_EQ(asked, 1);
  // An empty builder is enough, since only the instance's existence and its place in the scene are
  // checked.
  withManager.guiPrefab = engine::CreateTemplate("Policy", [](engine::SceneObject&) {});
  withManager.OnButtonClicked();
  // The count stays at 1 although the manager still exists: the button's own template takes
  // precedence over asking.
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(withManager.guiInstance);
  // The opened policy is a root object, not a child of the button that opened it.
  EXPECT_FALSE(withManager.guiInstance->transform().parent());
}

TEST_F(ShellButtonsTest, TheUserPrivacyButtonShowsWhileAWatchedCanvasIsOn) {
  auto& screen = engine::CreateObject("Screen").AddComponent<engine::Canvas>();
  // Off before the watcher is activated, so that the button and its text are expected to be hidden
  // at once, before a frame has run.
  screen.SetEnabled(false);
  engine::SceneObject& object = engine::CreateObject("PrivacyButton");
  object.SetActive(false);
  auto& button = object.AddComponent<engine::Button>();
  auto& text = engine::CreateObject("Label").AddComponent<engine::Text>();
  auto& watcher = object.AddComponent<UserPrivacyPolicyButton>();
  watcher.canvases = {screen};
  watcher.buttonText = text;
  object.SetActive(true);
  EXPECT_FALSE(button.enabled());
  EXPECT_FALSE(text.enabled());
  screen.SetEnabled(true);
  // Three frames of 0.1 seconds leave 0.3 seconds for the change to be noticed, so the watcher
  // need not react in the very next frame.
  runtime.SetFrameStep(0.1);
  runtime.StepFrames(3);
  EXPECT_TRUE(button.enabled());
  EXPECT_TRUE(text.enabled());
}

TEST_F(ShellButtonsTest, ALinkOpensTheAndroidAddressWhenSet) {
  engine::SceneObject& object = engine::CreateObject("Link");
  object.SetActive(false);
  auto& button = object.AddComponent<engine::Button>();
  auto& link = object.AddComponent<URLClick>();
  link.URL = "https://example.com/";
  object.SetActive(true);
  button.onClick.Invoke();
  link.androidOverride = "https://example.com/android";
  button.onClick.Invoke();
  // Emptying the override does not bring the first address back. The third click opens the android
  // address again, which is why it stands twice in the expected list.
  link.androidOverride.clear();
  button.onClick.Invoke();
  EXPECT_EQ(
      engine::Device::openedUrls(),
      (std::vector<std::string>{"https://example.com/", "https://example.com/android", "https://example.com/android"}));
}

TEST_F(ShellButtonsTest, TheScrollStepperMovesUntilReleasedAndNeedsItsParts) {
  runtime.SetFrameStep(0.1);
  engine::SceneObject& object = engine::CreateObject("Up");
  auto& own = object.AddComponent<engine::Button>();
  auto& stepper = object.AddComponent<ScrollbarIncrementer>();
  // The first press comes with neither scrollbar nor other button set. It is still logged, and the
  // two frames that follow yield a single error, not one per frame.
  stepper.OnPointerDown(true);
  runtime.StepFrames(2);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Setup ScrollbarIncrementer first!"});
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "ScrollbarIncrementer(increment = True)::OnPointerDown()"));

  auto& scrollbar = engine::CreateObject("Bar").AddComponent<engine::Scrollbar>();
  auto& other = engine::CreateObject("Down").AddComponent<engine::Button>();
  // Stands for a button that was switched off at its own end of the track. Moving the bar away
  // from that end has to make it usable again.
  other.SetInteractable(false);
  stepper.m_Scrollbar = scrollbar;
  stepper.m_OtherButton = other;
  // At 0.1 seconds a frame this moves the bar by 2 * 0.1 = 0.2. Three frames give 0.6, and the
  // five after them would reach 1.6 but stop at 1, where the pressed button turns itself off.
  stepper.m_ScrollAmount = 2.0f;
  stepper.OnPointerDown(true);
  runtime.StepFrames(3);
  EXPECT_FLOAT_EQ(scrollbar.value(), 0.6f);
  EXPECT_TRUE(other.interactable());
  runtime.StepFrames(5);
  EXPECT_EQ(scrollbar.value(), 1.0f);
  EXPECT_FALSE(own.interactable()) << "at its end of the track";
  stepper.OnPointerUp();
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "ScrollbarIncrementer::OnPointerUp()"));
  // Put back to mid-track because at 1 the end stop would hide a bar that kept moving after the
  // release.
  scrollbar.SetValue(0.5f);
  runtime.StepFrames(3);
  EXPECT_EQ(scrollbar.value(), 0.5f);
}

TEST_F(ShellButtonsTest, TheCanvasFollowerSwitchesItsCanvasesOffOnlyAfterItsOwnWasOn) {
  engine::SceneObject& root = engine::CreateObject("Root");
  root.SetActive(false);
  auto& own = root.AddComponent<engine::Canvas>();
  // Off from the beginning, so the follower has not yet seen its own canvas on and must leave the
  // inner one alone.
  own.SetEnabled(false);
  auto& inner = engine::CreateObject("Inner", root.transform()).AddComponent<engine::Canvas>();
  root.AddComponent<CanvasWatcher>();
  root.SetActive(true);
  runtime.Step();
  EXPECT_TRUE(inner.enabled()) << "starting disabled disables nothing";
  own.SetEnabled(true);
  // This frame is needed for the follower to see its canvas on. Without it the canvas would be off
  // at both frames, and there would be no change to act on.
  runtime.Step();
  own.SetEnabled(false);
  runtime.Step();
  EXPECT_FALSE(inner.enabled());
  own.SetEnabled(true);
  runtime.Step();
  EXPECT_FALSE(inner.enabled()) << "re-enabling enables nothing";
}

TEST_F(ShellButtonsTest, TheSoundBoardPlaysChildrenByNameAndPath) {
  engine::SceneObject& board = engine::CreateObject("AudioBoard");
  auto& audioBoard = board.AddComponent<SolvaneGames::AudioBoard>();
  auto sound = [&](const char* name, engine::Transform& parent) -> engine::AudioSource& {
    auto& source = engine::CreateObject(name, parent).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = std::make_shared<engine::AudioClip>(name, 1.0f);
    return source;
  };
  engine::AudioSource& click = sound("click", board.transform());
  // Placed under click and not under the board, so it is reached by the path "click/win".
  engine::AudioSource& win = sound("win", click.transform());
  // The third name matches an existing child and then fails one level below. It must play nothing,
  // not fall back to click.
  for (const char* name : {"", "missing", "click/nothing"}) audioBoard.PlaySound(name);
  EXPECT_FALSE(click.isPlaying());
  audioBoard.PlaySound("click/win");
  EXPECT_TRUE(win.isPlaying());
  EXPECT_FALSE(click.isPlaying());

  engine::SceneObject& second = engine::CreateObject("SecondBoard");
  second.AddComponent<SolvaneGames::AudioBoard>();
  // Only the second board component is removed in this frame. Its object stays, and Instance still
  // refers to the first board.
  runtime.Step();
  EXPECT_FALSE(second.GetComponent<SolvaneGames::AudioBoard>());
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(second));
  EXPECT_EQ(SolvaneGames::AudioBoard::Instance.get().get(), &audioBoard);
}

}  // namespace
}  // namespace game_test
