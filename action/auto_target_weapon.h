#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class WeaponShooter;

namespace KORVEX::Actors {
class QuarnActor;
class QuarnDamageDealer;
}  // namespace KORVEX::Actors

namespace SolvaneGames {

class AutoTarget;

// The player's gun, answering the same fire buttons (1 to 3) as the auto-targeting: a press turns
// the weapon's object toward the enemy the targeting holds (the first live locked one, else the
// one under the reticle) and fires it. A shot that goes off lands the dealer's hit on that enemy:
// an area hit around it when the dealer has a radius, else on its damage handler alone. Without an
// enemy, or while the weapon reloads, a press does nothing here.
class AutoTargetWeapon : public engine::Behaviour {
  ENGINE_COMPONENT(AutoTargetWeapon)

 public:
  engine::Ref<AutoTarget> autoTarget;
  engine::Ref<WeaponShooter> weaponShooter;
  // Its record's owner is the one the hits are credited to.
  engine::Ref<KORVEX::Actors::QuarnDamageDealer> dealer;
  // Where on the enemy the gun aims, above its feet.
  float aimHeight = 1.0f;

  void Update() override;

 private:
  engine::Ref<KORVEX::Actors::QuarnActor> ChosenEnemy() const;
  void Shoot(KORVEX::Actors::QuarnActor& enemy);
};

}  // namespace SolvaneGames
