#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/fx/screen.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_hooks.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

// Writes every UI event it receives into a shared list as "<event> <object name>".
class EventRecorder : public Behaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public ISelectHandler,
                      public IDeselectHandler {
  ENGINE_COMPONENT(EventRecorder)

 public:
  explicit EventRecorder(std::vector<std::string>* events = nullptr) : events_(events) {}

  void OnPointerEnter(PointerEventData&) override { Record("enter"); }
  void OnPointerExit(PointerEventData&) override { Record("exit"); }
  void OnPointerDown(PointerEventData&) override { Record("down"); }
  void OnPointerUp(PointerEventData&) override { Record("up"); }
  void OnPointerClick(PointerEventData&) override { Record("click"); }
  void OnSelect(BaseEventData&) override { Record("select"); }
  void OnDeselect(BaseEventData&) override { Record("deselect"); }

 private:
  void Record(const char* event) { events_->push_back(std::string(event) + " " + name()); }
  std::vector<std::string>* events_;
};

// Writes every pointer event that reaches the object, through its PointerEventHooks, into a
// shared list as "<event> <object name> <pointer id>", drags as "drag <object name> <delta x>".
inline void RecordPointerEvents(SceneObject& object, std::vector<std::string>& events) {
  PointerEventHooks& hooks = PointerEventHooks::Of(object);
  const std::string name = object.name();
  const std::pair<Event<PointerEventData&>*, const char*> kinds[] = {
      {&hooks.onPointerEnter, "enter"}, {&hooks.onPointerExit, "exit"},   {&hooks.onPointerDown, "down"},
      {&hooks.onPointerUp, "up"},       {&hooks.onPointerClick, "click"}, {&hooks.onBeginDrag, "begin"},
      {&hooks.onEndDrag, "end"},
  };
  for (const auto& [event, kind] : kinds) {
    event->Add([&events, line = std::string(kind) + " " + name + " "](PointerEventData& data) {
      events.push_back(line + std::to_string(data.pointerId));
    });
  }
  hooks.onDrag.Add([&events, name](PointerEventData& data) {
    events.push_back("drag " + name + " " + std::to_string(static_cast<int>(data.delta.x)));
  });
}

// A runtime with one screen-space canvas covering an 800 x 600 screen. Elements are placed by
// their screen rectangle (anchored at the bottom-left corner of their parent).
class UiFixture : public test_support::EngineTest {
 protected:
  UiFixture() { Screen::SetResolution(800, 600); }

  SceneObject& MakeCanvas(std::string name, int sortingOrder = 0) {
    SceneObject& object = CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }

  SceneObject& Element(std::string name, SceneObject& parent, Rect at) {
    SceneObject& object = CreateObject(std::move(name));
    object.transform().SetParent(Ref<Transform>(parent.transform()), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0.0f);
    rect.anchoredPosition = at.Position();
    rect.sizeDelta = at.Size();
    return object;
  }

  // An element with an image, so pointer ray casts can hit it.
  SceneObject& Panel(std::string name, SceneObject& parent, Rect at) {
    SceneObject& object = Element(std::move(name), parent, at);
    object.AddComponent<Image>();
    return object;
  }

  void MovePointer(Vector2 to) {
    Input::Feed().SetPointer(to);
    runtime.Step();
  }

  // Primary button down in one frame, up in the next.
  void ClickAt(Vector2 at) {
    Input::Feed().Click(at);
    runtime.StepFrames(2);
  }
  SceneObject& canvas = MakeCanvas("Canvas");
  std::vector<std::string> events;
};

}  // namespace engine::testing
