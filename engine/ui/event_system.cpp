/*
 * Turns each frame's input into UI events. Process first sends navigation to the selected object,
 * then handles fingers, then the mouse if no finger is down. Each pointer keeps an entry in
 * pointers_ that carries its press, drag and hover state between frames. A pointer's position is
 * raycast to find the top object, HandleEnterAndExit updates what it is over, and then Press, Drag
 * and Release run in that order, each relying on the fields the one before left in the event data.
 * Click drives the same Press and Release from code with event data of its own.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/fx/camera.h"
#include "engine/input/input_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Sibling indices from the root down: comparing two paths orders objects as they are drawn,
// parents before their children, earlier siblings before later ones.
std::vector<int> DrawingPath(const SceneObject& object) {
  std::vector<int> path;
  for (const Transform* at = &object.transform(); at; at = at->parent().get()) {
    path.push_back(at->GetSiblingIndex());
  }
  // The walk went from leaf to root, but vectors compare from the front. Root first, a parent [0,
  // 1] sorts before its child [0, 1, 2], and that before the next sibling [0, 2].
  std::reverse(path.begin(), path.end());
  return path;
}

// The object itself comes first, then its parents up to the root. Null gives an empty chain, which
// makes HandleEnterAndExit leave everything.
std::vector<SceneObject*> ChainUpFrom(SceneObject* object) {
  std::vector<SceneObject*> chain;
  for (SceneObject* at = object; at;) {
    chain.push_back(at);
    Ref<Transform> parent = at->transform().parent();
    at = parent ? &parent->sceneObject() : nullptr;
  }
  return chain;
}

MoveDirection DirectionOf(Vector2 move) {
  constexpr float kDeadZone = 0.6f;
  // Squared lengths are compared: (0.5, 0.3) gives 0.34, below 0.36, so no direction; (0.5, 0.4)
  // gives 0.41 and means right. An exact diagonal counts as vertical.
  if (move.x * move.x + move.y * move.y < kDeadZone * kDeadZone) return MoveDirection::None;
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

Ref<EventSystem> EventSystem::current() {
  for (const Ref<EventSystem>& system : UiModule::Current().eventSystems()) {
    // Empty references are passed over, so the first live system in the list wins.
    if (system) return system;
  }
  return {};
}

EventSystem& EventSystem::EnsureCurrent() {
  if (Ref<EventSystem> existing = current()) return *existing;
  return CreateObject("EventSystem").AddComponent<EventSystem>();
}

void EventSystem::Start() {
  if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject);
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected) {
  // This comes before the equality test, so a handler that selects the object already selected is
  // refused as well.
  if (selecting_) {
    Log::Error("Attempting to select {} while already selecting an object.", selected);
    return;
  }
  if (selected == selected_) return;
  selecting_ = true;
  BaseEventData eventData;
  if (SceneObject* previous = selected_.get()) {
    ExecuteEvents::Execute(*previous, &IDeselectHandler::OnDeselect, eventData, "OnDeselect");
  }
  // Set between the two events: OnDeselect runs while the old object is still the current
  // selection, OnSelect when the new one already is.
  selected_ = selected;
  if (SceneObject* next = selected_.get()) {
    ExecuteEvents::Execute(*next, &ISelectHandler::OnSelect, eventData, "OnSelect");
  }
  selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  struct Hit {
    RaycastResult result;
    std::vector<int> path;
  };
  std::vector<Hit> hits;
  for (const Ref<Graphic>& graphic : UiModule::Current().graphics()) {
    if (!graphic || !graphic->Raycast(screenPoint)) continue;
    RaycastResult result;
    result.gameObject = Ref<SceneObject>(graphic->sceneObject());
    result.graphic = graphic;
    // Relies on a graphic that reports a hit having a canvas.
    result.sortingOrder = graphic->canvas()->effectiveSortingOrder();
    result.screenPosition = screenPoint;
    result.worldPosition = Vector3(screenPoint, 0.0f);
    hits.push_back({std::move(result), DrawingPath(graphic->sceneObject())});
  }
  // Back to front first, to number the drawing order; then reversed to front to back.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.result.sortingOrder != b.result.sortingOrder) {
      return a.result.sortingOrder < b.result.sortingOrder;
    }
    // Paths decide only between equal sorting orders, so a nested canvas with a higher order wins
    // wherever it stands in the hierarchy.
    return a.path < b.path;
  });
  std::vector<RaycastResult> results;
  results.reserve(hits.size());
  // The test reads i before lowering it, so the unsigned index runs from size - 1 to 0 without
  // wrapping. Three hits come out with depths 2, 1, 0.
  for (std::size_t i = hits.size(); i-- > 0;) {
    hits[i].result.depth = static_cast<int>(i);
    results.push_back(std::move(hits[i].result));
  }
  // Appended after the sort, so a UI hit comes before a collider hit however near the collider is.
  AppendColliderHits(screenPoint, results);
  return results;
}

void EventSystem::AppendColliderHits(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  struct Hit {
    RaycastResult result;
    float cameraDepth;
  };
  std::vector<Hit> hits;
  for (const Ref<PhysicsRaycaster>& raycaster : UiModule::Current().physicsRaycasters()) {
    if (!raycaster) continue;
    if (std::optional<RaycastResult> hit = raycaster->Raycast(screenPoint)) {
      hits.push_back({std::move(*hit), raycaster->eventCamera()->depth});
    }
  }
  // Cameras of higher depth draw over the others.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Distance only breaks ties: a hit 50 away through a camera of depth 1 comes before one 5 away
    // through depth 0. Full ties keep the order of the raycasters.
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    return a.result.distance < b.result.distance;
  });
  for (Hit& hit : hits) results.push_back(std::move(hit.result));
}

bool EventSystem::IsPointerOverGameObject() const {
  // Casts anew at the current pointer position rather than reading the last pass, so each call
  // costs a full raycast.
  return !RaycastAll(InputModule::Current().state().pointerPosition()).empty();
}

Ref<SceneObject> EventSystem::pointerEnter() const {
  const auto mouse = pointers_.find(-1);
  // Id -1 is the left mouse button, the one whose hover list is maintained for the mouse; its
  // front is the hit object, the rest are parents.
  return mouse == pointers_.end() || mouse->second.hovered.empty() ? Ref<SceneObject>() : mouse->second.hovered.front();
}

const PointerEventData* EventSystem::GetLastPointerEventData(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second.data;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  const PointerEventData* data = GetLastPointerEventData(pointerId);
  return data && data->pointerCurrentRaycast.isUIElement();
}

void EventSystem::Click(const Ref<SceneObject>& element) {
  if (!element) return;
  // Local event data keeps a real pointer's press or drag undisturbed. No raycast is made, so the
  // element is clicked even when something covers it, and no enter or exit is sent.
  PointerEventData eventData;
  RaycastResult hit;
  hit.gameObject = element;
  // An object without a RectTransform is clicked at the default screen position.
  if (Ref<RectTransform> rect = element->GetComponent<RectTransform>()) {
    hit.screenPosition = rect->screenRect().Center();
  }
  hit.worldPosition = Vector3(hit.screenPosition, 0.0f);
  eventData.position = hit.screenPosition;
  eventData.pointerCurrentRaycast = hit;
  Press(eventData, hit);
  Release(eventData, hit);
}

template <class Handler, class Data>
void EventSystem::SendToSelected(void (Handler::*method)(Data&), Data& eventData, std::string_view what) {
  // With nothing selected the event is dropped; it is sent to the selected object alone, not up
  // its parents.
  if (SceneObject* selected = selected_.get()) {
    ExecuteEvents::Execute(*selected, method, eventData, what);
  }
}

void EventSystem::Submit() {
  BaseEventData eventData;
  SendToSelected(&ISubmitHandler::OnSubmit, eventData, "OnSubmit");
}

void EventSystem::Cancel() {
  BaseEventData eventData;
  SendToSelected(&ICancelHandler::OnCancel, eventData, "OnCancel");
}

void EventSystem::Process() {
  const InputState& input = InputModule::Current().state();
  if (sendNavigationEvents) {
    // Runs before submit, so when a move handler changes the selection, a submit in the same frame
    // reaches the new object.
    ProcessNavigation(input);
    if (input.GetButtonDown("Submit")) Submit();
    if (input.GetButtonDown("Cancel")) Cancel();
  }
  ProcessTouches(input);
  if (input.touchCount() == 0 && !input.mouseFollowsTouch()) ProcessMouse(input);
}

void EventSystem::ProcessNavigation(const InputState& input) {
  const Vector2 move(input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical"));
  const MoveDirection direction = DirectionOf(move);
  // One move per new direction: holding the stick does not repeat.
  if (direction != MoveDirection::None && direction != lastMoveDirection_) {
    AxisEventData eventData;
    eventData.moveVector = move;
    eventData.moveDir = direction;
    SendToSelected(&IMoveHandler::OnMove, eventData, "OnMove");
  }
  // Stored even when it is None, so returning to the centre arms the next move: right, right sends
  // one move, while right, none, right sends two.
  lastMoveDirection_ = direction;
}

RaycastResult EventSystem::TopHit(Vector2 screenPoint) const {
  const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult{} : hits.front();
}

EventSystem::Pointer& EventSystem::MousePointer(int button) {
  // Buttons 0, 1 and 2 become -1, -2 and -3. ProcessTouches relies on the negative sign to leave
  // mouse entries alone.
  const int pointerId = -1 - button;
  auto [at, added] = pointers_.try_emplace(pointerId);
  if (added) {
    at->second.data.pointerId = pointerId;
    at->second.data.button = static_cast<PointerEventData::InputButton>(button);
  }
  return at->second;
}

void EventSystem::ProcessMouse(const InputState& input) {
  constexpr int kButtons = 3;
  // Addresses into the map may be held together because adding an entry does not move the others.
  const std::array<Pointer*, kButtons> buttons{&MousePointer(0), &MousePointer(1), &MousePointer(2)};
  // A button that went down and up in this frame and is held at its end was released first:
  // that release ends the previous press, where the pointer was then, before the new press.
  std::array<bool, kButtons> releasedFirst{};
  for (int button = 0; button < kButtons; ++button) {
    releasedFirst[button] =
        input.GetMouseButtonDown(button) && input.GetMouseButtonUp(button) && input.GetMouseButton(button);
    if (!releasedFirst[button]) continue;
    PointerEventData& eventData = buttons[button]->data;
    eventData.position = input.mouseButtonUpPosition(button);
    // Hit-tested at the release point, since the pointer may have moved on to another object by
    // the end of the frame.
    eventData.pointerCurrentRaycast = TopHit(eventData.position);
    Release(eventData, eventData.pointerCurrentRaycast);
  }
  const Vector2 position = input.mousePosition();
  // Cast after the early releases, whose handlers may have changed what lies under the pointer;
  // one result then serves all three buttons.
  const RaycastResult top = TopHit(position);
  for (Pointer* pointer : buttons) {
    // Taken before the position is overwritten. For a button released early above, it counts from
    // the release point.
    pointer->data.delta = position - pointer->data.position;
    pointer->data.position = position;
    pointer->data.pointerCurrentRaycast = top;
  }
  // The buttons share the pointer: the left one's enter and exit serve all three.
  HandleEnterAndExit(top.gameObject.get(), *buttons[0]);
  for (int button = 0; button < kButtons; ++button) {
    PointerEventData& eventData = buttons[button]->data;
    eventData.pointerEnter = buttons[0]->data.pointerEnter;
    // Press, drag, release: a button that went down and up in this frame gets both ends of its
    // click, and a last movement is delivered before the drag ends.
    if (input.GetMouseButtonDown(button)) Press(eventData, top);
    Drag(eventData);
    // A release already handled above is skipped here, or it would end the new press that is still
    // held.
    if (input.GetMouseButtonUp(button) && !releasedFirst[button]) Release(eventData, top);
  }
}

void EventSystem::ProcessTouches(const InputState& input) {
  const std::span<const Touch> touches = input.touches();
  // A finger gone without an end seen here (the pass did not run in its last frame) is lifted
  // now, so no stale press or over answer stays behind.
  for (auto at = pointers_.begin(); at != pointers_.end();) {
    const int pointerId = at->first;
    const bool touching =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.fingerId == pointerId; });
    // Mouse entries have negative ids and outlive frames with touches.
    if (pointerId < 0 || touching) {
      ++at;
      continue;
    }
    Release(at->second.data, RaycastResult{});
    // The exits must go out before the entry is erased, because its hover list says who is owed
    // one.
    HandleEnterAndExit(nullptr, at->second);
    // Erasing invalidates this iterator, so the loop goes on from the one returned.
    at = pointers_.erase(at);
  }
  for (const Touch& touch : touches) {
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A finger first seen now presses now, also one already lifted: a tap within one frame.
    const auto [at, pressed] = pointers_.try_emplace(touch.fingerId);
    Pointer& pointer = at->second;
    PointerEventData& eventData = pointer.data;
    if (pressed) {
      eventData.pointerId = touch.fingerId;
      // Set before the delta is computed, so a new finger starts with a delta of zero instead of a
      // jump from the default position.
      eventData.position = touch.position;
    }
    eventData.delta = touch.position - eventData.position;
    eventData.position = touch.position;
    const RaycastResult top = TopHit(touch.position);
    eventData.pointerCurrentRaycast = top;
    // A known finger that lifts now enters nothing new, as it leaves everything below. A tap
    // within one frame still gets its enter before its exit.
    if (pressed || !lifted) HandleEnterAndExit(top.gameObject.get(), pointer);
    if (pressed) Press(eventData, top);
    Drag(eventData);
    if (lifted) {
      Release(eventData, top);
      HandleEnterAndExit(nullptr, pointer);
      // Comes last because pointer and eventData refer into this entry. A finger that reuses the
      // id later starts afresh.
      pointers_.erase(at);
    }
  }
}

void EventSystem::HandleEnterAndExit(SceneObject* entered, Pointer& pointer) {
  std::vector<Ref<SceneObject>>& hovered = pointer.hovered;
  const SceneObject* wasEntered = hovered.empty() ? nullptr : hovered.front().get();
  // Null on both sides is not enough to stop: if the hit object was destroyed, the front of the
  // list reads as null while its parents still wait for their exits.
  if (entered == wasEntered && (entered || hovered.empty())) return;
  PointerEventData& eventData = pointer.data;
  const std::vector<SceneObject*> chain = ChainUpFrom(entered);
  const auto inChain = [&](SceneObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
  };
  // Set before the events go out, so exit handlers can already see where the pointer went.
  eventData.pointerEnter = Ref<SceneObject>(entered);
  // Objects the pointer left get their exit, the hit element first; a parent that still holds
  // the pointer (it is over a child now) gets neither exit nor a second enter.
  const std::vector<Ref<SceneObject>> previous = std::move(hovered);
  // A moved-from vector has no guaranteed contents, so it is emptied before being refilled.
  hovered.clear();
  // Moving from a label to the button around it turns [label, button, root] into [button, root]:
  // the label gets an exit and nobody gets an enter.
  for (const Ref<SceneObject>& object : previous) {
    SceneObject* left = object.get();
    if (left && !inChain(left)) {
      ExecuteEvents::Execute(*left, &IPointerExitHandler::OnPointerExit, eventData, "OnPointerExit");
    }
  }
  for (SceneObject* object : chain) {
    const bool wasOver = std::any_of(previous.begin(), previous.end(),
                                     [&](const Ref<SceneObject>& kept) { return kept.get() == object; });
    if (!wasOver) {
      ExecuteEvents::Execute(*object, &IPointerEnterHandler::OnPointerEnter, eventData, "OnPointerEnter");
    }
    // Chain order keeps the hit object at the front, where the next call and pointerEnter() look
    // for it.
    hovered.emplace_back(*object);
  }
}

void EventSystem::Press(PointerEventData& eventData, const RaycastResult& hit) {
  eventData.used = false;
  eventData.eligibleForClick = true;
  eventData.dragging = false;
  // The fixed origin from which Drag measures its threshold.
  eventData.pressPosition = eventData.position;
  eventData.pointerPressRaycast = hit;
  SceneObject* target = hit.gameObject.get();
  // Pressing anywhere but on the selected control clears the selection; a selectable that takes
  // the press selects itself.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != selected_.get()) {
    SetSelectedGameObject({});
  }
  SceneObject* pressed =
      ExecuteEvents::ExecuteHierarchy(target, &IPointerDownHandler::OnPointerDown, eventData, "OnPointerDown");
  // With no handler for down, the nearest click handler counts as pressed, so an object that
  // handles clicks alone can still be clicked.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  eventData.pointerPress = Ref<SceneObject>(pressed);
  // Looked up separately from the pressed object, so the two can differ: a child may take the
  // press while a parent takes the drag.
  eventData.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(target));
}

void EventSystem::Drag(PointerEventData& eventData) {
  SceneObject* dragged = eventData.pointerDrag.get();
  if (!dragged) return;
  // Measured from the press rather than the last frame, so slow movement adds up. At a threshold
  // of 10, a move of (6, 8) gives 100 against 100 and begins the drag.
  const Vector2 moved = eventData.position - eventData.pressPosition;
  const float threshold = static_cast<float>(pixelDragThreshold);
  // Only movement begins a drag, whatever the threshold: a press that stays put is a click.
  const bool beyondThreshold = moved != Vector2(0.0f) && moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
  if (!eventData.dragging && beyondThreshold) {
    ExecuteEvents::Execute(*dragged, &IBeginDragHandler::OnBeginDrag, eventData, "OnBeginDrag");
    // Set after the event, so OnBeginDrag still sees dragging as false.
    eventData.dragging = true;
    // A drag taken by another object than the pressed one ends that press without a click.
    if (SceneObject* pressed = eventData.pointerPress.get(); pressed && pressed != dragged) {
      ExecuteEvents::Execute(*pressed, &IPointerUpHandler::OnPointerUp, eventData, "OnPointerUp");
      eventData.eligibleForClick = false;
      // Cleared so that Release does not send a second up. When the pressed object is itself the
      // dragged one, the press stays and can still end in a click.
      eventData.pointerPress = {};
    }
  }
  // Also runs in the frame that began the drag, so OnDrag can follow OnBeginDrag directly; a
  // pointer held still sends nothing.
  if (eventData.dragging && eventData.delta != Vector2(0.0f)) {
    ExecuteEvents::Execute(*dragged, &IDragHandler::OnDrag, eventData, "OnDrag");
  }
}

void EventSystem::Release(PointerEventData& eventData, const RaycastResult& hit) {
  SceneObject* target = hit.gameObject.get();
  if (SceneObject* pressed = eventData.pointerPress.get()) {
    ExecuteEvents::Execute(*pressed, &IPointerUpHandler::OnPointerUp, eventData, "OnPointerUp");
    // A click needs the release over the same handler that took the press.
    if (eventData.eligibleForClick && pressed == ExecuteEvents::GetEventHandler<IPointerClickHandler>(target)) {
      ++eventData.clickCount;
      ExecuteEvents::Execute(*pressed, &IPointerClickHandler::OnPointerClick, eventData, "OnPointerClick");
    }
  }
  // A drag target whose drag never began gets no end event. Up and click come before it.
  if (SceneObject* dragged = eventData.pointerDrag.get(); dragged && eventData.dragging) {
    ExecuteEvents::Execute(*dragged, &IEndDragHandler::OnEndDrag, eventData, "OnEndDrag");
  }
  // Clears the press and drag state, so a later Drag or Release without a new press sends nothing.
  // Position and current raycast stay for GetLastPointerEventData.
  eventData.pointerPress = {};
  eventData.pointerDrag = {};
  eventData.dragging = false;
  eventData.eligibleForClick = false;
}

}  // namespace engine
