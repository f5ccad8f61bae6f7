/*
 * Turns a balance value handed to a reactor into label text or a button's pressable state.
 */
#include "game/hud/credits_reactor.h"

#include "engine/text/number_format.h"

void CreditsReactor_ChipsDisplay::HandleReaction(int value) {
  if (label) label->text = engine::ToText(value, "###,###,###,###,##0");
}

void CreditsReactor_StartGameButton::HandleReaction(int value) {
  if (button) button->SetInteractable(value > 0);
}
