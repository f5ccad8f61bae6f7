#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/color_block.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_module.h"

namespace engine {

class Selectable;

struct SpriteState {
  std::string highlightedSprite;
  std::string pressedSprite;
  std::string selectedSprite;
  std::string disabledSprite;
};

// Trigger names an animated control would fire; stored for a renderer (no animator is driven).
struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
};

struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  bool wrapAround = false;
  // Used in the explicit mode only.
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;
};

// The base of controls the player interacts with. It follows the pointer and the selection to
// a state (normal, highlighted, pressed, selected, disabled) and shows each state change through
// DoStateTransition. Subclasses that override OnEnable or OnDisable call these first.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
  ENGINE_COMPONENT(Selectable)

 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;
  // Taken from the graphic on the same object when it wakes and none was given.
  Ref<Graphic> targetGraphic;
  Navigation navigation;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable itself and not turned off by a canvas group above it.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  bool IsHighlighted() const { return isPointerInside_; }
  bool IsPressed() const { return isPointerDown_; }

  // Makes this control the event system's selected object.
  void Select();

  // The neighbour that navigation in a direction moves to, or absent.
  Ref<Selectable> FindSelectableOnLeft() const;
  Ref<Selectable> FindSelectableOnRight() const;
  Ref<Selectable> FindSelectableOnUp() const;
  Ref<Selectable> FindSelectableOnDown() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  // Shows the state again when something it depends on (a canvas group) changed. The UI pass
  // calls it every frame.
  void RefreshState();

 protected:
  // Shows a state: by colour tint, the target graphic cross-fades in real time to the state's
  // colour times the multiplier over the fade duration (at once when instant); by sprite swap,
  // the target image shows the state's sprite. Nothing happens on an inactive object.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Evaluates the state and shows it when it changed (or always, when `instant`).
  void UpdateState(bool instant);

 private:
  // Sets one of the interaction flags below and shows the resulting state.
  void SetFlag(bool Selectable::*flag, bool on);
  Ref<Selectable> FindSelectable(Vector2 direction) const;
  Ref<Selectable> Navigate(Ref<Selectable> Navigation::*explicitTarget, Vector2 direction, bool horizontal) const;

  bool interactable_ = true;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  SelectionState shownState_ = SelectionState::Normal;
  detail::UiModuleLink uiModule_;
};

}  // namespace engine
