#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_module.h"

namespace engine {

class InputState;

// Routes the player's pointers and buttons to UI elements (and, through a camera's
// PhysicsRaycaster, to collider objects) and keeps the selected object. One per scene; the first
// enabled one is current, and the UI pass creates one named "EventSystem" in the active scene
// when a canvas is enabled and none exists. Its pass runs once per frame in the UI phase and reads
// this frame's input snapshot; a button released and pressed again within one frame ends the old
// press first, where the pointer was at the release. Each finger is a pointer of its own (its id is
// the finger's); the mouse rests in frames with touches and while it only follows them (see
// InputState::touchesActAsMouse), and otherwise its three buttons are the pointers -1, -2 and -3,
// which share one pointer enter and exit.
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

  // Every object under the screen point, front to back: UI elements first, higher canvas sorting
  // order first, then later in drawing order (later siblings and children draw over earlier
  // ones); then the nearest collider of each physics raycaster, cameras of higher depth first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // Whether the pointer is over any object now.
  bool IsPointerOverGameObject() const;
  // The mouse pointer's object, as of the last pass.
  Ref<SceneObject> pointerEnter() const;
  // The pointer's data as its last event left it (its pointerCurrentRaycast is what it is over),
  // or null while it has none: a mouse pointer before the first pass, a finger that is not down.
  // Valid until the next pass.
  const PointerEventData* GetLastPointerEventData(int pointerId) const;
  // Whether the object under that pointer, as of its last event, is a UI element.
  bool IsPointerOverUI(int pointerId) const;

  // Presses and releases the primary pointer button on the element at once, as if the pointer
  // were over it: down, up and click go to the element and up its parents.
  void Click(const Ref<SceneObject>& element);
  // Submit and cancel go to the selected object. The pass sends them for the "Submit" and
  // "Cancel" buttons.
  void Submit();
  void Cancel();

  // One UI event pass (the UI module calls it on the current event system).
  void Process();

  void Start() override;

 private:
  // One pointer: its event data and the objects it is over (the hit object, then its parents).
  struct Pointer {
    PointerEventData data;
    std::vector<Ref<SceneObject>> hovered;
  };

  RaycastResult TopHit(Vector2 screenPoint) const;
  Pointer& MousePointer(int button);
  void ProcessMouse(const InputState& input);
  void ProcessTouches(const InputState& input);
  void ProcessNavigation(const InputState& input);
  void HandleEnterAndExit(SceneObject* entered, Pointer& pointer);
  template <class Handler, class Data>
  void SendToSelected(void (Handler::*method)(Data&), Data& eventData, std::string_view what);
  void Press(PointerEventData& data, const RaycastResult& hit);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, const RaycastResult& hit);
  void AppendColliderHits(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

  Ref<SceneObject> selected_;
  bool selecting_ = false;
  // By pointer id; node-based, so a pointer stays put while others come and go.
  std::map<int, Pointer> pointers_;
  MoveDirection lastMoveDirection_ = MoveDirection::None;
  detail::UiModuleLink uiModule_;
};

}  // namespace engine
