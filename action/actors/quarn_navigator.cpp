#include "action/actors/quarn_navigator.h"

#include <limits>

#include "action/quarn_actor.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"

namespace KORVEX::Actors {

void QuarnNavigator::Awake() {
  actor = GetComponent<QuarnActor>();
  navMeshAgent = GetComponent<engine::NavMeshAgent>();
}

void QuarnNavigator::SetTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& transform) {
  if (transform) targetInfo_ = {target, transform};
}

void QuarnNavigator::SetSpeed(float value) {
  if (navMeshAgent) navMeshAgent->SetSpeed(value);
}

void QuarnNavigator::SetAngularSpeed(float value) {
  if (navMeshAgent) navMeshAgent->SetAngularSpeed(value);
}

void QuarnNavigator::MatchNavMeshStoppingDistanceToInteractDistance() {
  if (navMeshAgent && actor && navMeshAgent->stoppingDistance() != actor->interactDistance) {
    navMeshAgent->SetStoppingDistance(actor->interactDistance);
  }
}

void QuarnNavigator::UpdateDirection() {
  if (!actor || !actor->HaveActiveTarget() || actor->isDead()) return;
  const std::vector<engine::Vector3> corners =
      navMeshAgent ? navMeshAgent->path().corners : std::vector<engine::Vector3>{};
  const engine::Vector3 raised(0.0f, 0.5f, 0.0f);
  if (corners.size() == 1) {
    TurnTowardsPosition(corners[0] + raised);
  } else if (corners.size() >= 2) {
    TurnTowardsPosition(corners[1] + raised);
  } else {
    TurnTowardsPosition(actor->activeTargetInfo.transform->position());
  }
}

void QuarnNavigator::TurnTowardsPosition(engine::Vector3 point) {
  const engine::Vector3 direction = engine::Normalized(point - transform().position());
  constexpr float kLowest = std::numeric_limits<float>::lowest();
  if (direction.x < kLowest || direction.z < kLowest) return;
  const engine::Vector3 flat(direction.x, 0.0f, direction.z);
  const engine::Quaternion wanted = glm::length(flat) > 0.0f ? engine::LookRotation(flat) : transform().rotation();
  const float angularSpeed = navMeshAgent ? navMeshAgent->angularSpeed() : 0.0f;
  transform().SetRotation(engine::Slerp(transform().rotation(), wanted, engine::Time::deltaTime() * angularSpeed));
}

}  // namespace KORVEX::Actors
