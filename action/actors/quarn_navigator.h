#pragma once

#include <cstdint>

#include "action/actors/target_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_agent.h"

namespace KORVEX::Actors {

class QuarnActor;

// Moves a computer-controlled actor along the navigation mesh with the agent on its object: the
// agent plans and steers, the animation's root motion moves the body, and the agent is pulled
// back toward the body when it runs ahead. The hub finds it beside itself. Without an agent its
// operations do nothing.
class QuarnNavigator : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnNavigator)

 public:
  float walkSpeed = 3.5f;
  float runSpeed = 7.0f;
  float turnSpeed = 3.0f;
  // How far the agent may run ahead of the body before it is pulled back.
  float maxAgentDistance = 0.01f;
  // The share of its lead the agent keeps when pulled back.
  float worldDeltaModifier = 0.9f;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Vector3 lastPosition{0.0f};
  // Units per second the body moved in the last frame; -1 until first measured.
  float agentMoveVelocity = -1.0f;
  engine::Ref<QuarnActor> actor;

  const TargetInfo& targetInfo() const { return targetInfo_; }
  // Taken only when the transform exists.
  void SetTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& transform);
  void ResetTarget() { targetInfo_.Reset(); }

  // The agent's speeds; 0 without an agent.
  float speed() const { return navMeshAgent ? navMeshAgent->speed() : 0.0f; }
  void SetSpeed(float value);
  float angularSpeed() const { return navMeshAgent ? navMeshAgent->angularSpeed() : 0.0f; }
  void SetAngularSpeed(float value);
  void SetDestination(engine::Vector3 point);
  // The nearest mesh point within `maxDistance` over all areas; the zero vector when there is none.
  static engine::Vector3 GetNavMeshHeight(engine::Vector3 point, float maxDistance);
  // The unit vector to the transform (zero when they are within 1e-5).
  engine::Vector3 DirectionToTarget(const engine::Transform& target) const;
  // Degrees between the way to the transform and the forward direction.
  float AngleToTarget(const engine::Transform& target) const;
  void MatchNavMeshStoppingDistanceToInteractDistance();
  // Turns toward the next turn of the agent's path (half a unit above it), else toward the
  // hub's active target; only while the hub has one and is not dead.
  void UpdateDirection();
  void TurnTowardsPosition(engine::Vector3 point);
  // The rest of the path is no longer than the stopping distance (false without an agent).
  bool AgentStopping() const;
  // No path is pending and the agent is stopping.
  bool AgentDone() const;
  // Wanders to a random mesh point within `distance` of the origin on the given areas, trying a
  // new point each frame until one is found.
  void SetRandomAgentDestination(engine::Vector3 origin, float distance, std::int32_t areaMask);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnAnimatorMove() override;

 private:
  engine::Routine WanderTo(engine::Vector3 origin, float distance, std::int32_t areaMask);

  TargetInfo targetInfo_;
};

}  // namespace KORVEX::Actors
