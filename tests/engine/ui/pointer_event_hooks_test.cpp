/*
 * Checks that pointer hooks are created once per object and that the events they handle stay on
 * that object. The second test puts hooks on a child and a plain handler component on its parent,
 * both writing to one list, so an event that travelled upwards would show.
 */
#include "engine/ui/pointer_event_hooks.h"

#include <gmock/gmock.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class PointerEventHooksTest : public UiFixture {};

TEST_F(PointerEventHooksTest, OfAddsTheHooksOnlyWhenMissing) {
  SceneObject& panel = Panel("Panel", canvas, {0, 0, 100, 100});
  PointerEventHooks& hooks = PointerEventHooks::Of(panel);
  EXPECT_EQ(&PointerEventHooks::Of(panel), &hooks);
  EXPECT_EQ(panel.GetComponents<PointerEventHooks>().size(), 1u);
}

TEST_F(PointerEventHooksTest, EachKindRunsItsOwnCallbacksAndNoneGoesOnToTheParent) {
  SceneObject& parent = Panel("Parent", canvas, {0, 0, 400, 400});
  // The recorder implements the down, up and click interfaces too, so it would log them if they
  // bubbled. Its lines carry no pointer id, which tells them from the hooks' lines.
  parent.AddComponent<EventRecorder>(&events);
  RecordPointerEvents(Panel("Card", parent, {0, 0, 100, 100}), events);

  Input::Feed().SetPointer({10, 10});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  MovePointer({30, 10});
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  // (300, 300) is outside the card but inside the parent, so the card is exited and the parent
  // stays entered.
  MovePointer({300, 300});
  EXPECT_THAT(events, ElementsAre("enter Card -1", "enter Parent", "down Card -1", "begin Card -1", "drag Card 20",
                                  "up Card -1", "click Card -1", "end Card -1", "exit Card -1"));
}

}  // namespace
}  // namespace engine::testing
