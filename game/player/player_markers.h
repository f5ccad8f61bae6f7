#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/scene_event.h"

// Small components that other code finds by type on the player's character or in a scene.

// The player's character; the action mode finds it to get the player's transform. Nothing here
// reads the input names.
class Player : public engine::Behaviour {
  ENGINE_COMPONENT(Player)

 public:
  static constexpr std::string_view fireAxis = "Button1";
  static constexpr std::string_view horizontalAxis = "Horizontal";
  static constexpr std::string_view verticalAxis = "Vertical";
  static constexpr bool useMouseAxisX = true;
  static constexpr std::string_view mouseAxisX = "Mouse X";
  static constexpr bool useMouseAxisY = true;
  static constexpr std::string_view mouseAxisY = "Mouse Y";
};

// Relays the player's death to the scene, and lets the scene announce it.
class OnPlayerDeath : public engine::Behaviour {
  ENGINE_COMPONENT(OnPlayerDeath)

 public:
  engine::SceneEvent<> onPlayerKilled;

  void OnPlayerKilled() { onPlayerKilled.Invoke(); }
  void TriggerPlayerDeathEvent();

  void Awake() override;
};

// Relays the backend's server information to the scene while enabled.
class PlayerServerListener : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerServerListener)

 public:
  engine::SceneEvent<> onServerConnect;

  void OnServerConnect();

  void Awake() override;
};

// Kept for scenes that still hold it; it does nothing.
class LegacyDataImporter : public engine::Behaviour {
  ENGINE_COMPONENT(LegacyDataImporter)
};
