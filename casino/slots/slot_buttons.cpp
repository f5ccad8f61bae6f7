/*
 * Polls the machine's state each frame and turns it into a sprite and, in the idle and snapping
 * states, a press permission for the button on the same object. Both kinds of button treat a win
 * display like a ready machine, and do nothing while no machine was found.
 */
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

void SlotStateButton::Show(const std::string& sprite, bool interactable) const {
  Show(sprite);
  if (button) button->SetInteractable(interactable);
}

bool SlotStateButton::Idle() const { return slot->state == SlotState::ready || slot->state == SlotState::playingwins; }

void SpinButton::Update() {
  if (!slot) return;
  if (Idle()) {
    Show(enabledSprite, slot->refs.credits && slot->refs.credits->canPlaceBet());
  } else if (slot->state == SlotState::spinning) {
    // Sets the picture only: the permission stays as the last idle or snapping frame left it.
    Show(stopSprite);
  } else if (slot->state == SlotState::snapping) {
    Show(disabledSprite, false);
  }
}

void BetStateButton::Update() {
  if (!slot) return;
  if (Idle()) {
    Show(enabledSprite, true);
  } else if (slot->state == SlotState::spinning || slot->state == SlotState::snapping) {
    Show(disabledSprite, false);
  }
}
