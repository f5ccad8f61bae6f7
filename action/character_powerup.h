#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "action/pickup_motion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/fx/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace KORVEX::Actors {
class QuarnActor;
}

// A collectible that boosts one stat of the scene's first actor by a share of its base value,
// through a named message, and destroys itself once its flat pick-up sound is over.
class CharacterPowerup : public engine::Behaviour {
  ENGINE_COMPONENT(CharacterPowerup)

 public:
  enum class BoosterTypes : std::int32_t { ARMOR = 0, POWER = 1, SHIELD = 2, SPEED = 3 };

  std::string powerupName = "New Powerup";
  BoosterTypes powerupType = BoosterTypes::ARMOR;
  // Percent of the base value.
  std::int32_t powerupValue = 25;
  // Empty: "Player" only.
  std::vector<std::string> authorizedTags;
  std::string pickupMessage = "You collected up a {0}";
  SolvaneGames::PickupMotion motion;
  engine::AudioClipPtr pickupSound;

  bool isPickedUp() const { return isPickedUp_; }
  void Initialize();
  // Sends the booster's message with powerupValue percent of the receiver's base value to the
  // receiver's object and its children.
  static void ApplyBooster(const engine::Ref<KORVEX::Actors::QuarnActor>& receiver, BoosterTypes type,
                           std::int32_t value);

  void Start() override { Initialize(); }
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Bob();
  engine::Routine QueueSelfDestruct();

  bool isPickedUp_ = false;
  bool settling_ = false;
  engine::Ref<engine::Rigidbody> parentBody_;
  engine::Ref<engine::Transform> bobReference_;
  engine::Ref<engine::AudioSource> audioSource_;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<engine::Collider> collider_;
};
