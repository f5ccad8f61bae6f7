/*
 * Runs a timed button-matching game that picks enemies for the player to attack. Trigger events
 * keep the candidate list current, while Update reads the buttons and, when the window ends or the
 * right button is pressed, closes the old window and opens the next. An enemy moves from candidate
 * to nearest target and, on a matching press, to the locked pool. A kill takes it out of both
 * lists. The trigger handlers work even when the reticle is switched off, since only Update checks
 * that setting.
 */
#include "action/auto_target.h"

#include <algorithm>
#include <cctype>
#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "action/quarn_actor.h"
#include "action/targetable.h"
#include "action/targeting_controls.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/kit/extension_methods.h"
#include "foundation/timers/target_marker.h"
#include "game/input/input_controller.h"

namespace SolvaneGames {

using Events::GameEvents;
using KORVEX::Actors::QuarnActor;

namespace {

// The fire buttons that can match a reticle colour.
constexpr int kFirstFireButton = 1;
constexpr int kLastFireButton = 3;

// Tags are lowered before comparing, so "Enemy" and "ENEMY" both match. The unsigned char
// parameter matters because tolower is undefined for negative values other than EOF.
bool IsEnemy(const engine::Collider& collider) {
  std::string tag = collider.sceneObject().tag();
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
  return tag == "enemy";
}

bool Holds(const std::vector<AutoTarget::ActorRef>& pool, const AutoTarget::ActorRef& actor) {
  return std::find(pool.begin(), pool.end(), actor) != pool.end();
}

void Forget(std::vector<AutoTarget::ActorRef>& pool, const AutoTarget::ActorRef& actor) {
  pool.erase(std::remove(pool.begin(), pool.end(), actor), pool.end());
}

// A reference tests false once its object is gone. Such entries must leave before the pools are
// counted, or a destroyed enemy would keep occupying a lock slot.
void ForgetDestroyed(std::vector<AutoTarget::ActorRef>& pool) {
  pool.erase(std::remove_if(pool.begin(), pool.end(), [](const AutoTarget::ActorRef& actor) { return !actor; }),
             pool.end());
}

}  // namespace

void AutoTarget::Awake() {
  if (!volumeSource) {
    if (const auto source = GetComponentInChildren<AutoTargetSource>(true)) volumeSource = source->transform();
  }
  if (volumeTrigger) volumeTrigger->SetIsTrigger(true);
  if (attackTrigger) attackTrigger->SetIsTrigger(true);
}

void AutoTarget::OnEnable() {
  GameEvents::ColliderTrigger::triggerEnter.Add(*this, &AutoTarget::OnTriggerEntered);
  GameEvents::ColliderTrigger::triggerStay.Add(*this, &AutoTarget::OnTriggerStayed);
  GameEvents::ColliderTrigger::triggerExit.Add(*this, &AutoTarget::OnTriggerExited);
  ActorEvents::actorKilled.Add(*this, &AutoTarget::OnActorKilled);
}

// Each subscription made in OnEnable needs its counterpart here. The pools keep their contents
// while the component is disabled.
void AutoTarget::OnDisable() {
  GameEvents::ColliderTrigger::triggerEnter.Remove(*this, &AutoTarget::OnTriggerEntered);
  GameEvents::ColliderTrigger::triggerStay.Remove(*this, &AutoTarget::OnTriggerStayed);
  GameEvents::ColliderTrigger::triggerExit.Remove(*this, &AutoTarget::OnTriggerExited);
  ActorEvents::actorKilled.Remove(*this, &AutoTarget::OnActorKilled);
}

void AutoTarget::Update() {
  if (!useTargetingReticle) return;
  ReadFireButtons();
  if (!targetReticle && targetReticlePrefab) targetReticle = engine::Instantiate(targetReticlePrefab, volumeSource);
  // With no press the button index is -1 and before the first draw the colour index is 0, so
  // neither can cause a false match.
  if (currentReticleTime < 0.0f || lastButtonIndex == currentColorIndex) RunWindowStep();
  if (targetReticle) {
    PlaceReticle();
    // The window only runs down while a reticle exists.
    currentReticleTime -= engine::Time::deltaTime();
  }
}

// The highest number pressed this frame wins.
void AutoTarget::ReadFireButtons() {
  lastButtonIndex = -1;
  for (int button = kFirstFireButton; button <= kLastFireButton; ++button) {
    if (InputController::buttonDown(static_cast<std::size_t>(button))) lastButtonIndex = button;
  }
}

void AutoTarget::PlaceReticle() {
  engine::Transform& reticle = targetReticle->transform();
  // The position starts from zero each frame, otherwise positionOffset would add up from frame to
  // frame.
  reticle.SetLocalPosition(engine::Vector3(0.0f));
  if (const auto camera = engine::Camera::main()) reticle.LookAt(camera->transform().position());
  reticle.Translate(positionOffset);
  reticle.SetLocalEulerAngles(reticle.localEulerAngles() + rotationOffset);
}

void AutoTarget::RunWindowStep() {
  // The old window is closed first, because it still needs the button and the remaining time that
  // are reset further down.
  if (nearestTarget) EndWindowOnTarget();
  lastButtonIndex = -1;
  ForgetDestroyed(attackPool);
  ForgetDestroyed(targetPool);
  ForgetDestroyed(targetsPool);
  if (poolHasRoom()) {
    if (targetReticle) targetReticle->SetActive(true);
    DrawColor();
    // The colour drawn just before is provisional: each nearer candidate found here draws a new
    // one, and the last draw is the one to match.
    ChooseNearestTarget();
  } else if (targetReticle) {
    // With the pool full no new enemy is chosen; the marker is told to lock instead.
    if (const auto marker = targetReticle->GetComponent<TargetMarker>()) marker->TargetLock();
  }
  currentReticleTime = targetWindowTime;
}

// A press counts only while the window is still open; a window that ran out moves on unless
// the nearest is kept.
void AutoTarget::EndWindowOnTarget() {
  // No colour check is needed here: while time is left, Update only gets this far when the button
  // matches the colour.
  if (lastButtonIndex >= 0 && currentReticleTime >= 0.0f) {
    GameEvents::Player::playerAttack.Raise();
    if (poolHasRoom()) targetPool.push_back(nearestTarget);
    // Leaving the candidates keeps a freshly locked enemy from being offered again in the next
    // window.
    if (!onlyTargetNearest) Forget(targetsPool, nearestTarget);
    nearestTarget = {};
  } else if (!onlyTargetNearest) {
    // The passed-over enemy is only dropped for now. If it is still inside a volume, the next stay
    // event appends it to the end of the list, so the choice can rotate among candidates.
    Forget(targetsPool, nearestTarget);
    nearestTarget = {};
  }
}

void AutoTarget::DrawColor() {
  currentColorIndex = engine::Random::Range(1, static_cast<int>(reticleColors.size()));
  // An index beyond the list, as when the list holds nothing but entry 0, leaves the sprites in
  // their present colour.
  if (!targetReticle || currentColorIndex >= static_cast<int>(reticleColors.size())) return;
  const engine::Color color = reticleColors[static_cast<std::size_t>(currentColorIndex)];
  for (const auto& sprite : targetReticle->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = color;
}

void AutoTarget::ChooseNearestTarget() {
  if (targetsPool.empty()) {
    // If a prefab is set, Update creates a fresh reticle on its next run.
    DestroyReticle();
    return;
  }
  // The loop walks a copy, so a change to the pool along the way cannot invalidate it.
  for (const auto& candidate : std::vector<ActorRef>(targetsPool)) {
    // Distance is tested before sight, so a ray is only spent on a candidate that would win. With
    // visible candidates at distances 5, 3 and 4, the first two are taken in turn and the third is
    // rejected.
    if (!IsCloserThanNearest(candidate) || !CanSee(candidate)) continue;
    nearestTarget = candidate;
    DrawColor();
  }
  if (!targetReticle) return;
  targetReticle->transform().SetParent(nearestTarget ? engine::Ref<engine::Transform>(nearestTarget->transform())
                                                     : engine::Ref<engine::Transform>());
  targetReticle->transform().SetLocalPosition(engine::Vector3(0.0f));
  targetReticle->SetActive(true);
}

// Distances are measured in this component's local space; a tie keeps the earlier one.
bool AutoTarget::IsCloserThanNearest(const ActorRef& candidate) {
  // The nearest is measured anew for each comparison, as its stored position may be out of date. A
  // target kept from the last window competes too, and a candidate must be strictly closer to
  // replace it.
  if (nearestTarget) currentNearest = transform().InverseTransformPoint(nearestTarget->transform().position());
  nextPosition = transform().InverseTransformPoint(candidate->transform().position());
  return !nearestTarget || glm::length(nextPosition) < glm::length(currentNearest);
}

bool AutoTarget::CanSee(const ActorRef& candidate) const {
  return !requireLineOfSight ||
         ExtensionMethods::HasLineOfSight(transform(), candidate->transform(), layerMask, engine::Physics::kInfinity);
}

// The reference goes at once, so nothing later in the frame moves an object on its way out.
void AutoTarget::DestroyReticle() {
  if (!targetReticle) return;
  const engine::Ref<engine::SceneObject> reticle = std::exchange(targetReticle, {});
  if (volumeForwarder) reticle->transform().SetParent(volumeForwarder->transform());
  reticle->transform().SetLocalPosition(engine::Vector3(0.0f));
  reticle->SetActive(false);
  engine::Destroy(reticle);
}

void AutoTarget::ClearTargets() {
  DestroyReticle();
  targetPool.clear();
  targetsPool.clear();
}

// The search goes up through the parents, so a collider on a body part still leads to its actor.
// Callers must handle an empty result.
AutoTarget::ActorRef AutoTarget::EnemyActorOf(engine::Collider& other) const {
  const auto actor = other.GetComponentInParent<QuarnActor>();
  if (!actor) engine::Log::Error("Could not locate QuarnActor for {0}", other.sceneObject().name());
  return actor;
}

void AutoTarget::OnTriggerEntered(engine::Collider& other, engine::Collider& reporter) {
  // Only the bite trigger's own reports count here, whereas the stay and exit handlers accept any
  // reporter.
  if (!IsEnemy(other) || &reporter != attackTrigger.get()) return;
  const ActorRef actor = EnemyActorOf(other);
  // An enemy with several colliders enters more than once but is remembered, and dragged, only the
  // first time.
  if (!actor || Holds(attackPool, actor)) return;
  attackPool.insert(attackPool.begin(), actor);
  if (std::find(dragActors.begin(), dragActors.end(), actor->characterDefinition) == dragActors.end()) return;
  actor->transform().SetParent(attackTrigger->transform());
  // A kinematic body is not moved by forces, so the enemy follows the trigger it was just attached
  // to.
  if (const auto body = actor->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  actor->sceneObject().SendMessage("AddedToDamagePool", engine::SendMessageOptions::DontRequireReceiver);
}

void AutoTarget::OnTriggerStayed(engine::Collider& other, engine::Collider& /*reporter*/) {
  if (!IsEnemy(other)) return;
  const ActorRef actor = EnemyActorOf(other);
  // Stay events repeat, so the pool checks prevent duplicates and keep locked enemies from
  // becoming candidates again.
  if (!actor || !actor->GetComponent<Targetable>() || Holds(targetPool, actor) || Holds(targetsPool, actor)) return;
  targetsPool.push_back(actor);
}

void AutoTarget::OnTriggerExited(engine::Collider& other, engine::Collider& /*reporter*/) {
  if (!IsEnemy(other)) return;
  const ActorRef actor = EnemyActorOf(other);
  // Locks are not touched here: an enemy in targetPool stays locked after it leaves the volume.
  if (!actor || !Holds(targetsPool, actor)) return;
  Forget(targetsPool, actor);
  if (actor == nearestTarget || !nearestTarget) {
    nearestTarget = {};
    currentNearest = engine::Vector3(0.0f);
  }
}

// The dead enemy's reticle goes, and the choice with it, so no later press counts an attack on
// the corpse or locks it.
void AutoTarget::OnActorKilled(ActorRef victim, ActorRef /*killer*/) {
  if (victim && victim == nearestTarget) {
    DestroyReticle();
    nearestTarget = {};
  }
  // Removing the dead enemy from the locked pool frees its slot for another.
  Forget(targetPool, victim);
  Forget(targetsPool, victim);
}

}  // namespace SolvaneGames
