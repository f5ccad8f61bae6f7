#include "apps/game/play_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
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
      "key Jump");

  ASSERT_EQ(script.steps.size(), 5u);
  EXPECT_EQ(script.steps[0].kind, PlayStep::Kind::Press);
  EXPECT_EQ(script.steps[0].target, "UI Buttons/Deal");
  EXPECT_EQ(script.steps[1].kind, PlayStep::Kind::Wait);
  EXPECT_EQ(script.steps[1].seconds, 2.5F);
  EXPECT_EQ(script.steps[2].kind, PlayStep::Kind::Scene);
  EXPECT_EQ(script.steps[2].target, "MainMenu");
  EXPECT_EQ(script.steps[3].seconds, 0.0F);
  EXPECT_EQ(script.steps[4].kind, PlayStep::Kind::Key);
  EXPECT_EQ(script.steps[4].key, engine::KeyCode::LeftArrow);
  EXPECT_EQ(script.errors, (std::vector<std::string>{
                               "line 6: unknown command \"jump\"",
                               "line 7: wait takes a number of seconds of 0 or more, not \"soon\"",
                               "line 8: wait takes a number of seconds of 0 or more, not \"-1\"",
                               "line 9: \"press\" needs an argument",
                               "line 12: no key named \"Jump\"",
                           }));
}

class PlayScriptPlayerTest : public test_support::EngineTest {};

// A tapped key is down for one frame, as an on-screen button mapped to it would be.
TEST_F(PlayScriptPlayerTest, AKeyIsDownInTheNextFrameAndUpInTheOneAfter) {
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
  player.Act(0.02F);
  runtime.Step();
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
}

}  // namespace
}  // namespace apps_test
