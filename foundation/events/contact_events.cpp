/*
 * Contacts are filtered by tag, then either push an actor's rigid body or raise a scene event with
 * the other object. TriggerEvent sends triggers and collisions through OnContact; collisions pass
 * OnCollisionContact first, which sets isCollision around the call so the shared filter can tell
 * them apart. CollisionEvent has a shorter path that tests the tag alone.
 */
#include "foundation/events/contact_events.h"

#include "action/quarn_actor.h"
#include "engine/physics/rigidbody.h"

namespace KORVEX {

void PhysicsForce::OnTriggerStay(engine::Collider& other) {
  if (!tagMask.IsInTagMask(other.tag())) return;
  const engine::Ref<KORVEX::Actors::QuarnActor> actor =
      KORVEX::Actors::QuarnActor::FindActorForTransform(other.transform());
  if (!actor) return;
  if (const engine::Ref<engine::Rigidbody> body = actor->GetComponent<engine::Rigidbody>()) {
    body->AddForce(forceVector, forceMode);
  }
}

namespace Events {

void TriggerEvent::Awake() {
  // The other modes leave the collider's trigger setting as it is.
  if (behavior != BehaviorType::TriggerOnlyEnforce) return;
  if (const engine::Ref<engine::Collider> collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

void TriggerEvent::OnTriggerEnter(engine::Collider& other) { OnContact(other, m_onTriggerEnter); }

void TriggerEvent::OnTriggerStay(engine::Collider& other) { OnContact(other, m_onTriggerStay); }

void TriggerEvent::OnTriggerExit(engine::Collider& other) { OnContact(other, m_onTriggerExit); }

void TriggerEvent::OnCollisionEnter(const engine::Collision& collision) {
  OnCollisionContact(collision, m_onTriggerEnter);
}

void TriggerEvent::OnCollisionStay(const engine::Collision& collision) {
  OnCollisionContact(collision, m_onTriggerStay);
}

void TriggerEvent::OnCollisionExit(const engine::Collision& collision) {
  OnCollisionContact(collision, m_onTriggerExit);
}

void TriggerEvent::OnContact(engine::Collider& other, SceneObjectEvent& event) {
  // A real trigger contact arrives with the flag clear, so in CollisionsOnly mode it stops here.
  if (behavior == BehaviorType::CollisionsOnly && !isCollision) return;
  if (!tagMask.IsInTagMask(other.tag())) return;
  if (ignoreOtherTriggers && other.isTrigger()) return;
  event.Invoke(other.sceneObject());
}

void TriggerEvent::OnCollisionContact(const engine::Collision& collision, SceneObjectEvent& event) {
  isCollision = true;
  engine::Collider& other = collision.collider();
  // TriggerOnly is the one mode that rejects collisions here; TriggerOnlyEnforce still passes on
  // any that arrive.
  if (behavior != BehaviorType::TriggerOnly && tagMask.IsInTagMask(other.tag()) &&
      (!ignoreOtherTriggers || !other.isTrigger())) {
    // OnContact repeats the tag and trigger tests, so a changed filter has to be changed in both
    // places.
    OnContact(other, event);
  }
  // Cleared after the listeners have run, so they can read isCollision to learn which kind of
  // contact raised the event.
  isCollision = false;
}

void CollisionEvent::OnCollisionEnter(const engine::Collision& collision) { OnTagged(collision, m_onCollisionEnter); }

void CollisionEvent::OnCollisionExit(const engine::Collision& collision) { OnTagged(collision, m_onCollisionExit); }

void CollisionEvent::OnTagged(const engine::Collision& collision, SceneObjectEvent& event) {
  engine::SceneObject& other = collision.sceneObject();
  if (tagMask.IsInTagMask(other.tag())) event.Invoke(other);
}

}  // namespace Events

}  // namespace KORVEX
