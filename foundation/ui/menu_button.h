#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"

// Menu buttons whose label takes the button's state colours: label colour = the label's own
// colour (taken at start) x the state's colour x the colour block's multiplier, the disabled
// colour whenever the button takes no input. Pointer enter and up show the highlighted colour,
// down the pressed one, exit the normal one; a change of the button's interactable state shows
// the normal or the disabled colour once.

// `base` x the button's colour for `state` (its disabled one while it takes no input) x the
// multiplier; absent parts leave the label as it is.
void ShowButtonState(const engine::Ref<engine::TextGraphic>& label, const engine::Color& base,
                     const engine::Ref<engine::Button>& button, engine::SelectionState state);

class MenuButton : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  ENGINE_COMPONENT(MenuButton)

 public:
  // The first plain label on its object or below, the button on its object; taken at start.
  engine::Ref<engine::Text> txt;
  engine::Color baseColor = engine::Color::White();
  engine::Ref<engine::Button> btn;
  bool interactableDelay = false;

  void OnPointerEnter(engine::PointerEventData&) override { Show(engine::SelectionState::Highlighted); }
  void OnPointerExit(engine::PointerEventData&) override { Show(engine::SelectionState::Normal); }
  void OnPointerDown(engine::PointerEventData&) override { Show(engine::SelectionState::Pressed); }
  void OnPointerUp(engine::PointerEventData&) override { Show(engine::SelectionState::Highlighted); }

  void Start() override;
  void Update() override;

 private:
  void Show(engine::SelectionState state) { ShowButtonState(txt, baseColor, btn, state); }
};

// The same with a rich text label, with two differences: the label is coloured on the first
// frame, and while the pointer is on or pressing an interactable button (`isActioned`) a change
// of state does not recolour it.
class MenuButtonRichText : public engine::Behaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
  ENGINE_COMPONENT(MenuButtonRichText)

 public:
  engine::Ref<engine::RichTextLabel> text;
  engine::Color baseColor = engine::Color::White();
  engine::Ref<engine::Button> button;
  bool lastInteractable = false;
  bool isActioned = false;

  void OnPointerEnter(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

  void Start() override;
  void Update() override;

 private:
  void Show(engine::SelectionState state) { ShowButtonState(text, baseColor, button, state); }
};

// A marker for menus; it has no behaviour.
class MenuManager : public engine::Behaviour {
  ENGINE_COMPONENT(MenuManager)
};
