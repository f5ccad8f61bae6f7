#include "engine/ui/pointer_event_hooks.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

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
  parent.AddComponent<EventRecorder>(&events);
  PointerEventHooks& hooks = PointerEventHooks::Of(Panel("Card", parent, {0, 0, 100, 100}));
  const std::pair<Event<PointerEventData&>*, const char*> kinds[] = {
      {&hooks.onPointerEnter, "enter"}, {&hooks.onPointerExit, "exit"},   {&hooks.onPointerDown, "down"},
      {&hooks.onPointerUp, "up"},       {&hooks.onPointerClick, "click"}, {&hooks.onBeginDrag, "begin"},
      {&hooks.onDrag, "drag"},          {&hooks.onEndDrag, "end"},
  };
  for (const auto& [event, kind] : kinds) {
    event->Add([this, kind = std::string(kind)](PointerEventData& data) {
      events.push_back(kind + " Card " + std::to_string(static_cast<int>(data.position.x)));
    });
  }

  Input::Feed().SetPointer({10, 10});
  Input::Feed().PressMouseButton(0);
  runtime.Step();
  MovePointer({30, 10});
  Input::Feed().ReleaseMouseButton(0);
  runtime.Step();
  MovePointer({300, 300});
  EXPECT_THAT(events, ElementsAre("enter Card 10", "enter Parent", "down Card 10", "begin Card 30", "drag Card 30",
                                  "up Card 30", "click Card 30", "end Card 30", "exit Card 300"));
}

}  // namespace
}  // namespace engine::testing
