#include "apps/game/play_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      "wait 0");

  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.steps[0].kind, PlayStep::Kind::Press);
  EXPECT_EQ(script.steps[0].target, "UI Buttons/Deal");
  EXPECT_EQ(script.steps[1].kind, PlayStep::Kind::Wait);
  EXPECT_EQ(script.steps[1].seconds, 2.5F);
  EXPECT_EQ(script.steps[2].kind, PlayStep::Kind::Scene);
  EXPECT_EQ(script.steps[2].target, "MainMenu");
  EXPECT_EQ(script.steps[3].seconds, 0.0F);
  EXPECT_EQ(script.errors, (std::vector<std::string>{
                               "line 6: unknown command \"jump\"",
                               "line 7: wait takes a number of seconds of 0 or more, not \"soon\"",
                               "line 8: wait takes a number of seconds of 0 or more, not \"-1\"",
                               "line 9: \"press\" needs an argument",
                           }));
}

}  // namespace
}  // namespace apps_test
