#include "casino/slots/slot_buttons.h"

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_hud_text.h"
#include "engine/ui/image.h"

void SlotStateButton::Start() {
  button = sceneObject().GetComponent<engine::Button>();
  slot = FindSceneMachine();
}

void SlotStateButton::Show(const std::string& sprite) const {
  if (const auto image = sceneObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

void SlotStateButton::SetInteractable(bool interactable) const {
  if (button) button->SetInteractable(interactable);
}

void SpinButton::Update() {
  if (!slot) return;
  switch (slot->state) {
    case SlotState::ready:
    case SlotState::playingwins:
      Show(enabledSprite);
      SetInteractable(slot->refs.credits && slot->refs.credits->canPlaceBet());
      break;
    case SlotState::spinning:
      Show(stopSprite);
      break;
    case SlotState::snapping:
      Show(disabledSprite);
      SetInteractable(false);
      break;
    case SlotState::dirty:
      break;
  }
}

void BetStateButton::Update() {
  if (!slot) return;
  switch (slot->state) {
    case SlotState::ready:
    case SlotState::playingwins:
      Show(enabledSprite);
      SetInteractable(true);
      break;
    case SlotState::spinning:
    case SlotState::snapping:
      Show(disabledSprite);
      SetInteractable(false);
      break;
    case SlotState::dirty:
      break;
  }
}
