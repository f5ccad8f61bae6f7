/*
 * Keeps an animated body and its navigation agent together while steering toward destinations and
 * targets. `Start` stops the agent from moving the transform; from then on `OnAnimatorMove` places
 * the body from root motion and reins the agent in. `Update` measures the resulting speed and
 * feeds it to the animator. Turning is separate: `UpdateDirection` picks a point and
 * `TurnTowardsPosition` eases toward it, one step per call.
 */
#include "action/actors/quarn_navigator.h"

#include <limits>

#include "action/actors/quarn_animator.h"
#include "action/quarn_actor.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/nav/nav_mesh.h"

namespace KORVEX::Actors {

namespace {

// A QuarnAnimator that plays on a skeletal animator, else none.
QuarnAnimator* WorkingAnimator(const QuarnActor* actor) {
  if (!actor || !actor->animator || !actor->animator->enabled() || !actor->animator->animator) return nullptr;
  return actor->animator.get();
}

}  // namespace

void QuarnNavigator::Awake() {
  actor = GetComponent<QuarnActor>();
  navMeshAgent = GetComponent<engine::NavMeshAgent>();
}

// Starting from the current position keeps a move made while disabled from showing up as a burst
// of speed.
void QuarnNavigator::OnEnable() { lastPosition = transform().position(); }

void QuarnNavigator::Start() {
  // The animation's root motion moves the body; the agent only plans and steers.
  if (navMeshAgent) navMeshAgent->SetUpdatePosition(false);
}

void QuarnNavigator::Update() {
  const engine::Vector3 position = transform().position();
  const float frame = engine::Time::deltaTime();
  // A frame of zero length, as when time is stopped, would divide by zero, so the last speed
  // stays. Moving 0.1 units in 0.02 seconds gives 5.
  if (frame > 0.0f) agentMoveVelocity = glm::distance(position, lastPosition) / frame;
  lastPosition = position;
  if (QuarnAnimator* animator = WorkingAnimator(actor.get()))
    animator->SetFloat(animator->moveSpeedHash, agentMoveVelocity);
}

void QuarnNavigator::OnAnimatorMove() {
  if (!navMeshAgent || !navMeshAgent->enabled() || !actor || !actor->animator || !actor->animator->animator) return;
  const engine::Vector3 root = actor->animator->animator->rootPosition();
  const engine::Vector3 next = navMeshAgent->nextPosition();
  // The animation decides the horizontal position and the agent the height, which keeps the body
  // on the mesh over slopes.
  const engine::Vector3 body(root.x, next.y, root.z);
  transform().SetPosition(body);
  // Both points share a height, so this measures only the horizontal lead. With the defaults, a
  // lead of 1 unit shrinks to 0.9 on this call, while one of 0.01 or less is left alone.
  if (glm::distance(next, body) > maxAgentDistance) {
    navMeshAgent->SetNextPosition(body + (next - body) * worldDeltaModifier);
  }
}

void QuarnNavigator::SetTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& transform) {
  // Without a transform the previous target stays. Storing a target sets no destination; that
  // takes `SetDestination`.
  if (transform) targetInfo_ = {target, transform};
}

void QuarnNavigator::SetSpeed(float value) {
  if (navMeshAgent) navMeshAgent->SetSpeed(value);
}

void QuarnNavigator::SetAngularSpeed(float value) {
  if (navMeshAgent) navMeshAgent->SetAngularSpeed(value);
}

void QuarnNavigator::SetDestination(engine::Vector3 point) {
  if (navMeshAgent) navMeshAgent->SetDestination(point);
}

engine::Vector3 QuarnNavigator::GetNavMeshHeight(engine::Vector3 point, float maxDistance) {
  engine::NavMeshHit hit;
  // A caller can't tell a failed search from a mesh point at the world origin.
  return engine::NavMesh::SamplePosition(point, maxDistance, engine::kAllAreas, &hit) ? hit.position
                                                                                      : engine::Vector3(0.0f);
}

engine::Vector3 QuarnNavigator::DirectionToTarget(const engine::Transform& target) const {
  return engine::Normalized(target.position() - transform().position());
}

float QuarnNavigator::AngleToTarget(const engine::Transform& target) const {
  return engine::Angle(DirectionToTarget(target), transform().forward());
}

void QuarnNavigator::MatchNavMeshStoppingDistanceToInteractDistance() {
  // The stopping distance is a plain copy of the other value, so exact comparison works and spares
  // a repeated write.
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
    // The first corner is where the path starts, so the second is the next turn to face.
    TurnTowardsPosition(corners[1] + raised);
  } else {
    TurnTowardsPosition(actor->activeTargetInfo.transform->position());
  }
}

void QuarnNavigator::TurnTowardsPosition(engine::Vector3 point) {
  const engine::Vector3 direction = engine::Normalized(point - transform().position());
  constexpr float kLowest = std::numeric_limits<float>::lowest();
  if (direction.x < kLowest || direction.z < kLowest) return;
  // Dropping the height keeps the body upright, so the half unit added by `UpdateDirection`
  // doesn't tilt it.
  const engine::Vector3 flat(direction.x, 0.0f, direction.z);
  // A point straight above or below leaves no horizontal direction to look along, so the present
  // rotation is kept.
  const engine::Quaternion wanted = glm::length(flat) > 0.0f ? engine::LookRotation(flat) : transform().rotation();
  // Each call covers a share of the remaining angle: at an angular speed of 3 and a 0.02 second
  // frame, 6 percent. Without an agent the speed is 0 and the body doesn't turn.
  transform().SetRotation(engine::Slerp(transform().rotation(), wanted, engine::Time::deltaTime() * angularSpeed()));
}

bool QuarnNavigator::AgentStopping() const {
  return navMeshAgent && navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance();
}

// The remaining distance can't be relied on while a path is still being computed, so a pending
// path counts as not done.
bool QuarnNavigator::AgentDone() const { return navMeshAgent && !navMeshAgent->pathPending() && AgentStopping(); }

void QuarnNavigator::SetRandomAgentDestination(engine::Vector3 origin, float distance, std::int32_t areaMask) {
  if (navMeshAgent && navMeshAgent->enabled()) StartRoutine(WanderTo(origin, distance, areaMask));
}

engine::Routine QuarnNavigator::WanderTo(engine::Vector3 origin, float distance, std::int32_t areaMask) {
  while (true) {
    // The point may lie off the mesh, and sampling then reaches up to `distance` from it. With a
    // distance of 5 the destination can therefore end up nearly 10 from the origin.
    const engine::Vector3 point = origin + engine::Random::InsideUnitSphere() * distance;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point, distance, areaMask, &hit)) {
      // The agent is tested again because it may have gone during the frames spent searching.
      if (navMeshAgent) navMeshAgent->SetDestination(hit.position);
      co_return;
    }
    // Waiting a frame between tries keeps an origin with no mesh nearby from blocking the game in
    // this loop.
    co_await engine::NextFrame();
  }
}

}  // namespace KORVEX::Actors
