#pragma once

#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_types.h"
#include "foundation/events/tag_layer_mask_event.h"

namespace KORVEX {

// Pushes the actor of each tagged collider that stays in its trigger: `forceVector` in
// `forceMode` on the rigid body of the actor's object, every physics step. An actor without a
// rigid body, or a collider without an actor, is left alone.
class PhysicsForce : public TagLayerMaskEvent {
  ENGINE_COMPONENT(PhysicsForce)

 public:
  engine::ForceMode forceMode = engine::ForceMode::Force;
  engine::Vector3 forceVector{0.0f, 0.0f, 0.0f};

  void OnTriggerStay(engine::Collider& other) override;
};

namespace Events {

// Turns tagged contacts into scene events with the other object. Collisions and triggers raise
// the same three events, by `behavior`; the cool-down timer is not touched by them.
class TriggerEvent : public TagLayerMaskEvent {
  ENGINE_COMPONENT(TriggerEvent)

 public:
  enum class BehaviorType { TriggerOnly = 0, TriggerOnlyEnforce = 1, CollisionsAndTriggers = 2, CollisionsOnly = 3 };

  BehaviorType behavior = BehaviorType::CollisionsAndTriggers;
  bool ignoreOtherTriggers = true;
  SceneObjectEvent m_onTriggerEnter;
  SceneObjectEvent m_onTriggerStay;
  SceneObjectEvent m_onTriggerExit;
  // Set while a handler runs for a collision.
  bool isCollision = false;

  SceneObjectEvent& onTriggerEnter() { return m_onTriggerEnter; }
  SceneObjectEvent& onTriggerStay() { return m_onTriggerStay; }
  SceneObjectEvent& onTriggerExit() { return m_onTriggerExit; }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void OnContact(engine::Collider& other, SceneObjectEvent& event);
  void OnCollisionContact(const engine::Collision& collision, SceneObjectEvent& event);
};

// Raises its events when a collision with a tagged object begins and ends; trigger contacts keep
// the base's cool-down.
class CollisionEvent : public TagLayerMaskEvent {
  ENGINE_COMPONENT(CollisionEvent)

 public:
  SceneObjectEvent m_onCollisionEnter;
  SceneObjectEvent m_onCollisionExit;

  SceneObjectEvent& onCollisionEnter() { return m_onCollisionEnter; }
  SceneObjectEvent& onCollisionExit() { return m_onCollisionExit; }

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void OnTagged(const engine::Collision& collision, SceneObjectEvent& event);
};

}  // namespace Events

}  // namespace KORVEX
