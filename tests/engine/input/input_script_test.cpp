/*
 * Covers the text form of recorded input in two stages. ParseInputScript turns text into lines and
 * collects errors instead of stopping at the first; InputScriptPlayer then writes the due lines
 * into an InputFeed, frame by frame, and InputState takes a snapshot of it. The play tests run
 * that chain by hand, without the runtime's own input module.
 */
#include "engine/input/input_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input_script_player.h"
#include "engine/input/input_state.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Keeps the order of the script's errors, which lets the tests compare the whole list at once.
std::vector<std::string> Errors(const InputScript& script) {
  std::vector<std::string> described;
  for (const auto& error : script.errors) described.push_back(error.Describe());
  return described;
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirLineNumbers) {
  // Some values look like numbers but are refused: "nans" is a not-a-number followed by the
  // seconds suffix, "inf" is not finite, and 1e999 is too large for a floating-point value.
  const struct {
    std::string_view line;
    std::string_view error;
  } cases[] = {
      {"x5 press Fire1", "\"x5\" is not a frame number or a time in seconds (such as 2.5s)"},
      {"-3 press Fire1", "\"-3\" is not a frame number or a time in seconds (such as 2.5s)"},
      {"nans press Fire1", "\"nans\" is not a frame number or a time in seconds (such as 2.5s)"},
      {"12", "a command must follow the time"},
      {"12 jump", "unknown command \"jump\""},
      {"12 press", "\"press\" needs a button name"},
      {"12 axis Horizontal", "\"axis\" needs a name and a value"},
      {"12 axis Horizontal fast", "\"fast\" is not a number"},
      {"12 axis Horizontal inf", "\"inf\" is not a number"},
      {"12 key down Spce", "unknown key \"Spce\""},
      {"12 key sideways Space", "\"key\" needs \"down\" or \"up\" and a key name"},
      {"12 mouse down 9", "\"mouse\" needs \"down\" or \"up\" and a button from 0 to 6"},
      {"12 pointer 100", "\"pointer\" needs x and y"},
      {"12 click 1e999 4", "\"1e999 4\" is not a point"},
      {"12 touch one 1 2", "\"touch\" needs a finger number and x and y, or a finger number and \"end\""},
  };
  for (const auto& c : cases) {
    // The bad line sits third, after a good line and a comment, to pin the numbering.
    const std::string text = "0 press Fire1\n# a comment\n" + std::string(c.line) + "\n";
    const InputScript script = ParseInputScript(text);
    EXPECT_THAT(Errors(script), ElementsAre("line 3: " + std::string(c.error))) << c.line;
    // Only the good first line is kept; neither the comment nor the bad line adds an entry.
    EXPECT_EQ(script.lines.size(), 1u) << c.line;
  }
}

TEST(InputScriptTest, EveryBadLineIsReportedNotOnlyTheFirst) {
  const InputScript script = ParseInputScript("1 jump\r\n2 press Fire1\r\n\r\n4 hop\r\n");
  EXPECT_FALSE(script.ok());
  EXPECT_THAT(Errors(script), ElementsAre("line 1: unknown command \"jump\"", "line 4: unknown command \"hop\""));
}

TEST(InputScriptTest, ArbitraryBytesNeverCrashTheParser) {
  constexpr char kGarbage[] = "\0\xff\n\x80 s\n9999999999999999999999 press\n0s\n.s x\n#\n";
  // The explicit length keeps the zero byte at the start, where a plain C string would end, and
  // leaves out the closing terminator.
  const InputScript script = ParseInputScript(std::string_view(kGarbage, sizeof kGarbage - 1));
  EXPECT_FALSE(script.ok());
}

TEST(InputScriptTest, MissingFileIsAnError) {
  const InputScript script = LoadInputScript("/nonexistent/session.input");
  EXPECT_THAT(Errors(script), ElementsAre("cannot read input script \"/nonexistent/session.input\""));
}

class InputScriptPlayTest : public test_support::EngineTest {
 protected:
  void Play(std::string_view text) {
    InputScript script = ParseInputScript(text);
    // The message is built only when the check fails, so there is an error to index.
    ASSERT_TRUE(script.ok()) << Errors(script)[0];
    player.emplace(std::move(script));
  }

  // One frame in the order the player needs: write the due commands, apply them to the state, then
  // empty the feed so that the next snapshot does not apply them twice.
  void Step() {
    player->Feed(feed, kFrame);
    state.Snapshot(feed.pending(), kFrame);
    feed.Clear();
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  std::optional<InputScriptPlayer> player;
  InputFeed feed;
  InputState state;
};

TEST_F(InputScriptPlayTest, CommandsApplyAtTheirFrameOrTime) {
  Play(
      "# frame 0 is the first frame\n"
      "0    axis Mouse X -2.5   # names may hold spaces\n"
      "2    press Fire1\n"
      "3    release Fire1\n"
      "0.5s key down LeftControl\n"
      "0.5s pointer 100 200\n");

  // The first Step plays frame 0, so the press on frame 2 shows after the third.
  Step();
  EXPECT_FLOAT_EQ(state.GetAxisRaw("Mouse X"), -2.5f);
  Step();
  EXPECT_FALSE(state.GetButton("Fire1"));
  Step();
  EXPECT_TRUE(state.GetButtonDown("Fire1"));
  Step();
  EXPECT_TRUE(state.GetButtonUp("Fire1"));

  // 0.5 s after frame 0 is frame 30 at 60 frames per second.
  while (!state.GetKey(KeyCode::LeftControl)) {
    // Ends the loop with a failure if the script runs out without pressing the key; otherwise it
    // would spin forever.
    ASSERT_FALSE(player->finished());
    Step();
  }
  EXPECT_EQ(state.pointerPosition(), Vector2(100, 200));
  EXPECT_TRUE(player->finished());
}

TEST_F(InputScriptPlayTest, SecondsCountFromFrameZero) {
  Play("0.5s key down Space\n");
  // These 30 steps play frames 0 to 29, the last at 29 / 60 = 0.483 s; frame 30 is the first to
  // reach 0.5 s.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_FALSE(state.GetKey(KeyCode::Space)) << "frame " << frame;
  }
  Step();
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Space));
}

TEST_F(InputScriptPlayTest, ALineWaitsForTheLinesAboveIt) {
  // Cancel is due on frame 1 but stands below a line due on frame 5, so both arrive together on
  // frame 5.
  Play("5 press Submit\n1 press Cancel\n");
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    ASSERT_FALSE(state.GetButton("Cancel")) << "frame " << frame;
  }
  Step();
  EXPECT_TRUE(state.GetButtonDown("Submit"));
  EXPECT_TRUE(state.GetButtonDown("Cancel"));
}

TEST_F(InputScriptPlayTest, ClickTouchAndMouseCommands) {
  // The script has no release for the click: it comes by itself on frame 1. In "touch 4 5 6" the
  // first number is the finger and the other two are the point.
  Play(
      "0 click 10 20\n"
      "2 mouse down 1\n"
      "3 touch 4 5 6\n"
      "4 touch 4 end\n");
  Step();
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition(), Vector2(10, 20));
  Step();
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  Step();
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  Step();
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.touches()[0].fingerId, 4);
  EXPECT_EQ(state.touches()[0].position, Vector2(5, 6));
  Step();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace engine
