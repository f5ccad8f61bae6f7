/*
 * Feeds changes into an InputFeed and checks how InputState turns them into per-frame answers.
 * Nothing fed is visible until Snapshot, which works out the held values, the one-frame down and
 * up flags, smoothed axes and touch phases. The feed is cleared after each snapshot, so what
 * persists between frames, including changes that had to wait, survives that clearing. The last
 * test checks the key names by themselves.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class InputStateTest : public test_support::EngineTest {
 protected:
  // The length of the frame matters only to tests of smoothed axes; the others take the default.
  void Step(float seconds = kFrame) {
    state.Snapshot(feed.pending(), seconds);
    feed.Clear();
  }

  InputFeed feed;
  InputState state;
};

TEST_F(InputStateTest, ButtonFlagsLastExactlyOneFrame) {
  feed.PressButton("Fire1");
  EXPECT_FALSE(state.GetButton("Fire1")) << "fed changes wait for the snapshot";

  Step();
  EXPECT_TRUE(state.GetButtonDown("Fire1"));
  EXPECT_TRUE(state.GetButton("Fire1"));

  Step();
  EXPECT_FALSE(state.GetButtonDown("Fire1"));
  EXPECT_TRUE(state.GetButton("Fire1"));

  feed.ReleaseButton("Fire1");
  Step();
  EXPECT_TRUE(state.GetButtonUp("Fire1"));
  EXPECT_FALSE(state.GetButton("Fire1"));

  Step();
  EXPECT_FALSE(state.GetButtonUp("Fire1"));
  EXPECT_FALSE(state.GetButtonDown("Fire1"));
}

TEST_F(InputStateTest, PressAndReleaseWithinOneFrameAreBothSeen) {
  // The down and up flags record what happened during the frame, while GetKey gives the state at
  // its end, so a quick tap is not lost.
  feed.PressKey(KeyCode::Space);
  feed.ReleaseKey(KeyCode::Space);
  Step();
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(state.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(state.GetKey(KeyCode::Space));
  EXPECT_TRUE(state.anyKeyDown());
}

TEST_F(InputStateTest, RepeatedPressOfAHeldButtonIsNotANewPress) {
  feed.PressButton("Submit");
  Step();
  // A down flag needs a change from up to down; feeding a press again while the button is held
  // must not fire it twice.
  feed.PressButton("Submit");
  Step();
  EXPECT_FALSE(state.GetButtonDown("Submit"));
  EXPECT_TRUE(state.GetButton("Submit"));
}

TEST_F(InputStateTest, ClickHoldsThePrimaryMouseButtonForOneFrame) {
  // One call spans two snapshots: the press and the position come in the first, the release in the
  // second.
  feed.Click({100, 200});
  Step();
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition(), Vector2(100, 200));
  EXPECT_EQ(state.pointerPosition(), Vector2(100, 200));
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Mouse0)) << "mouse buttons are key codes too";

  Step();
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_FALSE(state.GetMouseButton(0));
}

TEST_F(InputStateTest, AClickWhileTheLastIsDownWaitsAFrameAndWhatFollowsWaitsWithIt) {
  // The second click cannot press a button that is still down, so it is held back, and so is the
  // later Fire1 press to keep the fed order.
  feed.Click({10, 10});
  feed.Click({20, 20});
  feed.PressButton("Fire1");
  Step();
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition(), Vector2(10, 10));
  EXPECT_FALSE(state.GetButton("Fire1"));

  Step();
  // The first release and the second press share this frame. The release keeps its own position,
  // (10, 10), although the pointer has already moved to (20, 20).
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_EQ(state.mouseButtonUpPosition(0), Vector2(10, 10));
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition(), Vector2(20, 20));
  EXPECT_TRUE(state.GetButtonDown("Fire1"));

  Step();
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_FALSE(state.GetMouseButton(0));
}

TEST_F(InputStateTest, SmoothedAxisFollowsRawValueAtItsRate) {
  feed.SetAxis("Horizontal", 1.0f);
  feed.SetAxis("Mouse X", 0.5f);
  // The smoothed value moves 3 units a second: 0.1 s gives 0.3. A full second would allow 3 units,
  // but the value stops at the raw 1.
  Step(0.1f);
  EXPECT_FLOAT_EQ(state.GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(state.GetAxis("Horizontal"), 0.3f);
  EXPECT_FLOAT_EQ(state.GetAxis("Mouse X"), 0.5f) << "mouse axes are not smoothed";

  Step(1.0f);
  EXPECT_FLOAT_EQ(state.GetAxis("Horizontal"), 1.0f) << "never overshoots";

  // Moving from 1 at the same rate would only reach 0.7; restarting from 0 gives -0.3 and makes a
  // change of direction felt at once.
  feed.SetAxis("Horizontal", -1.0f);
  Step(0.1f);
  EXPECT_FLOAT_EQ(state.GetAxis("Horizontal"), -0.3f) << "reversing snaps through 0";

  EXPECT_EQ(state.GetAxis("Never fed"), 0.0f);
}

TEST_F(InputStateTest, NonFiniteAxisValueReadsAsZero) {
  // A NaN carried into the smoothing would spread through later sums, so the raw value is already
  // replaced by 0.
  feed.SetAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
  feed.SetAxis("CameraZoom", std::numeric_limits<float>::infinity());
  Step();
  EXPECT_EQ(state.GetAxisRaw("Vertical"), 0.0f);
  EXPECT_EQ(state.GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(state.GetAxisRaw("CameraZoom"), 0.0f);
}

TEST_F(InputStateTest, TouchPhasesAcrossFrames) {
  feed.Touch(7, {10, 10});
  Step();
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(state.touches()[0].fingerId, 7);

  // Nothing is fed here: a touch lasts until it is ended and needs no repeating.
  Step();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);

  feed.Touch(7, {15, 30});
  Step();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
  // Pins the number behind Moved as well as its name, for code that handles phases as integers.
  EXPECT_EQ(static_cast<int>(state.touches()[0].phase), 1);
  EXPECT_EQ(state.touches()[0].deltaPosition, Vector2(5, 20));

  feed.EndTouch(7);
  // An ended touch stays in the list for this one frame so that its end can be seen; the next
  // snapshot removes it.
  Step();
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);

  Step();
  EXPECT_EQ(state.touchCount(), 0);
}

TEST_F(InputStateTest, TouchDrivesThePointerAndPrimaryMouseButton) {
  // The touch is fed after the pointer position and wins, moving the pointer to (40, 50).
  feed.SetPointer({1, 1});
  feed.Touch(0, {40, 50});
  Step();
  EXPECT_EQ(state.pointerPosition(), Vector2(40, 50));
  EXPECT_TRUE(state.GetMouseButtonDown(0));

  feed.EndTouch(0);
  Step();
  EXPECT_TRUE(state.GetMouseButtonUp(0));

  // With the link switched off, the touch still moves the pointer, while the mouse keeps its own
  // position and its button stays up.
  state.SetTouchesActAsMouse(false);
  feed.SetPointer({1, 1});
  feed.Touch(1, {60, 70});
  Step();
  EXPECT_EQ(state.pointerPosition(), Vector2(60, 70)) << "the last touch is the pointer";
  EXPECT_EQ(state.mousePosition(), Vector2(1, 1));
  EXPECT_FALSE(state.GetMouseButton(0));
}

TEST(KeyCodeTest, NamesMapToTheConventionalNumbers) {
  const struct {
    std::string_view name;
    int code;
  } cases[] = {{"Space", 32},         {"E", 101},      {"Escape", 27}, {"LeftShift", 304}, {"LeftControl", 306},
               {"RightCommand", 309}, {"Mouse0", 323}, {"Alpha1", 49}};
  // Names are checked in both directions, so a key must turn back into the same name it was found
  // by.
  for (const auto& c : cases) {
    auto key = KeyCodeFromName(c.name);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(static_cast<int>(*key), c.code) << c.name;
    EXPECT_EQ(KeyCodeName(*key), c.name);
  }
  EXPECT_FALSE(KeyCodeFromName("space")) << "matching is exact";
  EXPECT_FALSE(KeyCodeFromName(""));
}

}  // namespace
}  // namespace engine
