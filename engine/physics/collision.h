#pragma once

#include <span>

#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// What a collision callback learns about the other side of a touching pair. Valid only during
// the callback.
class Collision {
 public:
  Collision(Collider& collider, Rigidbody* rigidbody, std::span<const ContactPoint> contacts, Vector3 relativeVelocity,
            Vector3 impulse)
      : collider_(&collider),
        rigidbody_(rigidbody),
        contacts_(contacts),
        relativeVelocity_(relativeVelocity),
        impulse_(impulse) {}

  Collider& collider() const { return *collider_; }
  SceneObject& sceneObject() const;
  // The other collider's rigid body, absent when it stands alone.
  Ref<Rigidbody> rigidbody() const { return Ref<Rigidbody>(rigidbody_); }
  // That of the rigid body, else that of the collider.
  Transform& transform() const;
  // Normals point toward the receiving collider; none on exit.
  std::span<const ContactPoint> contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  // The other's velocity minus the receiver's, before the step.
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  // The total impulse that pushed the receiver during the step.
  Vector3 impulse() const { return impulse_; }

 private:
  Collider* collider_;
  Rigidbody* rigidbody_;
  std::span<const ContactPoint> contacts_;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
};

}  // namespace engine
