#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

// Pops a burst of loot around itself: each entry whose chance meets a fresh draw is placed at a
// scattered point on the set height and thrown outward. A burst runs each time it is enabled
// (with _spawnOnEnable) and whenever GameEvents::Gameplay::spawnLoot names it; that
// subscription, made when first enabled, lasts as long as the component.
class AdvancedSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(AdvancedSpawner)

 public:
  struct SpawnableObject {
    engine::Ref<engine::SceneObject> objectToSpawn;
    // 1 always; 0 only on a draw of exactly 0.
    float spawnChance = 1.0f;
  };

  bool _usePoolManager = true;
  float _popForce = 2.0f;
  float _popRadius = 1.5f;
  // The world height objects are placed at.
  float _verticalOffset = -1.0f;
  bool _spawnOnEnable = true;
  bool _disableAfterSpawn = true;
  std::vector<SpawnableObject> _spawnableObjects;

  const std::vector<SpawnableObject>& spawnableObjects() const { return _spawnableObjects; }

  void OnEnable() override;
  void OnDestroy() override;

 protected:
  void OnSpawnLoot(engine::Ref<AdvancedSpawner> spawner);

 private:
  void SpawnObjects();
  engine::Ref<engine::SceneObject> Take(const SpawnableObject& entry) const;

  bool _isSpawning = false;
  bool subscribed_ = false;
};
