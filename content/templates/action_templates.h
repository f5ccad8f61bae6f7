#pragma once

#include <cstdint>
#include <memory>

#include "action/actors/actor_definitions.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// The arena's sides each have a layer, so allies never block an attacker's sight; its props have
// their own, which blasts and the player's area hits reach.
inline constexpr int kRaiderLayer = 11;
inline constexpr int kBruteLayer = 12;
inline constexpr int kPlayerLayer = 13;
inline constexpr int kPropLayer = 14;
inline constexpr std::int32_t kFighterLayers = (1 << kRaiderLayer) | (1 << kBruteLayer) | (1 << kPlayerLayer);
inline constexpr std::int32_t kEnemyLayers = (1 << kRaiderLayer) | (1 << kBruteLayer);

// What the action arena makes at run time: the round summary the UI manager puts up at game over,
// the pooled loot and buff meters, the shots, reticle and blasts of the fights, and the two
// hostile factions' fighters.
struct ActionTemplates {
  engine::Ref<engine::SceneObject> gameOverScreen;
  engine::Ref<engine::SceneObject> healthLoot;
  engine::Ref<engine::SceneObject> shieldLoot;
  engine::Ref<engine::SceneObject> buffMeter;
  engine::Ref<engine::SceneObject> targetReticle;
  engine::Ref<engine::SceneObject> playerShot;
  engine::Ref<engine::SceneObject> turretShot;
  engine::Ref<engine::SceneObject> explosion;
  engine::Ref<engine::SceneObject> raider;
  engine::Ref<engine::SceneObject> brute;
  // The player's side, which both factions fight.
  std::shared_ptr<KORVEX::Actors::FactionDefinition> playerFaction;
};

ActionTemplates CreateActionTemplates();

}  // namespace content
