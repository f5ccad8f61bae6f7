#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/physics/collider.h"

// A trigger volume that raises its events for objects whose tag is one of `tagList`, split at
// each comma (nothing trimmed: "Player, Enemy" lists " Enemy"). Not the foundation's
// KORVEX::Events::TriggerEvent.
class TriggerEvent : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerEvent)

 public:
  std::string tagList = "Player,Enemy";
  engine::SceneEvent<> onTriggerEnter;
  engine::SceneEvent<> onTriggerStay;
  engine::SceneEvent<> onTriggerExit;

  const engine::Ref<engine::Collider>& collider() const { return collider_; }
  const std::vector<std::string>& recognizedTags() const { return recognizedTags_; }
  // Raises `onTriggerEnter` as if a recognized object had entered.
  void EventTrigger() { onTriggerEnter.Invoke(); }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool Recognizes(const engine::Collider& other) const;

  engine::Ref<engine::Collider> collider_;
  std::vector<std::string> recognizedTags_;
};

// Deactivates its object at every game over, from creation on.
class DisableOnGameOver : public engine::Behaviour {
  ENGINE_COMPONENT(DisableOnGameOver)

 public:
  void Awake() override;

 private:
  void OnGameOver() { sceneObject().SetActive(false); }
};

// Takes its object out when created: this build is not the standalone one.
class StandaloneOnly : public engine::Behaviour {
  ENGINE_COMPONENT(StandaloneOnly)

 public:
  bool destroyInsteadOfDeactivate = false;

  void Awake() override;
};
