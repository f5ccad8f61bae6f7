/*
 * Carries a character's moves from its object to the physics world and back. Move puts the
 * collider where the transform stands, lets the world do the sliding, then copies flags, velocity
 * and position back and hands out the hits. SimpleMove adds a fall speed kept between calls and
 * goes through Move. Both do nothing unless the collider has a world record and is simulated.
 */
#include "engine/physics/character_controller.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/physics/deliver_to_components.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/transform_pose.h"

namespace engine {

ColliderShape CharacterController::shape() const {
  return CapsuleShape{settings_.center, settings_.radius, settings_.height, 1};
}

ColliderId CharacterController::AddTo(PhysicsWorld& world, const ColliderDesc& desc) const {
  return world.AddCharacter(desc.pose, settings_, desc.layer, desc.owner);
}

std::uint32_t CharacterController::Move(Vector3 motion) {
  PhysicsWorld* world = liveWorld();
  if (world == nullptr || !simulated()) {
    return kCollidedNone;
  }
  Transform& moved = transform();
  world->SetColliderPose(id(), WorldPose(moved), moved.lossyScale());  // it may have been placed
  flags_ = world->MoveCharacter(id(), motion, Time::deltaTime());
  velocity_ = world->CharacterVelocity(id());
  moved.SetPosition(world->CharacterPosition(id()));
  // Delivery comes last, so receivers already see the new position, flags and velocity.
  DeliverHits(*world);
  return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  PhysicsWorld* world = liveWorld();
  if (world == nullptr || !simulated()) {
    return false;
  }
  const float dt = Time::deltaTime();
  // Gravity pulls every move, so that walking downhill keeps to the ground.
  fallVelocity_ = (isGrounded() ? Vector3(0.0f) : fallVelocity_) + world->gravity() * dt;
  // The vertical part of `speed` is dropped. Multiplying by dt again turns speed into distance:
  // from the ground, gravity -10 and dt 0.1 give a fall speed of -1 and a drop of 0.1.
  Move((Vector3(speed.x, 0.0f, speed.z) + fallVelocity_) * dt);
  return isGrounded();
}

void CharacterController::DeliverHits(PhysicsWorld& world) {
  const std::span<const ControllerHit> current = world.CharacterHits(id());
  if (current.empty()) {
    return;
  }
  // A receiver may move the character again, which replaces the world's list.
  const std::vector<ControllerHit> hits(current.begin(), current.end());
  const PhysicsModule& module = PhysicsModule::Current();
  for (const ControllerHit& hit : hits) {
    // Looked up per hit, because an earlier receiver may have removed the collider.
    Collider* other = module.ColliderOf(hit.collider);
    if (other == nullptr) {
      continue;
    }
    const ControllerColliderHit record{
        *this, *other, other->attachedRigidbody(), hit.point, hit.normal, hit.moveDirection, hit.moveLength};
    DeliverToComponents(sceneObject(), "OnControllerColliderHit", [&](Component& component) {
      if (auto* receiver = dynamic_cast<ControllerColliderHitReceiver*>(&component)) {
        receiver->OnControllerColliderHit(record);
      }
    });
  }
}

}  // namespace engine
