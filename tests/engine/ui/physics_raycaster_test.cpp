/*
 * Drives the event system with scripted mouse and touch input and checks what reaches a 3D box
 * collider that shares the screen with a UI panel. Input is queued through the input feed and
 * takes effect when the runtime steps, so a test feeds first and steps afterwards. The hooks on
 * both objects append to one shared event list, which makes the order across objects testable.
 * Where a name and id are not enough, the tests look at stored event data or query the event
 * system.
 */
#include "engine/ui/physics_raycaster.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/fx/camera.h"
#include "engine/physics/box_collider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A main camera 10 units in front of a 2-unit box at the origin; the box fills the middle of
// the 800 x 600 screen (about 60 pixels each way from the centre), and a panel covers the
// screen's left half.
class PhysicsRaycasterTest : public UiFixture {
 protected:
  // The objects already exist here, because their member initializers run before this body.
  // Recording starts with the constructor, so the list holds events from the first frame a test
  // steps.
  PhysicsRaycasterTest() {
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Camera>();
    camera.AddComponent<PhysicsRaycaster>();
    box.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    RecordPointerEvents(box, events);
    RecordPointerEvents(panel, events);
  }

  // The data of the object's clicks, as they come.
  const PointerEventData& LastClickOf(SceneObject& object) {
    // The callback writes through this reference on later clicks. That works because a std::map
    // keeps its elements in place when others are inserted. The entry is keyed by name, so two
    // objects of the same name would share one.
    PointerEventData& kept = lastClicks[object.name()];
    PointerEventHooks::Of(object).onPointerClick.Add([&kept](PointerEventData& data) { kept = data; });
    return kept;
  }

  void Touch(int fingerId, Vector2 at) { Input::Feed().Touch(fingerId, at); }

  // Declaration order matters: the panel is parented to the base class's canvas, which is built
  // before these members.
  SceneObject& camera = CreateObject("Camera");
  SceneObject& box = CreateObject("Box");
  SceneObject& panel = Panel("Panel", canvas, {0, 0, 400, 600});
  std::map<std::string, PointerEventData> lastClicks;
  // Both points lie 20 pixels from the screen centre at x = 400, well inside the box's 60. The
  // panel ends at 400, so it covers 380 but not 420.
  static constexpr Vector2 kOverBoxAndPanel{380, 300};
  static constexpr Vector2 kOverBoxOnly{420, 300};
};

TEST_F(PhysicsRaycasterTest, AClickReachesTheColliderOnlyWhereNoElementCoversIt) {
  ClickAt(kOverBoxAndPanel);
  EXPECT_THAT(events, ElementsAre("enter Panel -1", "down Panel -1", "up Panel -1", "click Panel -1"));
  EXPECT_TRUE(EventSystem::current()->IsPointerOverUI(-1));
  events.clear();

  // The pointer was left resting on the panel, so this click first has to exit it before entering
  // the box.
  ClickAt(kOverBoxOnly);
  EXPECT_THAT(events, ElementsAre("exit Panel -1", "enter Box -1", "down Box -1", "up Box -1", "click Box -1"));
  EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(-1));
  // The collider counts as a game object under the pointer although it is no UI element.
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PhysicsRaycasterTest, AColliderHitIsNoUiElementAndCarriesWhereTheRayMetIt) {
  const PointerEventData& boxClick = LastClickOf(box);
  const PointerEventData& panelClick = LastClickOf(panel);
  // x = 400 is the panel's far edge, which counts as outside, so the ray through the screen centre
  // meets the box.
  ClickAt({400, 300});
  const RaycastResult& hit = boxClick.pointerCurrentRaycast;
  EXPECT_EQ(hit.gameObject, Ref<SceneObject>(box));
  EXPECT_FALSE(hit.isUIElement());
  EXPECT_FALSE(hit.graphic);
  EXPECT_NEAR(hit.worldPosition.x, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.worldPosition.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.worldPosition.z, -1.0f, 1e-4f);  // the box's near face

  ClickAt(kOverBoxAndPanel);
  EXPECT_TRUE(panelClick.pointerCurrentRaycast.isUIElement());
}

TEST_F(PhysicsRaycasterTest, AClickOnAColliderCarriesItsButton) {
  const PointerEventData& click = LastClickOf(box);
  Input::Feed().SetPointer(kOverBoxOnly);
  Input::Feed().PressMouseButton(1);
  runtime.Step();
  Input::Feed().ReleaseMouseButton(1);
  runtime.Step();
  // Hovering is reported under the left button's id, -1, while the press, release and click of the
  // right button carry -2.
  EXPECT_THAT(events, ElementsAre("enter Box -1", "down Box -2", "up Box -2", "click Box -2"));
  EXPECT_EQ(click.button, PointerEventData::InputButton::Right);
}

TEST_F(PhysicsRaycasterTest, ADragOverAColliderBeginsMovesAndEnds) {
  Input::Feed().SetPointer(kOverBoxOnly);
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  MovePointer({440, 300});
  MovePointer({450, 300});
  // The move and the release fall into one frame. The last 5 pixels must still arrive as a drag
  // before the up, and 455 is still over the box, so the click follows.
  Input::Feed().SetPointer({455, 300});
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("enter Box -1", "down Box -1", "begin Box -1", "drag Box 20", "drag Box 10",
                                  "drag Box 5", "up Box -1", "click Box -1", "end Box -1"))
      << "a drag of the pressed object keeps its click";
}

TEST_F(PhysicsRaycasterTest, UiElementsStayInFrontOfNearerCollidersAndTheNearestColliderLeads) {
  SceneObject& near = CreateObject("Near");
  near.transform().SetPosition({0.0f, 0.0f, -5.0f});
  near.AddComponent<BoxCollider>();
  std::vector<std::string> names;
  // The ray cast is asked for directly, with no frame stepped. Near stands between the camera and
  // the box, so the box behind it must be missing from the result.
  for (const RaycastResult& hit : EventSystem::EnsureCurrent().RaycastAll(kOverBoxAndPanel)) {
    names.push_back(hit.gameObject->name());
  }
  EXPECT_THAT(names, ElementsAre("Panel", "Near")) << "one collider per camera: the nearest";
}

TEST_F(PhysicsRaycasterTest, EachFingerIsAPointerOfItsOwn) {
  Touch(3, kOverBoxAndPanel);
  Touch(5, kOverBoxOnly);
  runtime.Step();
  EventSystem& system = *EventSystem::current();
  EXPECT_TRUE(system.IsPointerOverUI(3));
  EXPECT_FALSE(system.IsPointerOverUI(5));
  EXPECT_EQ(system.GetLastPointerEventData(5)->pointerCurrentRaycast.gameObject, Ref<SceneObject>(box));
  EXPECT_FALSE(system.GetLastPointerEventData(-1)) << "the mouse rests while fingers touch";

  Input::Feed().EndTouch(3);
  Input::Feed().EndTouch(5);
  runtime.Step();
  // Fingers are handled one after the other within a frame: finger 3 finishes its events before
  // finger 5 starts. Unlike a mouse click, a lift also ends the hover, hence the exits.
  EXPECT_THAT(events, ElementsAre("enter Panel 3", "down Panel 3", "enter Box 5", "down Box 5", "up Panel 3",
                                  "click Panel 3", "exit Panel 3", "up Box 5", "click Box 5", "exit Box 5"));
  EXPECT_FALSE(system.GetLastPointerEventData(3)) << "a lifted finger has no pointer";
  EXPECT_FALSE(system.IsPointerOverUI(3));
  events.clear();
  runtime.Step();
  EXPECT_THAT(events, IsEmpty()) << "the mouse that followed the fingers neither clicks nor enters";
}

TEST_F(PhysicsRaycasterTest, ATapWithinOneFrameIsAClick) {
  Touch(0, kOverBoxOnly);
  // Both the touch and its end are fed before the step, so a single frame has to produce the whole
  // sequence from enter to exit.
  Input::Feed().EndTouch(0);
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("enter Box 0", "down Box 0", "up Box 0", "click Box 0", "exit Box 0"));
}

TEST_F(PhysicsRaycasterTest, AFingerLiftedWhileTheEventSystemRestedEndsItsPress) {
  canvas.SetActive(false);  // so no other event system is made meanwhile
  SceneObject& systemObject = EventSystem::EnsureCurrent().sceneObject();
  Touch(1, kOverBoxOnly);
  runtime.Step();
  // The finger goes up while the event system is inactive, so the press can be closed only after
  // it wakes. The box then gets its up and exit, but a release noticed late must not count as a
  // click.
  systemObject.SetActive(false);
  Input::Feed().EndTouch(1);
  runtime.StepFrames(2);
  systemObject.SetActive(true);
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("enter Box 1", "down Box 1", "up Box 1", "exit Box 1")) << "and no click";
  EXPECT_FALSE(EventSystem::current()->GetLastPointerEventData(1));
}

}  // namespace
}  // namespace engine::testing
