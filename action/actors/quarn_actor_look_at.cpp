/*
 * Steers an animator's look-at point around the head with a limited turning speed and a gradually
 * changing weight. Start places the point one unit ahead of the head; each IK pass turns it toward
 * the target, then hands point and weight to the animator.
 */
#include "action/actors/quarn_actor_look_at.h"

#include "engine/core/time.h"
#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"

namespace KORVEX::Actors {

void QuarnActorLookAt::Start() {
  if (!head) {
    SetEnabled(false);
    return;
  }
  animator = GetComponent<engine::Animator>();
  lookAtTargetPosition = head->position() + transform().forward();
  lookAtPosition = lookAtTargetPosition;
}

void QuarnActorLookAt::OnAnimatorIK(int /*layerIndex*/) {
  if (!head) return;
  const float frameTime = engine::Time::deltaTime();
  const engine::Vector3 headAt = head->position();
  // Levels the target with the head, so a height set by a caller is overwritten and the gaze stays
  // horizontal.
  lookAtTargetPosition.y = headAt.y;
  // A full turn per second at most; the distance follows the target at once.
  lookAtPosition = headAt + engine::RotateTowards(lookAtPosition - headAt, lookAtTargetPosition - headAt,
                                                  frameTime * 6.28f, engine::kInfinity);
  const float goal = looking ? 1.0f : 0.0f;
  // The times are for a full change of weight: 0.2 seconds with 0.02 second frames moves it by 0.1
  // a frame.
  const float rate = goal > lookAtWeight ? frameTime / lookAtHeatTime : frameTime / lookAtCoolTime;
  lookAtWeight = engine::MoveTowards(lookAtWeight, goal, rate);
  if (!animator) return;
  animator->SetLookAtWeight(lookAtWeight, 0.2f, 0.5f, 0.7f, 0.5f);
  animator->SetLookAtPosition(lookAtPosition);
}

}  // namespace KORVEX::Actors
