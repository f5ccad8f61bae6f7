#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsModule;
class Rigidbody;

// The base of every collider: a shape that follows its object's world pose and scale, collides
// as its object's layer and moves with the rigid body on its object or its nearest parent. It is
// in the simulation, and found by queries, while it is enabled and its object active.
class Collider : public Component {
 public:
  static constexpr std::string_view kKindName = "Collider";
  ~Collider() override;

  bool enabled() const { return enabledFlag(); }
  void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
  bool isTrigger() const { return trigger_; }
  void SetIsTrigger(bool trigger);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);
  // Absent when the collider stands alone.
  Ref<Rigidbody> attachedRigidbody() const;

  // World-space; empty bounds while the collider has never been in the simulation.
  Bounds bounds() const;
  // The nearest point of the collider (itself when inside); meshes and terrains answer with
  // their bounds, like ClosestPointOnBounds.
  Vector3 ClosestPoint(Vector3 position) const;
  Vector3 ClosestPointOnBounds(Vector3 position) const;

 protected:
  Collider();
  Collider(const Collider& other);

  // The shape in the object's own units; the object's scale is applied on top.
  virtual ColliderShape shape() const = 0;
  // Derived setters call this so that the simulation takes up the new shape.
  void ShapeChanged();
  // The world while the collider has a record in it (also while disabled), else null.
  PhysicsWorld* liveWorld() const;
  ColliderId id() const { return id_; }
  bool simulated() const { return simulated_; }

 private:
  friend class PhysicsModule;
  // Characters are made by the world in their own way.
  virtual ColliderId AddTo(PhysicsWorld& world, const ColliderDesc& desc) const;

  PhysicsModule* module_;
  ColliderId id_;
  bool simulated_ = false;
  bool trigger_ = false;
  PhysicMaterial material_;
  // What the world was last told.
  Pose syncedPose_;
  Vector3 syncedScale_{1.0f};
  int syncedLayer_ = kDefaultLayer;
  Pose syncedLocalPose_;  // relative to the attached body
};

}  // namespace engine
