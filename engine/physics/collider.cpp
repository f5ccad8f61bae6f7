/*
 * Keeps a collider's own settings and mirrors them into the physics world. Setters store the value
 * first and pass it on only while the collider has a record there, which liveWorld tells by the
 * id. Queries go to the same record and have a plain answer ready when there is none.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() : module_(&PhysicsModule::Current()) {}

// A copy joins the simulation on its own when its object is enabled.
Collider::Collider(const Collider& other)
    : Component(other), module_(other.module_), trigger_(other.trigger_), material_(other.material_) {}

// The module must drop its hold on the collider before the memory goes away.
Collider::~Collider() { module_->Forget(*this); }

PhysicsWorld* Collider::liveWorld() const { return id_ ? &module_->world() : nullptr; }

void Collider::SetIsTrigger(bool trigger) {
  trigger_ = trigger;
  if (PhysicsWorld* world = liveWorld()) {
    world->SetColliderTrigger(id_, trigger);
  }
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  if (PhysicsWorld* world = liveWorld()) {
    world->SetColliderMaterial(id_, material);
  }
}

void Collider::ShapeChanged() {
  if (PhysicsWorld* world = liveWorld()) {
    world->SetColliderShape(id_, shape());
  }
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return module_->AttachedBody(*this); }

Bounds Collider::bounds() const {
  const PhysicsWorld* world = liveWorld();
  return world != nullptr ? world->ColliderBounds(id_) : Bounds{};
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  const PhysicsWorld* world = liveWorld();
  // Without a record the point itself comes back, as it would for a point inside.
  return world != nullptr ? world->ClosestPoint(id_, position) : position;
}

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }

ColliderId Collider::AddTo(PhysicsWorld& world, const ColliderDesc& desc) const {
  // The incoming description is const, so the shape is filled into a copy.
  ColliderDesc shaped = desc;
  shaped.shape = shape();
  return world.AddCollider(shaped);
}

}  // namespace engine
