#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "foundation/kit/ranged_value.h"

namespace engine {
class MemberTable;
}
namespace SolvaneGames {
class DamageInfo;
}

// A barrel or crate that explodes once its durability is spent: its collider goes off first, so
// no later blast or area hit finds it again; then, one collider per frame, everything within
// `BlastRadius` on `LayersAffected` takes a hit (an actor through its damage handler, anything
// else by the message "TakeDamage" sent upwards, which sets off other explodables), and the
// object is destroyed after the last one. Reached by the message "TakeDamage" with a record.
class Explodable : public engine::Behaviour {
  ENGINE_COMPONENT(Explodable)

 public:
  engine::Ref<engine::SceneObject> ExplosionEffect;
  float durability = 200.0f;
  float BlastRadius = 10.0f;
  KORVEX::RangedInt blastDamage{10, 50};
  std::int32_t LayersAffected = 0;

  engine::Ref<engine::Collider> collider() const { return collider_; }
  bool hasExploded() const { return exploded_; }

  void TakeDamage(SolvaneGames::DamageInfo& damageInfo);
  void TakeDamage(float damage);

  void Awake() override { collider_ = GetComponent<engine::Collider>(); }

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine Blast();
  void Hit(const engine::Ref<engine::Collider>& struck) const;

  engine::Ref<engine::Collider> collider_;
  bool exploded_ = false;
};
