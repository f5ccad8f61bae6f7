/*
 * Checks how pointer, navigation and button input turns into notifications on scene objects. Tests
 * place elements on the fixture's canvas, feed input or call the event system directly, and step
 * the runtime so that the input is delivered. Recorder components write lines such as "down Left"
 * to the fixture's shared events list, whose exact order is then compared; tests with several
 * stages clear it in between. The small handler classes cover what the recorder does not: drags,
 * submits and cancels, selecting from inside a notification, and a handler that throws.
 */
#include "engine/ui/event_system.h"

#include <gmock/gmock.h>

#include "engine/core/find.h"
#include "engine/input/input_module.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventSystemTest : public UiFixture {
 protected:
  // Keeps the order of the hits, which is what the raycast test compares.
  std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.gameObject->name());
    return names;
  }
};

TEST_F(EventSystemTest, RaycastAllListsHitsFrontToBack) {
  SceneObject& back = Panel("Back", canvas, {0, 0, 400, 400});
  Panel("Child", back, {10, 10, 100, 100});
  Panel("Front", canvas, {50, 50, 100, 100});
  Panel("Elsewhere", canvas, {600, 0, 100, 100});
  // The canvas order counts before the place in the hierarchy: 5 puts this canvas in front of the
  // fixture's, and -1 puts the next one behind it.
  SceneObject& overlay = MakeCanvas("Overlay", 5);
  Panel("Earlier in hierarchy but higher canvas", overlay, {0, 0, 800, 600});
  SceneObject& under = MakeCanvas("Under", -1);
  Panel("Lower canvas", under, {0, 0, 800, 600});
  SceneObject& hidden = Panel("Not a target", canvas, {0, 0, 800, 600});
  // This panel covers the point and is the last one on its canvas, so it would be listed ahead of
  // "Front" if it still took raycasts.
  hidden.GetComponent<Image>()->raycastTarget = false;

  // Within one canvas a later sibling comes before an earlier one and a child before its parent.
  // "Elsewhere" starts at x = 600 and does not contain the point.
  EXPECT_THAT(Names(EventSystem::EnsureCurrent().RaycastAll({60, 60})),
              ElementsAre("Earlier in hierarchy but higher canvas", "Front", "Child", "Back", "Lower canvas"));
}

TEST_F(EventSystemTest, ClickReachesOnlyTheTopMostRaycastTarget) {
  int bottomClicks = 0;
  int topClicks = 0;
  SceneObject& bottom = Panel("Bottom", canvas, {100, 100, 200, 200});
  bottom.AddComponent<Button>().onClick.AddListener([&] { ++bottomClicks; });
  SceneObject& top = Panel("Top", canvas, {150, 150, 200, 200});
  top.AddComponent<Button>().onClick.AddListener([&] { ++topClicks; });

  // The bottom button spans 100 to 300 on both axes and the top one 150 to 350, so 200 lies in
  // both while 120 lies in the first alone.
  ClickAt({200, 200});  // both are under the pointer
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(bottomClicks, 0);

  ClickAt({120, 120});  // only the bottom one
  EXPECT_EQ(bottomClicks, 1);
  EXPECT_EQ(topClicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupDecidesWhetherAnOverlayBlocksClicks) {
  const struct {
    float alpha;
    bool blocksRaycasts;
    bool clickReachesBelow;
  } cases[] = {
      {0.0f, false, true},
      {0.0f, true, false},  // invisible but still catching clicks
      {1.0f, false, true},
  };
  for (const auto& c : cases) {
    int clicks = 0;
    SceneObject& below = Panel("Below", canvas, {0, 0, 300, 300});
    below.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // The overlay is a later sibling and covers the canvas, so it lies in front of the button, and
    // its group settles whether the click gets through.
    SceneObject& overlay = Panel("Overlay", canvas, {0, 0, 800, 600});
    auto& group = overlay.AddComponent<CanvasGroup>();
    group.alpha = c.alpha;
    group.blocksRaycasts = c.blocksRaycasts;

    ClickAt({100, 100});
    EXPECT_EQ(clicks, c.clickReachesBelow ? 1 : 0) << "alpha " << c.alpha << ", blocks raycasts " << c.blocksRaycasts;
    // Both panels leave the scene so that the next case starts without elements from this one
    // under the pointer.
    below.SetActive(false);
    overlay.SetActive(false);
  }
}

TEST_F(EventSystemTest, ClickBubblesToTheFirstHandlerUpTheParents) {
  SceneObject& outer = Panel("Outer", canvas, {0, 0, 400, 400});
  outer.AddComponent<EventRecorder>(&events);
  SceneObject& inner = Element("Inner", outer, {0, 0, 300, 300});
  inner.AddComponent<EventRecorder>(&events);
  Panel("Label", inner, {0, 0, 200, 200});  // hit, but handles nothing itself

  // The hit is on "Label", and the search for a handler climbs from there. Enter is sent from the
  // inside outwards, while down, up and click stop at "Inner".
  ClickAt({50, 50});
  EXPECT_THAT(events, ElementsAre("enter Inner", "enter Outer", "down Inner", "up Inner", "click Inner"))
      << "enter reaches every object the pointer is over, the rest only the first handler";
}

TEST_F(EventSystemTest, ReleaseOverAnotherElementIsNoClick) {
  SceneObject& first = Panel("First", canvas, {0, 0, 100, 100});
  first.AddComponent<EventRecorder>(&events);
  Panel("Second", canvas, {200, 0, 100, 100}).AddComponent<EventRecorder>(&events);

  Input::Feed().SetPointer({50, 50});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  // The move and the release arrive in the same frame, so the release has to be judged at the new
  // position.
  Input::Feed().SetPointer({250, 50});
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  // The object that took the press gets the release wherever the pointer is by then. Exit and
  // enter come before it because the movement is handled first.
  EXPECT_THAT(events, ElementsAre("enter First", "down First", "exit First", "enter Second", "up First"));
}

TEST_F(EventSystemTest, EveryClickOfAnInputScriptReachesItsElement) {
  const struct {
    const char* label;
    // Each line starts with its frame, counted from when the script is played. A click presses in
    // its own frame and releases in the next, so in the first case the release of "Left" and the
    // press of "Right" share frame 1.
    const char* script;
    // The expected events without enter and exit, which are filtered out before the comparison.
    std::vector<std::string> presses;
  } cases[] = {
      {"clicks on consecutive frames",
       "0 click 50 50\n1 click 350 50\n",
       {"down Left", "up Left", "click Left", "down Right", "up Right", "click Right"}},
      {"the same element on consecutive frames",
       "0 click 50 50\n1 click 50 50\n",
       {"down Left", "up Left", "click Left", "down Left", "up Left", "click Left"}},
      {"a release and the next press in one frame",
       "0 pointer 50 50\n0 mouse down 0\n1 mouse up 0\n1 mouse down 0\n2 mouse up 0\n",
       {"down Left", "up Left", "click Left", "down Left", "up Left", "click Left"}},
      {"a press and its release in one frame",
       "0 pointer 350 50\n0 mouse down 0\n0 mouse up 0\n",
       {"down Right", "up Right", "click Right"}},
      {"two clicks in one frame",
       "0 click 50 50\n0 click 350 50\n",
       {"down Left", "up Left", "click Left", "down Right", "up Right", "click Right"}},
  };
  Panel("Left", canvas, {0, 0, 100, 100}).AddComponent<EventRecorder>(&events);
  Panel("Right", canvas, {300, 0, 100, 100}).AddComponent<EventRecorder>(&events);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    events.clear();
    InputModule::Current().PlayScript(ParseInputScript(c.script));
    // The scripts name frame 2 at the latest, so five frames let the last release arrive before
    // the next case clears the list.
    runtime.StepFrames(5);
    // Enter and exit depend on where the previous case left the pointer. The second case, for
    // example, starts with it over "Right".
    std::erase_if(events,
                  [](const std::string& event) { return event.starts_with("enter") || event.starts_with("exit"); });
    EXPECT_EQ(events, c.presses);
  }
}

// Records the drag events it receives with the pointer's movement.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_COMPONENT(DragRecorder)

 public:
  // A list of its own, separate from the fixture's, so that drags can be checked apart from
  // clicks.
  std::vector<std::string> events;
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& eventData) override {
    // Movement is cut to whole pixels, and the vertical part is not recorded.
    events.push_back("drag " + std::to_string(static_cast<int>(eventData.delta.x)));
  }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
  auto& drag = Panel("Card", canvas, {0, 0, 200, 200}).AddComponent<DragRecorder>();
  Input::Feed().SetPointer({10, 10});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  MovePointer({15, 10});  // within the 10 pixel threshold
  EXPECT_TRUE(drag.events.empty());
  // The pointer is now 30 pixels from the press, past the threshold. Begin and the first drag come
  // in the same frame, and the delta is the step since the last frame, 40 - 15 = 25, not the whole
  // distance.
  MovePointer({40, 10});
  MovePointer({40, 10});  // not moving: no drag event
  // The last movement shares its frame with the release and is still delivered, as "drag 10",
  // before the end.
  Input::Feed().SetPointer({50, 10});
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  EXPECT_THAT(drag.events, ElementsAre("begin", "drag 25", "drag 10", "end"));
}

TEST_F(EventSystemTest, WithNoThresholdADragStillWaitsForMovement) {
  // The list handles drags and the item on it handles clicks, so a press on the item can turn into
  // either.
  SceneObject& list = Panel("List", canvas, {0, 0, 200, 200});
  auto& drag = list.AddComponent<DragRecorder>();
  Panel("Item", list, {0, 0, 100, 100}).AddComponent<EventRecorder>(&events);
  EventSystem::EnsureCurrent().pixelDragThreshold = 0;

  // Press and release happen at the same point. A distance of 0 does not start a drag even though
  // the threshold is 0 too.
  ClickAt({50, 50});
  EXPECT_THAT(events, ElementsAre("enter Item", "down Item", "up Item", "click Item"));
  EXPECT_TRUE(drag.events.empty());

  // The pointer is still at (50, 50) from the click, so the move below is a single pixel.
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  MovePointer({51, 50});
  EXPECT_THAT(drag.events, ElementsAre("begin", "drag 1"));
}

TEST_F(EventSystemTest, NavigationMovesTheSelectionToTheNeighbour) {
  SceneObject& left = Panel("Left", canvas, {0, 0, 100, 100});
  left.AddComponent<Button>();
  SceneObject& right = Panel("Right", canvas, {300, 0, 100, 100});
  right.AddComponent<Button>();
  // A second button in the same direction shows that the nearer one is chosen.
  Panel("Far right", canvas, {600, 0, 100, 100}).AddComponent<Button>();
  EventSystem::EnsureCurrent().SetSelectedGameObject(Ref<SceneObject>(left));

  Input::Feed().SetAxis("Horizontal", 1);
  runtime.Step();
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Ref<SceneObject>(right));
  // The axis is still at 1 in this frame.
  runtime.Step();
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Ref<SceneObject>(right))
      << "holding the direction moves once";
}

TEST_F(EventSystemTest, PointerEnterAndExitFollowMovement) {
  SceneObject& panel = Panel("Panel", canvas, {0, 0, 400, 400});
  panel.AddComponent<EventRecorder>(&events);
  Panel("Item", panel, {100, 100, 100, 100}).AddComponent<EventRecorder>(&events);

  MovePointer({10, 10});
  EXPECT_THAT(events, ElementsAre("enter Panel"));
  events.clear();

  MovePointer({150, 150});
  EXPECT_THAT(events, ElementsAre("enter Item")) << "the panel still holds the pointer";
  events.clear();

  MovePointer({160, 160});
  EXPECT_THAT(events, IsEmpty()) << "moving within an element sends nothing";

  // Going back from the item to the panel sends no new enter to the panel, because the pointer
  // never left it.
  MovePointer({10, 10});
  EXPECT_THAT(events, ElementsAre("exit Item"));
  events.clear();

  MovePointer({700, 500});
  EXPECT_THAT(events, ElementsAre("exit Panel"));
  // With nothing under the pointer the event system holds no entered object.
  EXPECT_FALSE(EventSystem::current()->pointerEnter());
}

TEST_F(EventSystemTest, ElementThatDisappearsUnderThePointerGetsItsExit) {
  SceneObject& panel = Panel("Panel", canvas, {0, 0, 400, 400});
  panel.AddComponent<EventRecorder>(&events);
  MovePointer({10, 10});
  // Just the image goes away; the object and its recorder stay active and can still receive the
  // exit. The pointer does not move, so the exit comes from looking again at what lies under it in
  // the next frame.
  panel.GetComponent<Image>()->SetEnabled(false);
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("enter Panel", "exit Panel"));
}

TEST_F(EventSystemTest, SelectionNotificationsComeInOrder) {
  SceneObject& first = Panel("First", canvas, {0, 0, 100, 100});
  first.AddComponent<EventRecorder>(&events);
  SceneObject& second = Panel("Second", canvas, {200, 0, 100, 100});
  second.AddComponent<EventRecorder>(&events);
  EventSystem& system = EventSystem::EnsureCurrent();

  system.SetSelectedGameObject(Ref<SceneObject>(first));
  system.SetSelectedGameObject(Ref<SceneObject>(first));  // already selected: nothing
  system.SetSelectedGameObject(Ref<SceneObject>(second));
  system.SetSelectedGameObject({});
  // The old object is told before the new one when the selection passes from one to the other.
  EXPECT_THAT(events, ElementsAre("select First", "deselect First", "select Second", "deselect Second"));
  EXPECT_FALSE(system.currentSelectedGameObject());
}

// Selects another object from inside its own select notification.
class GreedySelect : public Behaviour, public ISelectHandler {
  ENGINE_COMPONENT(GreedySelect)

 public:
  Ref<SceneObject> other;
  // Runs while the event system is still in the middle of its own SetSelectedGameObject call.
  void OnSelect(BaseEventData&) override { EventSystem::current()->SetSelectedGameObject(other); }
};

TEST_F(EventSystemTest, SelectingWhileSelectingIsRefused) {
  SceneObject& first = Panel("First", canvas, {0, 0, 100, 100});
  SceneObject& second = Panel("Second", canvas, {200, 0, 100, 100});
  first.AddComponent<GreedySelect>().other = Ref<SceneObject>(second);
  EventSystem& system = EventSystem::EnsureCurrent();

  // The nested request is reported as an error instead of thrown, and the outer selection stands.
  system.SetSelectedGameObject(Ref<SceneObject>(first));
  EXPECT_EQ(system.currentSelectedGameObject(), Ref<SceneObject>(first));
  EXPECT_THAT(TakeErrors(), ElementsAre("Attempting to select Second (SceneObject) while already selecting "
                                        "an object."));
}

TEST_F(EventSystemTest, PressSelectsASelectableAndPressingElsewhereClearsIt) {
  SceneObject& button = Panel("Button", canvas, {0, 0, 100, 100});
  button.AddComponent<Button>();
  button.AddComponent<EventRecorder>(&events);
  // The background can be hit but is not selectable, so pressing it takes the selection away and
  // puts nothing in its place.
  Panel("Background", canvas, {300, 300, 100, 100});

  ClickAt({50, 50});
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Ref<SceneObject>(button));
  ClickAt({350, 350});
  EXPECT_FALSE(EventSystem::current()->currentSelectedGameObject());
  // Select comes before down, as the press first changes the selection. Exit comes before deselect
  // because the pointer's movement is handled ahead of the press.
  EXPECT_THAT(events, ElementsAre("enter Button", "select Button", "down Button", "up Button", "click Button",
                                  "exit Button", "deselect Button"));
}

// Counts the submits and cancels it receives.
class Confirm : public Behaviour, public ISubmitHandler, public ICancelHandler {
  ENGINE_COMPONENT(Confirm)

 public:
  int submits = 0;
  int cancels = 0;
  void OnSubmit(BaseEventData&) override { ++submits; }
  void OnCancel(BaseEventData&) override { ++cancels; }
};

TEST_F(EventSystemTest, SubmitAndCancelButtonsReachTheSelectedObject) {
  SceneObject& dialog = Panel("Dialog", canvas, {0, 0, 100, 100});
  auto& confirm = dialog.AddComponent<Confirm>();

  Input::Feed().PressButton("Submit");
  runtime.Step();
  EXPECT_EQ(confirm.submits, 0) << "nothing is selected yet";

  EventSystem::current()->SetSelectedGameObject(Ref<SceneObject>(dialog));
  // Submit is still held from the first press. Releasing and pressing it before the same step
  // makes it a new press for that step.
  Input::Feed().ReleaseButton("Submit");
  Input::Feed().PressButton("Submit");
  Input::Feed().PressButton("Cancel");
  runtime.Step();
  runtime.Step();  // held, not pressed again
  EXPECT_EQ(confirm.submits, 1);
  EXPECT_EQ(confirm.cancels, 1);
}

TEST_F(EventSystemTest, OneIsCreatedWhenACanvasNeedsIt) {
  // The fixture has made a canvas but no event system; the first frame adds one.
  EXPECT_FALSE(FindObjectOfType<EventSystem>());
  runtime.Step();
  Ref<EventSystem> created = FindObjectOfType<EventSystem>();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->name(), "EventSystem");
  EXPECT_EQ(EventSystem::current(), created);
  // A further frame must find the existing one and not add another.
  runtime.Step();
  EXPECT_EQ(FindObjectsOfType<EventSystem>().size(), 1u);
}

// Throws from its click handler.
class FaultyHandler : public Behaviour, public IPointerClickHandler {
  ENGINE_COMPONENT(FaultyHandler)

 public:
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  SceneObject& element = Panel("Element", canvas, {0, 0, 100, 100});
  // Added before the recorder, so it throws before the recorder's turn. The recorded click shows
  // that the exception is caught for each handler separately.
  element.AddComponent<FaultyHandler>();
  element.AddComponent<EventRecorder>(&events);
  EventSystem::EnsureCurrent().Click(Ref<SceneObject>(element));
  // A click sent through the event system brings no enter, since no pointer moved onto the
  // element.
  EXPECT_THAT(events, ElementsAre("down Element", "up Element", "click Element"));
  EXPECT_THAT(TakeErrors(), ElementsAre("OnPointerClick of Element (FaultyHandler): broken handler"));
}

}  // namespace
}  // namespace engine::testing
