/*
 * Checks the mouse hooks that colliders receive as the pointer crosses them. Each test places
 * boxes before a camera, feeds pointer positions and buttons, and steps the runtime, which finds
 * the box under the pointer and calls its components. HoverLog writes the calls into one shared
 * list, so the order across hooks and objects can be compared.
 */
#include "engine/input/pointer_over.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/fx/camera.h"
#include "engine/fx/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "tests/support/engine_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the pointer-over hooks it hears as "<hook> <object>".
class HoverLog : public Behaviour {
  ENGINE_COMPONENT(HoverLog)

 public:
  // The list belongs to the fixture and is only borrowed here; it has to be given before a hook
  // arrives, since Record writes straight through the pointer.
  explicit HoverLog(std::vector<std::string>* events = nullptr) : events_(events) {}

  void OnMouseEnter() override { Record("enter"); }
  void OnMouseOver() override { Record("over"); }
  void OnMouseExit() override { Record("exit"); }
  void OnMouseDown() override { Record("down"); }
  void OnMouseUp() override { Record("up"); }

 private:
  void Record(const char* hook) { events_->push_back(std::string(hook) + " " + name()); }
  std::vector<std::string>* events_;
};

// A main camera 10 units in front of the origin on an 800 x 600 screen: a 2-unit box there
// fills about 60 pixels each way from the screen's centre.
class PointerOverTest : public test_support::EngineTest {
 protected:
  // The camera is a member with its own initialiser, so it already exists when this body sets it
  // up.
  PointerOverTest() {
    Screen::SetResolution(800, 600);
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Camera>();
  }

  SceneObject& Box(std::string name, Vector3 at) {
    SceneObject& box = CreateObject(std::move(name));
    box.transform().SetPosition(at);
    box.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    box.AddComponent<HoverLog>(&events);
    return box;
  }

  // A fed position takes effect in the next frame, so the step belongs to the move.
  void MovePointer(Vector2 to) {
    Input::Feed().SetPointer(to);
    runtime.Step();
  }

  // The over hook repeats on each hovered frame; dropping it from a copy leaves just the changes
  // and frees a test from counting frames.
  std::vector<std::string> WithoutOver() const {
    std::vector<std::string> kept = events;
    std::erase_if(kept, [](const std::string& event) { return event.starts_with("over"); });
    return kept;
  }

  // The first point is the screen's centre; the second is 300 pixels to its left, far beyond the
  // 60 or so that a box covers.
  static constexpr Vector2 kOnBox{400, 300};
  static constexpr Vector2 kOffBox{100, 300};
  SceneObject& camera = CreateObject("Camera");
  std::vector<std::string> events;
};

TEST_F(PointerOverTest, CrossingAColliderEntersIsOverEveryFrameAndExits) {
  SceneObject& box = Box("Box", {0, 0, 0});
  box.GetComponent<HoverLog>()->SetEnabled(false);  // disabled components hear them too
  MovePointer(kOffBox);
  EXPECT_THAT(events, IsEmpty());
  MovePointer(kOnBox);
  runtime.StepFrames(2);
  MovePointer({410, 300});  // still on it
  MovePointer(kOffBox);
  // Four frames are spent on the box: the arrival, two steps and the small move. The arrival frame
  // gives both enter and over, the leaving frame only exit.
  EXPECT_THAT(events, ElementsAre("enter Box", "over Box", "over Box", "over Box", "over Box", "exit Box"));
  EXPECT_FALSE(InputModule::Current().pointerOver().over());
}

TEST_F(PointerOverTest, ButtonDownAndUpReachTheColliderOnlyWhileOver) {
  Box("Box", {0, 0, 0});
  MovePointer(kOnBox);
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  // Position and release fall in one frame, and the position counts first: the box hears exit but
  // no up. The reverse move further down gives enter and then up, although that press began off
  // the box.
  Input::Feed().SetPointer(kOffBox);
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  Input::Feed().SetPointer(kOnBox);
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  Input::Feed().Click(kOnBox);
  runtime.StepFrames(2);
  EXPECT_THAT(WithoutOver(),
              ElementsAre("enter Box", "down Box", "exit Box", "enter Box", "up Box", "down Box", "up Box"));
}

TEST_F(PointerOverTest, OnlyTheFirstColliderOnTheDefaultLayersIsOver) {
  const struct {
    // The front box stands at z = -4, nearer to the camera at -10 than the back one at 0, so it
    // hides the back box unless its layer is skipped.
    int frontLayer;
    const char* over;
  } cases[] = {{kDefaultLayer, "Front"}, {kIgnoreRaycastLayer, "Back"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over);
    events.clear();
    SceneObject& front = Box("Front", {0, 0, -4});
    front.SetLayer(c.frontLayer);
    SceneObject& back = Box("Back", {0, 0, 0});
    MovePointer(kOnBox);
    EXPECT_THAT(WithoutOver(), ElementsAre(std::string("enter ") + c.over));
    // Leaving first means that nothing is hovered when the boxes go; the exit this logs is cleared
    // at the start of the next case.
    MovePointer(kOffBox);
    Destroy(front);
    Destroy(back);
    runtime.Step();
  }
}

TEST_F(PointerOverTest, AnObjectDeactivatedUnderThePointerHearsItsExit) {
  SceneObject& box = Box("Box", {0, 0, 0});
  MovePointer(kOnBox);
  // The pointer does not move here: losing the object is enough to end the hover, and the exit
  // still reaches its now inactive component.
  box.SetActive(false);
  runtime.Step();
  EXPECT_THAT(WithoutOver(), ElementsAre("enter Box", "exit Box"));
}

}  // namespace
}  // namespace engine::testing
