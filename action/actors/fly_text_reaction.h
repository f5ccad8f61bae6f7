#pragma once

#include "action/actors/actor_damage_info.h"
#include "action/actors/damage_reactions.h"
#include "action/fly_text.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace KORVEX::Actors {

// Floats the damage an actor takes as "-<amount>", at most `maxPerSecond` texts a second; the
// hits in between are summed into the next text. It reads the framework's own record; the hits
// that travel as SolvaneGames::DamageInfo show no text.
class IFlyText : public engine::Behaviour, public I_Damagable {
  ENGINE_COMPONENT(IFlyText)

 public:
  engine::Ref<FlyText> flyTextPrefab;
  float maxPerSecond = 8.0f;
  engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Vector3 offset{0.0f};
  // Added on one spawn, taken away on the next.
  engine::Vector3 randomOffset{0.0f};
  bool spawnAsChild = false;

  void OnAttackReceived(SolvaneGames::DamageInfo& /*damageInfo*/) override {}
  void OnAttackReceived(DamageInfo& damageInfo);

 private:
  void Spawn(const std::string& text, bool emphasize);
  engine::Routine AllowSpawningLater();

  float pendingTotal_ = 0.0f;
  bool canSpawn_ = true;
  bool negateOffset_ = false;
};

}  // namespace KORVEX::Actors
