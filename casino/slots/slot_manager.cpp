#include "casino/slots/slot_manager.h"

#include "casino/slots/slot_credits.h"
#include "engine/storage/preferences.h"
#include "game/managers/player_manager.h"

void SlotManager::unloadSlot() {
  if (!slotCredits) return;
  if (const auto& playerManager = slotCredits->playerManager()) credits = playerManager->credits();
  engine::Preferences::SetInt("credits", credits);
  engine::Destroy(slotCredits->sceneObject());
  slotCredits = nullptr;
}
