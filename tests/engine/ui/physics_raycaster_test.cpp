#include "engine/ui/physics_raycaster.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/fx/camera.h"
#include "engine/physics/box_collider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the pointer events it receives as "<event> <object> <pointer id>", drags with their
// movement, and keeps the last click's data.
class PointerLog : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENGINE_COMPONENT(PointerLog)

 public:
  explicit PointerLog(std::vector<std::string>* events = nullptr) : events_(events) {}

  PointerEventData lastClick;

  void OnPointerEnter(PointerEventData& data) override { Record("enter", data); }
  void OnPointerExit(PointerEventData& data) override { Record("exit", data); }
  void OnPointerDown(PointerEventData& data) override { Record("down", data); }
  void OnPointerUp(PointerEventData& data) override { Record("up", data); }
  void OnPointerClick(PointerEventData& data) override {
    lastClick = data;
    Record("click", data);
  }
  void OnBeginDrag(PointerEventData& data) override { Record("begin", data); }
  void OnDrag(PointerEventData& data) override {
    events_->push_back("drag " + name() + " " + std::to_string(static_cast<int>(data.delta.x)));
  }
  void OnEndDrag(PointerEventData& data) override { Record("end", data); }

 private:
  void Record(const char* event, const PointerEventData& data) {
    events_->push_back(std::string(event) + " " + name() + " " + std::to_string(data.pointerId));
  }
  std::vector<std::string>* events_;
};

// A main camera 10 units in front of a 2-unit box at the origin; the box fills the middle of
// the 800 x 600 screen (about 60 pixels each way from the centre), and a panel covers the
// screen's left half.
class PhysicsRaycasterTest : public UiFixture {
 protected:
  PhysicsRaycasterTest() {
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Camera>();
    camera.AddComponent<PhysicsRaycaster>();
    box.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    boxLog = &box.AddComponent<PointerLog>(&events);
    panelLog = &panel.AddComponent<PointerLog>(&events);
  }

  void Touch(int fingerId, Vector2 at) { Input::Feed().Touch(fingerId, at); }

  SceneObject& camera = CreateObject("Camera");
  SceneObject& box = CreateObject("Box");
  SceneObject& panel = Panel("Panel", canvas, {0, 0, 400, 600});
  PointerLog* boxLog = nullptr;
  PointerLog* panelLog = nullptr;
  static constexpr Vector2 kOverBoxAndPanel{380, 300};
  static constexpr Vector2 kOverBoxOnly{420, 300};
};

TEST_F(PhysicsRaycasterTest, AClickReachesTheColliderOnlyWhereNoElementCoversIt) {
  ClickAt(kOverBoxAndPanel);
  EXPECT_THAT(events, ElementsAre("enter Panel -1", "down Panel -1", "up Panel -1", "click Panel -1"));
  EXPECT_TRUE(EventSystem::current()->IsPointerOverUI(-1));
  events.clear();

  ClickAt(kOverBoxOnly);
  EXPECT_THAT(events, ElementsAre("exit Panel -1", "enter Box -1", "down Box -1", "up Box -1", "click Box -1"));
  EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(-1));
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PhysicsRaycasterTest, AColliderHitIsNoUiElementAndCarriesWhereTheRayMetIt) {
  ClickAt({400, 300});
  const RaycastResult& hit = boxLog->lastClick.pointerCurrentRaycast;
  EXPECT_EQ(hit.gameObject, Ref<SceneObject>(box));
  EXPECT_FALSE(hit.isUIElement());
  EXPECT_FALSE(hit.graphic);
  EXPECT_NEAR(hit.worldPosition.x, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.worldPosition.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.worldPosition.z, -1.0f, 1e-4f);  // the box's near face

  ClickAt(kOverBoxAndPanel);
  EXPECT_TRUE(panelLog->lastClick.pointerCurrentRaycast.isUIElement());
}

TEST_F(PhysicsRaycasterTest, AClickOnAColliderCarriesItsButton) {
  Input::Feed().SetPointer(kOverBoxOnly);
  Input::Feed().PressMouseButton(1);
  runtime.Step();
  Input::Feed().ReleaseMouseButton(1);
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("enter Box -1", "down Box -2", "up Box -2", "click Box -2"));
  EXPECT_EQ(boxLog->lastClick.button, PointerEventData::InputButton::Right);
}

TEST_F(PhysicsRaycasterTest, ADragOverAColliderBeginsMovesAndEnds) {
  Input::Feed().SetPointer(kOverBoxOnly);
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  MovePointer({440, 300});
  MovePointer({450, 300});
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
  Input::Feed().EndTouch(0);
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("enter Box 0", "down Box 0", "up Box 0", "click Box 0", "exit Box 0"));
}

TEST_F(PhysicsRaycasterTest, AFingerLiftedWhileTheEventSystemRestedEndsItsPress) {
  canvas.SetActive(false);  // so no other event system is made meanwhile
  SceneObject& systemObject = EventSystem::EnsureCurrent().sceneObject();
  Touch(1, kOverBoxOnly);
  runtime.Step();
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
