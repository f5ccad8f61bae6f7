/*
 * Drives input through a whole runtime: changes given to Input::Feed() or played from a script
 * wait for the next frame, when the static Input queries and the behaviours' updates see them.
 * Restarting the runtime must leave none of the earlier input or cursor settings behind.
 */
#include "engine/input/input_module.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Records, per Update, whether "Fire1" went down, is held and went up.
class FireWatcher : public Behaviour {
  ENGINE_COMPONENT(FireWatcher)

 public:
  std::vector<std::string> frames;
  void Update() override {
    frames.push_back(std::string(Input::GetButtonDown("Fire1") ? "down" : "") +
                     (Input::GetButton("Fire1") ? " held" : "") + (Input::GetButtonUp("Fire1") ? " up" : ""));
  }
};

using InputModuleTest = test_support::EngineTest;

TEST_F(InputModuleTest, FedInputShowsFromTheNextFrameForExactlyOneFrame) {
  auto& watcher = CreateObject("Watcher").AddComponent<FireWatcher>();
  Input::Feed().PressButton("Fire1");
  EXPECT_FALSE(Input::GetButton("Fire1"));
  runtime.StepFrames(2);
  Input::Feed().ReleaseButton("Fire1");
  runtime.StepFrames(2);
  // Two frames follow the press and two follow the release, so the entries are the press, a plain
  // hold, the release and an idle frame that leaves an empty string.
  EXPECT_EQ(watcher.frames, (std::vector<std::string>{"down held", " held", " up", ""}));
}

TEST_F(InputModuleTest, PlaysAnInputScriptFromTheNextFrame) {
  runtime.Step();
  // Script frame 0 is the step after this call, not the runtime's first frame. Frame 1 has no
  // line, so the key just stays held until frame 2 lets it go.
  InputModule::Current().PlayScript(ParseInputScript("0 key down Escape\n2 key up Escape\n"));
  EXPECT_FALSE(InputModule::Current().scriptFinished());
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  runtime.Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(InputModule::Current().scriptFinished());
}

TEST_F(InputModuleTest, EachRuntimeStartsWithCleanInputAndCursor) {
  Input::Feed().PressKey(KeyCode::Space);
  runtime.Step();
  Cursor::SetLockState(CursorLockMode::Locked);
  Cursor::SetVisible(false);
  Cursor::SetCursor("drag_hand", {4, 4});
  RestartRuntime();
  // A frame must run after the restart, since leftover fed input would only show once a frame had
  // taken it in.
  runtime.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
  EXPECT_TRUE(Cursor::visible());
  EXPECT_EQ(Cursor::texture(), "");
}

TEST_F(InputModuleTest, GetTouchOutsideTheTouchesThrows) {
  Input::Feed().Touch(3, {1, 2});
  runtime.Step();
  // The argument is an index into the current touches, not a finger number: finger 3 is found at
  // 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

}  // namespace
}  // namespace engine
