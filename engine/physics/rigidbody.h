#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsModule;

// How a body's drawn pose would be smoothed between fixed steps. Kept for game code: nothing is
// drawn headless, so transforms always hold the last step's pose.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Moves the colliders on its object and below it (down to the next body) as one. A dynamic body
// is simulated and its pose written into its transform after each step; a kinematic one follows
// its transform, carrying what rests on it. It is in the simulation while its object is active;
// meanwhile forces are dropped, and settings and velocities wait for it to return.
class Rigidbody final : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return desc_.mass; }
  void SetMass(float mass);
  float drag() const { return desc_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return desc_.angularDrag; }
  void SetAngularDrag(float drag);
  // The fastest the solver pushes the body out of an overlap, in units per second; 0 leaves it
  // overlapping, and below 0 (or NaN) counts as 0. Unlimited by default.
  float maxDepenetrationVelocity() const { return desc_.maxDepenetrationVelocity; }
  void SetMaxDepenetrationVelocity(float speed);
  bool useGravity() const { return desc_.useGravity; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return desc_.kinematic; }
  void SetIsKinematic(bool kinematic);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
  // RigidbodyConstraints bits.
  std::uint32_t constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t constraints);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  Vector3 inertiaTensor() const;
  Vector3 worldCenterOfMass() const;
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Pushes away from `position` (lowered by `upwardsModifier`), fading to nothing at `radius`.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 private:
  friend class PhysicsModule;
  // Runs `change` on the world when the body is in it.
  template <class Change>
  void Live(Change&& change) const {
    if (id_) {
      change(world());
    }
  }
  PhysicsWorld& world() const;

  PhysicsModule* module_;
  BodyId id_;
  BodyDesc desc_;
  std::uint32_t constraints_ = kConstraintsNone;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  // Kept while out of the simulation.
  Vector3 velocity_{0.0f};
  Vector3 angularVelocity_{0.0f};
  // The transform's pose as last pushed or pulled, to notice game code moving it.
  Pose syncedPose_;
};

}  // namespace engine
