/*
 * Checks that InputController samples the engine's input once a frame and offers the result
 * through static accessors. Tests feed buttons, keys and axes, step the runtime so the component
 * can sample them, and then read the statics. Feeding without a step changes nothing that can be
 * read, so each check follows a frame or a disable. The component's settings choose axis names and
 * debug logging.
 */
#include "game/input/input_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using SolvaneGames::InputController;

class InputControllerTest : public test_support::EngineTest {
 protected:
  // Tests that only read the statics may ignore the returned reference, but the component must
  // exist for sampling to take place.
  InputController& CreateController() { return engine::CreateObject("_Input").AddComponent<InputController>(); }
};

TEST_F(InputControllerTest, AHeldButtonIsPressedInItsFirstFrameHeldThroughoutAndReleasedInItsLast) {
  CreateController();
  struct Frame {
    bool down;
    bool held;
    bool up;
  };
  std::vector<Frame> frames;
  const auto record = [&] {
    runtime.Step();
    // All three values are taken after the same step, so a row describes one frame.
    frames.push_back({InputController::buttonDown(2), InputController::button(2), InputController::buttonUp(2)});
  };
  engine::Input::Feed().PressButton("Button2");
  for (int i = 0; i < 3; ++i) record();
  engine::Input::Feed().ReleaseButton("Button2");
  record();
  record();
  // Columns are down, held and up. Three frames pass with the button held, then one with the
  // release, then an idle one. Down is true in the first frame alone, and up in the fourth, where
  // held is already false.
  const bool expected[][3] = {
      {true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  ASSERT_EQ(frames.size(), std::size(expected));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].down, expected[i][0]);
    EXPECT_EQ(frames[i].held, expected[i][1]);
    EXPECT_EQ(frames[i].up, expected[i][2]);
  }
  // Pressing Button2 must not show under another index, and asking for index 10 gives false
  // instead of failing.
  EXPECT_FALSE(InputController::button(1));
  EXPECT_FALSE(InputController::buttonDown(10));
}

TEST_F(InputControllerTest, AxesFollowTheirNamesAndUIKeysAndCommandKeysAreSampled) {
  InputController& controller = CreateController();
  // Changed before the first step, so the first sample already reads the renamed axis.
  controller.rightHorizontalAxisName = "Aim X";
  engine::Input::Feed().SetAxis("Aim X", 0.75f);
  engine::Input::Feed().SetAxis("Horizontal", -1.0f);
  engine::Input::Feed().PressButton("Submit");
  engine::Input::Feed().PressKey(engine::KeyCode::RightCommand);
  runtime.Step();
  EXPECT_EQ(InputController::rightHorizontalAxis(), 0.75f);
  // Compared with the engine's own reading, so the check holds whatever GetAxis makes of the fed
  // -1.
  EXPECT_EQ(InputController::leftHorizontalAxis(), engine::Input::GetAxis("Horizontal"));
  EXPECT_TRUE(InputController::submitButtonDown());
  EXPECT_FALSE(InputController::cancelButtonDown());
  // The right Command key counts as ctrl, and GetKey reports it under its own code as well.
  EXPECT_TRUE(InputController::ctrlButtonDown());
  EXPECT_TRUE(InputController::GetKey(engine::KeyCode::RightCommand));
  // Nothing new is fed. Submit is true only in the frame of its press, while ctrl stays true as
  // long as the key is held.
  runtime.Step();
  EXPECT_FALSE(InputController::submitButtonDown());
  EXPECT_TRUE(InputController::ctrlButtonDown());
}

TEST_F(InputControllerTest, TheDebugModeLogsOneLinePerButtonThatWentDown) {
  InputController& controller = CreateController();
  runtime.Step();
  engine::Input::Feed().PressButton("Button0");
  engine::Input::Feed().PressButton("Button9");
  runtime.Step();
  // Two buttons went down in this frame, but debugMode was still off.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty());
  controller.debugMode = true;
  // In the next frame Button0 is released, Button9 is still held and Button4 is new. The single
  // line shows that neither a release nor a held button is logged, and its text is the value, not
  // the button's name.
  engine::Input::Feed().ReleaseButton("Button0");
  engine::Input::Feed().PressButton("Button4");
  runtime.Step();
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"True"});
}

TEST_F(InputControllerTest, ADisableReturnsEveryValueToItsStart) {
  InputController& controller = CreateController();
  engine::Input::Feed().PressButton("Button1");
  engine::Input::Feed().SetAxis("Vertical", 1.0f);
  engine::Input::Feed().PressKey(engine::KeyCode::LeftControl);
  // Thirty frames give the axis time to move off zero. The three asserts then make sure there is
  // something to reset.
  runtime.StepFrames(30);
  ASSERT_TRUE(InputController::button(1));
  ASSERT_TRUE(InputController::ctrlButtonDown());
  ASSERT_GT(InputController::leftVerticalAxis(), 0.0f);
  // The values are static and would outlast the component's activity, so the disable itself has to
  // clear them; no frame passes before the checks.
  controller.SetEnabled(false);
  EXPECT_FALSE(InputController::button(1));
  EXPECT_FALSE(InputController::ctrlButtonDown());
  EXPECT_EQ(InputController::leftVerticalAxis(), 0.0f);
  // Button1 is still held in the feed, so this shows that a disabled controller does not sample.
  runtime.Step();
  EXPECT_FALSE(InputController::button(1));
}

}  // namespace
}  // namespace game_test
