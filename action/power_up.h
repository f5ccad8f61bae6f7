#pragma once

#include <string>

#include "action/pickup_item.h"

// A pick-up that announces its buff as an effect on the player's actor and, once its sound is
// over, destroys itself instead of going back to a pool.
class PowerUp : public PickupItem {
  ENGINE_COMPONENT(PowerUp)

 public:
  std::string pickupMessage = "You collected up a {0}";

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine QueueSelfDestruct();
};
