#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_event.h"

namespace SolvaneGames {

// Turns the contacts of its object into scene-bound events. After each one it stays enabled only
// when `isRepeatable`; a disabled one raises nothing.
class ColliderEventTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(ColliderEventTrigger)

 public:
  bool isRepeatable = true;
  engine::SceneEvent<> onCollisionEnter;
  engine::SceneEvent<> onCollisionStay;
  engine::SceneEvent<> onCollisionExit;
  engine::SceneEvent<> onTriggerEnter;
  engine::SceneEvent<> onTriggerStay;
  engine::SceneEvent<> onTriggerExit;

  void OnCollisionEnter(const engine::Collision& /*collision*/) override { Raise(onCollisionEnter); }
  void OnCollisionStay(const engine::Collision& /*collision*/) override { Raise(onCollisionStay); }
  void OnCollisionExit(const engine::Collision& /*collision*/) override { Raise(onCollisionExit); }
  void OnTriggerEnter(engine::Collider& /*other*/) override { Raise(onTriggerEnter); }
  void OnTriggerStay(engine::Collider& /*other*/) override { Raise(onTriggerStay); }
  void OnTriggerExit(engine::Collider& /*other*/) override { Raise(onTriggerExit); }

 private:
  // Contacts reach disabled components too; a trigger that is not repeatable has had its one go.
  void Raise(engine::SceneEvent<>& event) {
    if (!enabled()) return;
    event.Invoke();
    SetEnabled(isRepeatable);
  }
};

}  // namespace SolvaneGames
