/*
 * Polls the balance each frame, compares it with the reading stored the frame before and rewrites
 * the labels; a rise seen during play also starts a floating text and a sound. The labels and
 * managers are looked up once on waking.
 */
#include "game/hud/credits_monitor.h"

#include "engine/core/find.h"
#include "engine/text/number_format.h"
#include "foundation/messages/message_queue.h"
#include "foundation/messages/system_messages.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"

using SolvaneGames::Managers::GameManager;
using SolvaneGames::Managers::PlayerManager;

void CreditsMonitor::Awake() {
  label = GetComponent<engine::Text>();
  richLabel = GetComponent<engine::RichTextLabel>();
  playerManager = engine::FindObjectOfType<PlayerManager>();
  gameManager = engine::FindObjectOfType<GameManager>();
  systemMessages = engine::FindObjectOfType<KORVEX::Messages::SystemMessages>();
}

void CreditsMonitor::Update() {
  if (!playerManager || (!label && !richLabel)) return;
  const std::int32_t value = playerManager->credits();
  // Compared before `lastValue` is overwritten. A previous reading of 0 also blocks the float, so
  // 0 to 500 stays quiet while 500 to 750 floats "+250".
  if (lastValue > 0 && value > lastValue && DuringPlay()) FloatGain(value - lastValue);
  lastValue = value;
  UpdateDisplay(value);
}

void CreditsMonitor::UpdateDisplay(std::int32_t value) {
  const std::string shown = engine::ToText(value, "N0");
  if (label) label->text = shown;
  if (richLabel) richLabel->text = shown;
}

bool CreditsMonitor::DuringPlay() const {
  if (!gameManager) return false;
  const GameState state = gameManager->currentGameState();
  return state == GameState::RUNNING || state == GameState::PAUSED;
}

void CreditsMonitor::FloatGain(std::int32_t gain) {
  if (systemMessages && systemMessages->messageContainer) {
    KORVEX::Messages::ShowPooledMessage(gainsFlyTextPrefab, systemMessages->messageContainer->transform(),
                                        "+" + engine::ToText(gain, "N0"));
  }
  // Stands outside the check above, so a gain is heard even without a container to float its text
  // in.
  if (audioSource) audioSource->Play();
}
