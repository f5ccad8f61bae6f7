#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"

namespace SolvaneGames {

class DamageInfo;
namespace Managers {
class GameManager;
}

// The simple health of objects that the game's shots hurt, heard on the game's damage channel
// while enabled. A hit's amount is added to the health, so shots carry negative amounts and
// positive ones heal up to the health it was created with. Reaching 0 or below announces the
// player's death once per enabling; enabling or disabling clears that, not the health.
class DamageReceiver : public engine::Behaviour {
  ENGINE_COMPONENT(DamageReceiver)

 public:
  // Ignores damage; healing still counts.
  bool isInvincible = false;
  // A world-space bar made a child at start; none without it.
  engine::Ref<engine::SceneObject> healthBarPrefab;
  bool alwaysDisplayHealthbar = true;
  engine::Color healthBarColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Vector3 healthBarOffset{0.0f};
  std::int32_t health = 100;
  // Its value when created becomes the upper clamp.
  std::int32_t maxHealth = 100;
  // Held for scene content; a death uses none of them.
  bool spinSlotsOnDeath = false;
  float distanceHealthMultiplier = 5.0f;
  std::int32_t scoreValue = 100;
  std::vector<engine::Ref<engine::SceneObject>> deathspawnPrefabs;
  engine::SceneEvent<> onDeath;

  bool isDead() const { return dead_; }
  engine::Ref<Managers::GameManager> gameManager() const { return gameManager_; }
  engine::Ref<engine::SceneObject> healthBar() const { return healthBar_; }
  engine::Ref<engine::Image> healthMeterImage() const { return healthMeterImage_; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CreateHealthBar();
  void OnDamageDealt(engine::Ref<DamageReceiver> receiver, DamageInfo& damage);

  bool dead_ = false;
  engine::Ref<Managers::GameManager> gameManager_;
  engine::Ref<engine::SceneObject> healthBar_;
  engine::Ref<engine::Image> healthMeterImage_;
};

}  // namespace SolvaneGames
