#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/trail_renderer.h"
#include "engine/math/vector.h"
#include "foundation/behaviours/audio_one_shot.h"

namespace SolvaneGames {

// The tracer shot on a pooled object. On its first frame out of the pool it casts one ray along
// its forward direction, reports a struck receiver on the game's damage channel, then flies its
// tracer from one unit behind to the struck object (or 100 units ahead, or the aim point when one
// is set), plays its impact there and goes back to its pool.
class Projectile : public engine::Behaviour {
  ENGINE_COMPONENT(Projectile)

 public:
  // Its object is taken from the pools at each shot, which plays the sound.
  engine::Ref<AudioOneShot> audioEffect;
  // Progress per second is 1 / (1 - tracerSpeed); 1 or more puts the tracer at its end at once.
  float tracerSpeed = 1.0f;
  float tracerLifetime = 0.5f;
  std::int32_t layerMask = 0;
  // The damage roll, maximum excluded.
  std::int32_t baseDamageMin = 10;
  std::int32_t baseDamageMax = 15;
  engine::Ref<engine::SceneObject> stoneImpactPrefab;

  void SetAimPoint(const engine::Ref<engine::Transform>& aimPoint) { aimPoint_ = aimPoint; }
  engine::Ref<engine::Transform> aimPoint() const { return aimPoint_; }
  bool hasFired() const { return hasFired_; }
  engine::Vector3 tracerEndPosition() const { return tracerEndPos_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Fire();
  float TracerProgress() const;
  void Despawn();

  engine::Ref<engine::Transform> aimPoint_;
  engine::Ref<engine::TrailRenderer> trailRenderer_;
  float tracerTimer_ = 0.0f;
  engine::Vector3 tracerStartPos_{0.0f};
  engine::Vector3 tracerEndPos_{0.0f};
  bool hasFired_ = false;
};

}  // namespace SolvaneGames
