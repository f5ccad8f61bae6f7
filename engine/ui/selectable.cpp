/*
 * Turns pointer, selection and interactability changes into one visible state, and finds the
 * neighbour that a directional move goes to. Event handlers set a flag, then UpdateState
 * recomputes the state and calls DoStateTransition when it differs from the one last shown.
 * Selecting goes out through the event system, and hasSelection_ is set only once OnSelect comes
 * back. Navigation searches the UI module's list of enabled selectables by screen position.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace engine {
namespace {

// Returns a reference, so the fallback has to be a static that outlives the call.
const std::string& SpriteFor(const SpriteState& sprites, SelectionState state) {
  static const std::string kNone;
  switch (state) {
    case SelectionState::Highlighted:
      return sprites.highlightedSprite;
    case SelectionState::Pressed:
      return sprites.pressedSprite;
    case SelectionState::Selected:
      return sprites.selectedSprite;
    case SelectionState::Disabled:
      return sprites.disabledSprite;
    case SelectionState::Normal:
      break;
  }
  return kNone;
}

// A control without a rectangle is placed by its transform's position, so navigation can still
// compare it with the others.
Vector2 ScreenCentre(const Selectable& selectable) {
  Ref<RectTransform> rect = selectable.GetComponent<RectTransform>();
  return rect ? rect->screenRect().Center() : Vector2(selectable.transform().position());
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // A control that can no longer be used lets go of the selection.
  if (!interactable_) {
    Ref<EventSystem> events = EventSystem::current();
    // Only a selection held by this object is cleared; another control's selection stays.
    if (events && events->currentSelectedGameObject() == Ref<SceneObject>(sceneObject())) {
      events->SetSelectedGameObject({});
    }
  }
  UpdateState(false);
}

// Evaluated on each call. A change in a canvas group above sets no flag here, so RefreshState has
// to pick it up.
bool Selectable::IsInteractable() const { return interactable_ && CanvasGroupsAbove(sceneObject()).interactable; }

// The order of the tests is the priority: a control that is pressed, selected and hovered shows
// Pressed, and after release it shows Selected rather than Highlighted.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  Ref<EventSystem> events = EventSystem::current();
  // While the event system is already changing the selection, the request is dropped, not queued,
  // so no second change starts inside the first.
  if (events && !events->alreadySelecting()) events->SetSelectedGameObject(Ref<SceneObject>(sceneObject()));
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Instant, so the state is shown without a fade and even when it equals shownState_.
void Selectable::OnEnable() { UpdateState(true); }

void Selectable::OnDisable() {
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  // Goes past UpdateState, which would recompute the state and could choose Disabled; shownState_
  // therefore has to be set by hand afterwards.
  DoStateTransition(SelectionState::Normal, true);
  shownState_ = SelectionState::Normal;
}

void Selectable::SetFlag(bool Selectable::*flag, bool on) {
  this->*flag = on;
  UpdateState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) { SetFlag(&Selectable::isPointerInside_, true); }

void Selectable::OnPointerExit(PointerEventData&) { SetFlag(&Selectable::isPointerInside_, false); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
  // The press is recorded even when the control is not interactable. currentSelectionState tests
  // Disabled first, so the press shows only if the control becomes interactable before the
  // release.
  SetFlag(&Selectable::isPointerDown_, true);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) {
    SetFlag(&Selectable::isPointerDown_, false);
  }
}

void Selectable::OnSelect(BaseEventData&) { SetFlag(&Selectable::hasSelection_, true); }

void Selectable::OnDeselect(BaseEventData&) { SetFlag(&Selectable::hasSelection_, false); }

void Selectable::OnMove(AxisEventData& eventData) {
  Ref<Selectable> next;
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      next = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      next = FindSelectableOnRight();
      break;
    case MoveDirection::Up:
      next = FindSelectableOnUp();
      break;
    case MoveDirection::Down:
      next = FindSelectableOnDown();
      break;
    case MoveDirection::None:
      break;
  }
  // The event is used up only when there is an active neighbour to go to. An explicit target is
  // not checked before this point.
  if (next && next->IsActive()) {
    eventData.Use();
    next->Select();
  }
}

void Selectable::RefreshState() { UpdateState(false); }

void Selectable::UpdateState(bool instant) {
  const SelectionState state = currentSelectionState();
  // Without this return the per-frame RefreshState would start the transition again on each pass,
  // even with nothing changed.
  if (!instant && state == shownState_) return;
  shownState_ = state;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!sceneObject().activeInHierarchy()) return;
  switch (transition) {
    case Transition::ColorTint:
      if (Graphic* graphic = targetGraphic.get()) {
        graphic->CrossFadeColor(colors.ForState(state) * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration,
                                /*ignoreTimeScale=*/true,
                                /*useAlpha=*/true);
      }
      break;
    case Transition::SpriteSwap:
      // The cast gives nothing when the target graphic is not an Image, and the swap is then
      // skipped.
      if (Ref<Image> image = targetGraphic.As<Image>()) image->overrideSprite = SpriteFor(spriteState, state);
      break;
    case Transition::Animation:
    case Transition::None:
      break;
  }
}

Ref<Selectable> Selectable::FindSelectableOnLeft() const { return Navigate(&Navigation::selectOnLeft, {-1, 0}, true); }
Ref<Selectable> Selectable::FindSelectableOnRight() const { return Navigate(&Navigation::selectOnRight, {1, 0}, true); }
Ref<Selectable> Selectable::FindSelectableOnUp() const { return Navigate(&Navigation::selectOnUp, {0, 1}, false); }
Ref<Selectable> Selectable::FindSelectableOnDown() const { return Navigate(&Navigation::selectOnDown, {0, -1}, false); }

// Horizontal and Vertical modes find no neighbour for a move on the other axis. Explicit returns
// the stored target as it is, and Automatic leaves the switch for the search by position.
Ref<Selectable> Selectable::Navigate(Ref<Selectable> Navigation::*explicitTarget, Vector2 direction,
                                     bool horizontal) const {
  switch (navigation.mode) {
    case Navigation::Mode::None:
      return {};
    case Navigation::Mode::Explicit:
      return navigation.*explicitTarget;
    case Navigation::Mode::Horizontal:
      return horizontal ? FindSelectable(direction) : Ref<Selectable>();
    case Navigation::Mode::Vertical:
      return horizontal ? Ref<Selectable>() : FindSelectable(direction);
    case Navigation::Mode::Automatic:
      break;
  }
  return FindSelectable(direction);
}

Ref<Selectable> Selectable::FindSelectable(Vector2 direction) const {
  // The nearest control ahead wins, favouring those straight ahead: the score is the distance
  // along the direction over the squared distance.
  const Vector2 from = ScreenCentre(*this);
  Ref<Selectable> best;
  float bestScore = 0.0f;
  for (const Ref<Selectable>& candidate : UiModule::Current().selectables()) {
    if (!candidate || candidate.get() == this || !candidate->IsInteractable() ||
        candidate->navigation.mode == Navigation::Mode::None) {
      continue;
    }
    const Vector2 offset = ScreenCentre(*candidate) - from;
    const float ahead = offset.x * direction.x + offset.y * direction.y;
    // This also drops a control with exactly the same centre, whose squared distance of 0 would be
    // the divisor below.
    if (ahead <= 0) continue;
    // Moving right, an offset of (100, 0) scores 100 / 10000 = 0.01 and (100, 100) scores 100 /
    // 20000 = 0.005, so the first wins.
    const float score = ahead / (offset.x * offset.x + offset.y * offset.y);
    // Strictly greater, so of two equal scores the control enabled earlier is kept.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

}  // namespace engine
