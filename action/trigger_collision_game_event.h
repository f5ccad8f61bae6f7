#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

// Forwards the contacts of the collider on its object (taken when created) to the game's collider
// channels, the other collider first. Without a collider of its own it forwards only solid
// collisions, whose channel names no own collider.
class TriggerCollisionGameEvent : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerCollisionGameEvent)

 public:
  engine::Ref<engine::Collider> ownCollider() const { return collider_; }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Collider> collider_;
};
