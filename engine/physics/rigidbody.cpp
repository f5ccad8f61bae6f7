/*
 * Holds a rigid body's settings in component fields and forwards changes and forces to the physics
 * world through a body handle. Setters write the field first, then pass the change on inside
 * `Live`. Getters for motion and pose ask the world while `id_` is set, and otherwise answer from
 * stored values, the transform or a fixed default.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/physics_module.h"

namespace engine {

// The module is picked once, here, and its address kept; it must outlive this component, because
// the destructor calls through it.
Rigidbody::Rigidbody() : module_(&PhysicsModule::Current()) {}

// Velocities are read through the getters, so copying a body that moves in the world takes its
// present speed rather than the last one set. `id_` is left out: the copy must not share the
// source's body handle.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      module_(other.module_),
      desc_(other.desc_),
      constraints_(other.constraints_),
      interpolation_(other.interpolation_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() { module_->Forget(*this); }

PhysicsWorld& Rigidbody::world() const { return module_->world(); }

void Rigidbody::SetMass(float mass) {
  desc_.mass = mass;
  Live([&](PhysicsWorld& w) { w.SetMass(id_, mass); });
}

void Rigidbody::SetDrag(float drag) {
  desc_.drag = std::max(0.0f, drag);
  Live([&](PhysicsWorld& w) { w.SetDrag(id_, drag); });
}

void Rigidbody::SetMaxDepenetrationVelocity(float speed) {
  desc_.maxDepenetrationVelocity = std::max(0.0f, speed);
  Live([&](PhysicsWorld& w) { w.SetMaxDepenetrationVelocity(id_, speed); });
}

void Rigidbody::SetAngularDrag(float drag) {
  desc_.angularDrag = std::max(0.0f, drag);
  Live([&](PhysicsWorld& w) { w.SetAngularDrag(id_, drag); });
}

void Rigidbody::SetUseGravity(bool use) {
  desc_.useGravity = use;
  Live([&](PhysicsWorld& w) { w.SetUseGravity(id_, use); });
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  desc_.kinematic = kinematic;
  Live([&](PhysicsWorld& w) { w.SetKinematic(id_, kinematic); });
}

// `BodyDesc` has no field for constraints, so they are kept beside it, and `AddBody` alone cannot
// carry them over.
void Rigidbody::SetConstraints(std::uint32_t constraints) {
  constraints_ = constraints;
  Live([&](PhysicsWorld& w) { w.SetConstraints(id_, constraints); });
}

// The world's value wins while a body exists, since forces, drag and contacts change it without
// touching `velocity_`. After setting 5 and slowing to 3, this answers 3 while the field can still
// hold 5.
Vector3 Rigidbody::velocity() const { return id_ ? world().Velocity(id_) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  Live([&](PhysicsWorld& w) { w.SetVelocity(id_, velocity); });
}

Vector3 Rigidbody::angularVelocity() const { return id_ ? world().AngularVelocity(id_) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  Live([&](PhysicsWorld& w) { w.SetAngularVelocity(id_, velocity); });
}

// Zero here means there is no body to ask, so check before dividing by it.
Vector3 Rigidbody::inertiaTensor() const { return id_ ? world().InertiaTensor(id_) : Vector3(0.0f); }

Vector3 Rigidbody::worldCenterOfMass() const { return id_ ? world().WorldCenterOfMass(id_) : transform().position(); }

Vector3 Rigidbody::position() const { return id_ ? world().BodyPose(id_).position : transform().position(); }

Quaternion Rigidbody::rotation() const { return id_ ? world().BodyPose(id_).rotation : transform().rotation(); }

// Unlike the setters, the force calls store nothing in the component, so there is no record to
// replay on a body created later.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  Live([&](PhysicsWorld& w) { w.AddForce(id_, force, mode); });
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  Live([&](PhysicsWorld& w) { w.AddForceAtPosition(id_, force, position, mode); });
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  Live([&](PhysicsWorld& w) { w.AddTorque(id_, torque, mode); });
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  Live([&](PhysicsWorld& w) { w.AddExplosionForce(id_, force, position, radius, upwardsModifier, mode); });
}

void Rigidbody::Sleep() {
  Live([&](PhysicsWorld& w) { w.Sleep(id_); });
}

void Rigidbody::WakeUp() {
  Live([&](PhysicsWorld& w) { w.WakeUp(id_); });
}

// Also false without a body, so false does not prove that the object is being simulated.
bool Rigidbody::IsSleeping() const { return id_ && world().IsSleeping(id_); }

}  // namespace engine
