#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class Rigidbody;
class Terrain;
class TwistSwingJoint;

// The physics of one Runtime: the world, and the components that live in it. Colliders, bodies
// and joints join when they are enabled on an active object and leave when that ends; a joint
// waiting for its bodies joins at the first fixed step that finds them in the simulation. Before each
// fixed step the transforms of colliders and bodies that game code moved are pushed; after it,
// dynamic bodies are pulled into their transforms and then the contact callbacks run.
class PhysicsModule final : public RuntimeModule, private ContactListener {
 public:
  PhysicsModule();
  ~PhysicsModule() override;

  // The current Runtime's module, created on first use.
  static PhysicsModule& Current();

  PhysicsWorld& world() { return world_; }

  // Pushes every collider and body whose transform, scale or layer changed since the last push.
  void SyncTransforms();
  // The same, but only when some transform or layer changed since the last push: queries come
  // many times a frame and most find nothing moved.
  void SyncTransformsIfChanged();
  Collider* ColliderOf(ColliderId id) const;
  Rigidbody* BodyOf(BodyId id) const;
  // The body a collider moves with: its own object's or its nearest parent's.
  Rigidbody* AttachedBody(const Collider& collider) const;
  // The earliest enabled terrain still enabled.
  Ref<Terrain> activeTerrain() const;

  // For component destructors: out of the world without raising callbacks, since a Runtime
  // being torn down frees objects without calling game code.
  void Forget(Collider& collider);
  void Forget(Rigidbody& body);
  void Forget(Terrain& terrain);
  void Forget(TwistSwingJoint& joint);
  // Takes a listed joint out and puts it in again, with the frame it has now.
  void Rejoin(TwistSwingJoint& joint);

  void OnFixedStep() override;
  void OnComponentEnabled(Component& component) override;
  void OnComponentDisabled(Component& component) override;

 private:
  void OnTrigger(ContactPhase phase, const ContactView& view) override;
  void OnCollision(ContactPhase phase, const ContactView& view) override;
  template <class Call>
  void DeliverContact(const ContactView& view, std::string_view what, Call&& call);

  void Enable(Collider& collider);
  void Disable(Collider& collider);
  void Enable(Rigidbody& body);
  void Disable(Rigidbody& body);
  void AttachToNearestBody(Collider& collider);
  void Join(TwistSwingJoint& joint);
  void JoinWaitingJoints();
  void SyncCollider(Collider& collider);
  void PullDynamicBodies();

  PhysicsWorld world_;
  // Those in the simulation, in the order they joined.
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Terrain*> terrains_;
  std::vector<TwistSwingJoint*> joints_;
  std::uint64_t syncedChanges_ = ~std::uint64_t{0};
};

}  // namespace engine
