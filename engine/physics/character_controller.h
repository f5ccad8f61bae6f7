#pragma once

#include <cstdint>

#include "engine/core/component_type.h"
#include "engine/physics/collider.h"

namespace engine {

class CharacterController;

// A collider that a character move ran into.
struct ControllerColliderHit {
  CharacterController& controller;
  Collider& collider;
  Ref<Rigidbody> rigidbody;  // of the collider, absent when it stands alone
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  Vector3 moveDirection{0.0f};
  float moveLength = 0.0f;

  SceneObject& sceneObject() const { return collider.sceneObject(); }
  Transform& transform() const { return collider.transform(); }
};

// Components on a character's object that want its hits implement this; each hit of a move
// reaches them before Move returns.
class ControllerColliderHitReceiver {
 public:
  virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;

 protected:
  ~ControllerColliderHitReceiver() = default;
};

// An upright capsule moved only by Move, with collide-and-slide, steps and a slope limit. Its
// feet sit at the object's origin when `center` is (0, height / 2, 0). It never joins a rigid
// body; its trigger flag stays off.
class CharacterController final : public Collider {
  ENGINE_COMPONENT(CharacterController)

 public:
  CharacterController() = default;

  // Moves by `motion` now (the object's transform follows), answering CollisionFlags bits.
  std::uint32_t Move(Vector3 motion);
  // Moves at `speed` over this frame's time along the ground, falling by gravity; answers
  // whether it is grounded.
  bool SimpleMove(Vector3 speed);

  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  std::uint32_t collisionFlags() const { return flags_; }
  // Of the last move; still readable once the controller is disabled.
  Vector3 velocity() const { return velocity_; }

  Vector3 center() const { return settings_.center; }
  void SetCenter(Vector3 center) { Change(&CharacterSettings::center, center); }
  float radius() const { return settings_.radius; }
  void SetRadius(float radius) { Change(&CharacterSettings::radius, radius); }
  float height() const { return settings_.height; }
  void SetHeight(float height) { Change(&CharacterSettings::height, height); }
  float slopeLimit() const { return settings_.slopeLimit; }
  void SetSlopeLimit(float degrees) { Change(&CharacterSettings::slopeLimit, degrees); }
  float stepOffset() const { return settings_.stepOffset; }
  void SetStepOffset(float offset) { Change(&CharacterSettings::stepOffset, offset); }
  float skinWidth() const { return settings_.skinWidth; }
  void SetSkinWidth(float width) { Change(&CharacterSettings::skinWidth, width); }
  // Off: bodies, triggers and other controllers' moves pass through the capsule; queries still
  // hit it, and its own moves still collide.
  bool detectCollisions() const { return settings_.detectCollisions; }
  void SetDetectCollisions(bool detect) { Change(&CharacterSettings::detectCollisions, detect); }

 protected:
  ColliderShape shape() const override;

 private:
  ColliderId AddTo(PhysicsWorld& world, const ColliderDesc& desc) const override;
  template <class T>
  void Change(T CharacterSettings::*member, T value) {
    settings_.*member = value;
    if (PhysicsWorld* world = liveWorld()) {
      world->SetSettings(id(), settings_);
    }
  }
  void DeliverHits(PhysicsWorld& world);

  CharacterSettings settings_;
  std::uint32_t flags_ = kCollidedNone;
  Vector3 velocity_{0.0f};
  Vector3 fallVelocity_{0.0f};  // SimpleMove's, reset on the ground
};

}  // namespace engine
