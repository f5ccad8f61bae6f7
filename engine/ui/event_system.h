#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_module.h"

namespace engine {

class InputState;

// Routes the player's pointer and buttons to UI elements and keeps the selected object. One
// per scene; the first enabled one is current, and the UI pass creates one named "EventSystem"
// in the active scene when a canvas is enabled and none exists. Its pass runs once per frame
// in the UI phase and reads this frame's input snapshot; a button released and pressed again
// within one frame ends the old press first, where the pointer was at the release.
class EventSystem : public Behaviour {
  ENGINE_COMPONENT(EventSystem)

 public:
  static Ref<EventSystem> current();
  // The current event system, created first when there is none.
  static EventSystem& EnsureCurrent();

  // Selected when the event system starts.
  Ref<SceneObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  // How far (pixels) a pressed pointer moves before a drag begins; at 0, any movement does.
  int pixelDragThreshold = 10;

  Ref<SceneObject> currentSelectedGameObject() const { return selected_; }
  bool alreadySelecting() const { return selecting_; }
  // Sends OnDeselect to the old selection, then OnSelect to the new one. Selecting from inside
  // a select or deselect handler is refused with an error.
  void SetSelectedGameObject(const Ref<SceneObject>& selected);

  // Every element under the screen point, front to back: higher canvas sorting order first,
  // then later in drawing order (later siblings and children draw over earlier ones).
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // Whether the pointer is over any UI element now.
  bool IsPointerOverGameObject() const;
  // The object the pointer is over, as of the last pass.
  Ref<SceneObject> pointerEnter() const { return pointerEnter_; }

  // Presses and releases the primary pointer button on the element at once, as if the pointer
  // were over it: down, up and click go to the element and up its parents.
  void Click(const Ref<SceneObject>& element);
  // Submit and cancel go to the selected object. The pass sends them for the "Submit" and
  // "Cancel" buttons.
  void Submit();
  void Cancel();

  // One UI event pass (the UI module calls it on the current event system).
  void Process();

  EventSystem();
  void Start() override;

 private:
  RaycastResult TopHit(Vector2 screenPoint) const;
  void ProcessPointer(const InputState& input, Vector2 position);
  void ProcessNavigation(const InputState& input);
  void HandleEnterAndExit(SceneObject* entered, PointerEventData& eventData);
  template <class Handler, class Data>
  void SendToSelected(void (Handler::*method)(Data&), Data& eventData, std::string_view what);
  void Press(PointerEventData& data, const RaycastResult& hit);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, const RaycastResult& hit);

  Ref<SceneObject> selected_;
  bool selecting_ = false;
  Ref<SceneObject> pointerEnter_;
  // The objects the pointer is over: the hit element, then its parents.
  std::vector<Ref<SceneObject>> hovered_;
  // The state of the left, right and middle buttons.
  std::array<PointerEventData, 3> buttons_;
  MoveDirection lastMoveDirection_ = MoveDirection::None;
  detail::UiModuleLink uiModule_;
};

}  // namespace engine
