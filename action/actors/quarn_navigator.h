#pragma once

#include "action/actors/target_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace KORVEX::Actors {

class QuarnActor;

// Moves a computer-controlled actor along the navigation mesh; the hub finds it beside itself.
class QuarnNavigator : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnNavigator)

 public:
  float walkSpeed = 3.5f;
  float runSpeed = 7.0f;
  float turnSpeed = 3.0f;
  float maxAgentDistance = 0.01f;
  float worldDeltaModifier = 0.9f;
  engine::Ref<QuarnActor> actor;

  const TargetInfo& targetInfo() const { return targetInfo_; }
  // Taken only when the transform exists.
  void SetTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& transform);
  void ResetTarget() { targetInfo_.Reset(); }

  void Awake() override;

 private:
  TargetInfo targetInfo_;
};

}  // namespace KORVEX::Actors
