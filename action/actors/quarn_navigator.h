#pragma once

#include "action/actors/target_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_agent.h"

namespace KORVEX::Actors {

class QuarnActor;

// Moves a computer-controlled actor along the navigation mesh with the agent on its object; the
// hub finds it beside itself. Without an agent its operations do nothing.
class QuarnNavigator : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnNavigator)

 public:
  float walkSpeed = 3.5f;
  float runSpeed = 7.0f;
  float turnSpeed = 3.0f;
  float maxAgentDistance = 0.01f;
  float worldDeltaModifier = 0.9f;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<QuarnActor> actor;

  const TargetInfo& targetInfo() const { return targetInfo_; }
  // Taken only when the transform exists.
  void SetTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& transform);
  void ResetTarget() { targetInfo_.Reset(); }

  // The agent's speeds; 0 without an agent.
  float speed() const { return navMeshAgent ? navMeshAgent->speed() : 0.0f; }
  void SetSpeed(float value);
  void SetAngularSpeed(float value);
  void MatchNavMeshStoppingDistanceToInteractDistance();
  // Turns toward the next turn of the agent's path (half a unit above it), else toward the
  // hub's active target; only while the hub has one and is not dead.
  void UpdateDirection();
  void TurnTowardsPosition(engine::Vector3 point);

  void Awake() override;

 private:
  TargetInfo targetInfo_;
};

}  // namespace KORVEX::Actors
