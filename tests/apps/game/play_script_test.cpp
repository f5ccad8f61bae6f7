/*
 * Checks play scripts in two halves. The first tests hand text to the parser and compare the steps
 * and the numbered errors it returns; the later ones give such steps to a player and watch the
 * engine's input. Act plays into the coming frame and the Step after it runs that frame, so a tap
 * is read only after both, in that order. Act answers true from the call that plays the last step,
 * one frame before that step's effect can be seen.
 */
#include "apps/game/play_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace apps_test {
namespace {

TEST(PlayScriptTest, StepsAreReadAndBadLinesNamedByNumber) {
  const PlayScript script = ParsePlayScript(
      "# a mode\n"
      "press UI Buttons/Deal   # the table's button\n"
      "\n"
      "\twait 2.5\r\n"
      "scene MainMenu\n"
      "jump high\n"
      "wait soon\n"
      "wait -1\n"
      "press\n"
      "wait 0\n"
      "key LeftArrow\n"
      "key Jump\n"
      "text UI Buttons/Deal/Text = DRAW\n"
      "text UI Buttons/Deal/Text\n"
      "text = DRAW");

  // Of the fifteen lines two are skipped and seven are refused, which leaves six. The assertion
  // stops the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(script.steps.size(), 6u);
  EXPECT_EQ(script.steps[0].kind, PlayStep::Kind::Press);
  // A target runs to the end of the line or its comment, so the space inside "UI Buttons" belongs
  // to it while the spaces before the # do not.
  EXPECT_EQ(script.steps[0].target, "UI Buttons/Deal");
  EXPECT_EQ(script.steps[1].kind, PlayStep::Kind::Wait);
  EXPECT_EQ(script.steps[1].seconds, 2.5F);
  EXPECT_EQ(script.steps[2].kind, PlayStep::Kind::Scene);
  EXPECT_EQ(script.steps[2].target, "MainMenu");
  // Zero is the smallest wait taken; the -1 two lines earlier in the script is refused.
  EXPECT_EQ(script.steps[3].seconds, 0.0F);
  EXPECT_EQ(script.steps[4].kind, PlayStep::Kind::Key);
  EXPECT_EQ(script.steps[4].key, engine::KeyCode::LeftArrow);
  EXPECT_EQ(script.steps[5].kind, PlayStep::Kind::Text);
  EXPECT_EQ(script.steps[5].target, "UI Buttons/Deal/Text");
  EXPECT_EQ(script.steps[5].text, "DRAW");
  // A bad line adds its error and no step, and reading goes on with the next line. For text, a
  // missing "=" and an empty path get the same message, which quotes the whole argument.
  EXPECT_EQ(script.errors, (std::vector<std::string>{
                               "line 6: unknown command \"jump\"",
                               "line 7: wait takes a number of seconds of 0 or more, not \"soon\"",
                               "line 8: wait takes a number of seconds of 0 or more, not \"-1\"",
                               "line 9: \"press\" needs an argument",
                               "line 12: no key named \"Jump\"",
                               "line 14: text takes \"PATH = TEXT\", not \"UI Buttons/Deal/Text\"",
                               "line 15: text takes \"PATH = TEXT\", not \"= DRAW\"",
                           }));
}

TEST(PlayScriptTest, ARepeatHoldsTheLinesUpToItsUntil) {
  const PlayScript script = ParsePlayScript(
      "repeat\n"
      "  button Button1\n"
      "  wait 0.1\n"
      "until scene MainMenu\n"
      "button Fire\n"
      "until scene Game\n"
      "repeat now\n"
      "repeat\n"
      "until scene\n"
      "until wait 2\n"
      "repeat\n"
      "until scene Game\n"
      "repeat\n"
      "  key Space\n");

  ASSERT_EQ(script.steps.size(), 1u);
  const PlayStep& repeat = script.steps[0];
  EXPECT_EQ(repeat.kind, PlayStep::Kind::Repeat);
  EXPECT_EQ(repeat.target, "MainMenu");
  // Zero stands for a repeat written without a count.
  EXPECT_EQ(repeat.passes, 0);
  ASSERT_EQ(repeat.body.size(), 2u);
  EXPECT_EQ(repeat.body[0].kind, PlayStep::Kind::Button);
  EXPECT_EQ(repeat.body[0].target, "Button1");
  EXPECT_EQ(repeat.body[1].seconds, 0.1F);
  EXPECT_EQ(script.errors, (std::vector<std::string>{
                               "line 5: no controller button named \"Fire\"",
                               "line 6: until without a repeat",
                               "line 7: repeat takes a whole number of passes above 0, not \"now\"",
                               "line 9: until takes \"scene NAME\", not \"scene\"",
                               "line 10: until takes \"scene NAME\", not \"wait 2\"",
                               "line 12: the repeat from line 11 has no steps",
                               "line 8: the repeat has no \"until scene NAME\"",
                               "line 13: the repeat has no \"until scene NAME\"",
                           }));
}

// The player presses keys in a running engine, whose frames the base class offers through
// `runtime`; the parser tests above need none.
class PlayScriptPlayerTest : public test_support::EngineTest {};

// A tapped key is down for one frame, as an on-screen button mapped to it would be.
TEST_F(PlayScriptPlayerTest, AKeyIsDownInTheNextFrameAndUpInTheOneAfter) {
  // Two keys in a row show that each tap takes a frame of its own: the call that presses Space is
  // also the one after which D is up.
  PlayScriptPlayer player(ParsePlayScript("key D\nkey Space\n").steps);
  runtime.Step();
  EXPECT_FALSE(player.Act(0.02F));
  runtime.Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::D));
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
  EXPECT_TRUE(player.Act(0.02F));
  runtime.Step();
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::D));
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
  // The script is already played out, but the last tap still has to end: after this call and its
  // frame Space is up again.
  player.Act(0.02F);
  runtime.Step();
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
}

// The body plays pass after pass, each tap let go in the frame after it, until the scene named
// is the active one; then the steps after the repeat go on.
TEST_F(PlayScriptPlayerTest, ARepeatTapsItsButtonsPassAfterPassUntilItsSceneIsActive) {
  // The scene builds nothing; it is registered only so that it can be loaded by name and become
  // the active one.
  engine::SceneManager::AddToBuildList("Menu", [](engine::Scene&) {});
  PlayScriptPlayer player(
      ParsePlayScript("repeat\n  button Button1\n  button Button2\nuntil scene Menu\nkey D\n").steps);
  // Names the buttons that went down in this very frame. A button merely held from the frame
  // before adds nothing, so "1,1," would mean two separate taps.
  const auto downs = [] {
    return std::string(engine::Input::GetButtonDown("Button1") ? "1" : "") +
           (engine::Input::GetButtonDown("Button2") ? "2" : "");
  };
  std::string pressed;
  // Six frames make three passes over the two buttons, with no idle frame between passes.
  for (int frame = 0; frame < 6; ++frame) {
    EXPECT_FALSE(player.Act(0.02F));
    runtime.Step();
    pressed += downs() + ",";
    EXPECT_FALSE(engine::Input::GetButton("Button1") && engine::Input::GetButton("Button2"));
  }
  EXPECT_EQ(pressed, "1,2,1,2,1,2,");

  // The load takes effect during the next Step, so the Act in between still finds the old scene
  // active and starts another pass with Button1.
  engine::SceneManager::LoadScene("Menu");
  EXPECT_FALSE(player.Act(0.02F));
  runtime.Step();
  EXPECT_EQ(downs(), "1");
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  // With Menu active the repeat ends before Button2, and the same call goes on to the key step,
  // the last one.
  EXPECT_TRUE(player.Act(0.02F));
  runtime.Step();
  EXPECT_TRUE(engine::Input::GetButtonUp("Button1")) << "the repeat lets go of its tap when its scene comes";
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::D));
}

// A counted repeat ends after its passes, even before its scene comes.
TEST_F(PlayScriptPlayerTest, ACountedRepeatEndsAfterItsPasses) {
  // No scene called Menu is registered or loaded in this test, so only the count can end the
  // repeat.
  const PlayScript script = ParsePlayScript("repeat 2\n  button Button3\nuntil scene Menu\nkey D\n");
  ASSERT_TRUE(script.errors.empty());
  EXPECT_EQ(script.steps[0].passes, 2);
  PlayScriptPlayer player(script.steps);
  std::string pressed;
  for (int frame = 0; frame < 4; ++frame) {
    player.Act(0.02F);
    runtime.Step();
    pressed += std::string(engine::Input::GetButtonDown("Button3") ? "3" : "") +
               (engine::Input::GetKeyDown(engine::KeyCode::D) ? "D" : "") + ",";
  }
  // Two passes fill the first two frames, D follows in the third without a gap, and the fourth
  // shows that nothing plays twice.
  EXPECT_EQ(pressed, "3,3,D,,");
  // Act may still be called after the end and keeps answering true.
  EXPECT_TRUE(player.Act(0.02F));
}

// A text step holds the steps after it for as many frames as the text takes to read its words.
TEST_F(PlayScriptPlayerTest, ATextStepWaitsUntilTheTextIsShownReadingItsWords) {
  // Filled by the scene's builder, which holds it by reference and runs only when the scene is
  // loaded.
  engine::Ref<engine::SceneObject> label;
  engine::SceneManager::AddToBuildList("Table", [&label](engine::Scene& scene) {
    engine::SceneObject& button = scene.CreateObject("Deal");
    label = scene.CreateObject("Text");
    label->transform().SetParent(button.transform());
    label->AddComponent<engine::Text>().text = "DEAL";
    // The label starts hidden and with other words, so both conditions of the step fail at first.
    label->SetActive(false);
  });
  engine::SceneManager::LoadScene("Table");
  runtime.Step();
  ASSERT_TRUE(label);
  PlayScriptPlayer player(ParsePlayScript("text Deal/Text = DRAW\nkey D\n").steps);
  // One frame of play. Either a finished script or D going down counts as having passed the text
  // step, so a step that lets go too early is caught both ways.
  const auto act = [&] {
    const bool done = player.Act(0.02F);
    runtime.Step();
    return done || engine::Input::GetKeyDown(engine::KeyCode::D);
  };
  EXPECT_FALSE(act()) << "hidden";
  label->SetActive(true);
  EXPECT_FALSE(act()) << "shown reading DEAL";
  // The words are put right while the label is hidden, so matching words alone are shown not to be
  // enough.
  label->GetComponent<engine::Text>()->text = "DRAW";
  label->SetActive(false);
  EXPECT_FALSE(act()) << "reading DRAW but hidden";
  label->SetActive(true);
  EXPECT_TRUE(act());
}

}  // namespace
}  // namespace apps_test
