/*
 * Keeps engine components and the physics world in step, and passes the world's contact reports on
 * to component callbacks. Enabling a component puts its counterpart into the world and disabling
 * takes it out of the simulation; the id on the component leads to the world's record, and the
 * record's owner pointer leads back. Each fixed step pushes moved transforms, joins waiting
 * joints, simulates, pulls dynamic bodies back and then reports contacts. The synced values on the
 * components remember what was last exchanged, so that only differences are pushed.
 */
#include "engine/physics/physics_module.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/deliver_to_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain.h"
#include "engine/physics/transform_pose.h"
#include "engine/physics/twist_swing_joint.h"

namespace engine {
namespace {

// Indexed by the numeric value of ContactPhase, as are the three tables below, so their order has
// to follow that enum.
constexpr const char* kTriggerHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr void (Component::*kTriggerCalls[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                           &Component::OnTriggerExit};
constexpr const char* kCollisionHooks[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
constexpr void (Component::*kCollisionCalls[])(const Collision&) = {
    &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

template <class T>
void Unlist(std::vector<T*>& list, T& item) {
  // Keeps the order of the rest, which activeTerrain depends on; an item that is not listed
  // changes nothing.
  std::erase(list, &item);
}

// A listener left out while `change` runs.
template <class Change>
void Silently(PhysicsWorld& world, ContactListener* listener, Change&& change) {
  world.SetContactListener(nullptr);
  change();
  world.SetContactListener(listener);
}

}  // namespace

PhysicsModule::PhysicsModule() { world_.SetContactListener(this); }

// Runs before world_ itself is destroyed, so nothing raised during that teardown can call into a
// module that is half gone.
PhysicsModule::~PhysicsModule() { world_.SetContactListener(nullptr); }

PhysicsModule& PhysicsModule::Current() { return Runtime::Current().Module<PhysicsModule>(); }

// The cast holds because Enable stores the Collider itself as the record's owner; BodyOf relies on
// the same for bodies.
Collider* PhysicsModule::ColliderOf(ColliderId id) const { return static_cast<Collider*>(world_.Owner(id)); }

Rigidbody* PhysicsModule::BodyOf(BodyId id) const { return static_cast<Rigidbody*>(world_.Owner(id)); }

Rigidbody* PhysicsModule::AttachedBody(const Collider& collider) const {
  // A collider that was never enabled has no id yet and therefore no body.
  return collider.id_ ? BodyOf(world_.AttachedBody(collider.id_)) : nullptr;
}

Ref<Terrain> PhysicsModule::activeTerrain() const {
  return terrains_.empty() ? Ref<Terrain>() : Ref<Terrain>(terrains_.front());
}

// --- joining and leaving

void PhysicsModule::OnComponentEnabled(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    Enable(*collider);
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    Enable(*body);
  } else if (auto* terrain = dynamic_cast<Terrain*>(&component)) {
    terrains_.push_back(terrain);
  } else if (auto* joint = dynamic_cast<TwistSwingJoint*>(&component)) {
    // The joint is listed even if Join cannot complete it now; JoinWaitingJoints tries it again
    // each fixed step.
    joint->listed_ = true;
    joints_.push_back(joint);
    Join(*joint);
  }
}

void PhysicsModule::OnComponentDisabled(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    Disable(*collider);
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    Disable(*body);
  } else if (auto* terrain = dynamic_cast<Terrain*>(&component)) {
    Unlist(terrains_, *terrain);
  } else if (auto* joint = dynamic_cast<TwistSwingJoint*>(&component)) {
    Forget(*joint);
  }
}

// The first call creates the world's record; later ones wake the record that Disable left in
// place. Calling it for a collider already simulated does nothing.
void PhysicsModule::Enable(Collider& collider) {
  if (collider.simulated_) {
    return;
  }
  const Transform& transform = collider.transform();
  collider.syncedPose_ = WorldPose(transform);
  collider.syncedScale_ = transform.lossyScale();
  collider.syncedLayer_ = collider.sceneObject().layer();
  if (!collider.id_) {
    ColliderDesc desc;
    desc.pose = collider.syncedPose_;
    desc.scale = collider.syncedScale_;
    desc.layer = collider.syncedLayer_;
    desc.trigger = collider.trigger_;
    desc.material = collider.material_;
    desc.owner = &collider;
    collider.id_ = collider.AddTo(world_, desc);
  } else {
    // SyncTransforms visits only listed colliders, so whatever moved while this one was disabled
    // is pushed here, before it takes part again.
    world_.SetColliderPose(collider.id_, collider.syncedPose_, collider.syncedScale_);
    world_.SetColliderLayer(collider.id_, collider.syncedLayer_);
    world_.SetColliderEnabled(collider.id_, true);
  }
  collider.simulated_ = true;
  colliders_.push_back(&collider);
  AttachToNearestBody(collider);
}

// Raises the exits of its touching pairs at once.
void PhysicsModule::Disable(Collider& collider) {
  if (!collider.simulated_) {
    return;
  }
  // Marked and unlisted before the world is told, because that call raises exits and their
  // callbacks should find the collider already out. The id is kept for the next Enable.
  collider.simulated_ = false;
  Unlist(colliders_, collider);
  world_.SetColliderEnabled(collider.id_, false);
}

void PhysicsModule::Forget(Collider& collider) {
  if (collider.simulated_) {
    collider.simulated_ = false;
    Unlist(colliders_, collider);
  }
  // Done for a disabled collider too, since Disable leaves its record in the world.
  Silently(world_, this, [&] { world_.RemoveCollider(collider.id_); });
  collider.id_ = {};
}

void PhysicsModule::Enable(Rigidbody& body) {
  if (body.id_) {
    return;
  }
  body.syncedPose_ = WorldPose(body.transform());
  BodyDesc desc = body.desc_;
  desc.pose = body.syncedPose_;
  desc.layer = body.sceneObject().layer();
  desc.owner = &body;
  // SyncTransforms compares against this copy; without it an unchanged layer could look new on the
  // next push.
  body.desc_.layer = desc.layer;
  body.id_ = world_.AddBody(desc);
  // Constraints and velocities live on the component while the body is out of the world. Disable
  // saved the velocities, so a body enabled again goes on as it was moving.
  world_.SetConstraints(body.id_, body.constraints_);
  world_.SetVelocity(body.id_, body.velocity_);
  world_.SetAngularVelocity(body.id_, body.angularVelocity_);
  bodies_.push_back(&body);
  // Colliders enabled before this body are standing alone or on a body further up. Each looks for
  // its own nearest body again, so one below a closer body stays with that.
  for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
    if (collider->simulated_) {
      AttachToNearestBody(*collider);
    }
  }
}

void PhysicsModule::Disable(Rigidbody& body) {
  if (!body.id_) {
    return;
  }
  // The velocities can only be read while the body is still in the world.
  body.velocity_ = world_.Velocity(body.id_);
  body.angularVelocity_ = world_.AngularVelocity(body.id_);
  // Gathered before the removal, which empties body.id_ and with it the means of telling which
  // colliders were carried.
  std::vector<Collider*> carried;
  for (Collider* collider : colliders_) {
    if (world_.AttachedBody(collider->id_) == body.id_) {
      carried.push_back(collider);
    }
  }
  Unlist(bodies_, body);
  // The id is emptied before RemoveBody runs, so AttachToNearestBody below passes this body over.
  world_.RemoveBody(std::exchange(body.id_, BodyId{}));
  for (Collider* collider : carried) {
    AttachToNearestBody(*collider);  // a body further up may carry it now
  }
}

void PhysicsModule::Forget(Rigidbody& body) {
  if (body.id_) {
    Unlist(bodies_, body);
    Silently(world_, this, [&] { world_.RemoveBody(std::exchange(body.id_, BodyId{})); });
  }
}

void PhysicsModule::Forget(Terrain& terrain) { Unlist(terrains_, terrain); }

void PhysicsModule::Forget(TwistSwingJoint& joint) {
  joint.listed_ = false;
  Unlist(joints_, joint);
  // A joint still waiting for its bodies is not in the world; RemoveJoint returns early for an id
  // it does not find.
  world_.RemoveJoint(std::exchange(joint.id_, JointId{}));
}

void PhysicsModule::Rejoin(TwistSwingJoint& joint) {
  if (!joint.listed_) {
    return;
  }
  // Removal comes first, because Join returns at once for a joint the world still contains.
  world_.RemoveJoint(std::exchange(joint.id_, JointId{}));
  Join(joint);
}

namespace {

// The joint's frame in its object's space: at the anchor, x along the twist axis, y along the
// swing axis made square to it.
Pose JointFrame(Vector3 anchor, Vector3 twist, Vector3 swing) {
  constexpr float kShortest = 1e-5f;
  const Vector3 x = glm::length(twist) > kShortest ? glm::normalize(twist) : Vector3(1.0f, 0.0f, 0.0f);
  // Takes away the part of swing that runs along x: with x = (1, 0, 0) and swing = (1, 1, 0), y
  // becomes (0, 1, 0).
  Vector3 y = swing - x * glm::dot(swing, x);
  if (glm::length(y) <= kShortest) {
    // The swing axis was zero or parallel to x, so any square direction will do. The helper is z
    // unless x lies within about 26 degrees of it, where the cross product would become too short
    // to normalize well.
    y = glm::cross(x, std::abs(x.z) < 0.9f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(1.0f, 0.0f, 0.0f));
  }
  y = glm::normalize(y);
  // The third column completes a right-handed basis, without which the matrix would not be a
  // rotation.
  return {anchor, glm::normalize(glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))))};
}

}  // namespace

// Leaves the joint waiting until each body it names is in the world, and does nothing for one
// already joined, so it can be called on the whole list every step. The frames are worked out on
// the first join or when the other side changed. Otherwise they are reused, so a joint that leaves
// and returns while bent keeps its old rest pose instead of taking the bend as its new zero.
void PhysicsModule::Join(TwistSwingJoint& joint) {
  if (world_.Contains(joint.id_)) {
    return;
  }
  const Ref<Rigidbody> body = joint.GetComponent<Rigidbody>();
  const Ref<Rigidbody>& connected = joint.connectedBody_;
  if (!body || !body->id_ || (connected && !connected->id_)) {
    return;
  }
  const bool toWorld = !connected;
  if (!joint.framed_ || joint.framedToWorld_ != toWorld || joint.framedConnected_ != connected) {
    // The poses now are the rest pose: the connected side's frame is placed where the body's is.
    const Pose bodyPose = WorldPose(body->transform());
    // The anchor goes through world space because TransformPoint applies the object's scale, while
    // a body's pose has none.
    const Vector3 anchor = RelativePose(bodyPose, {joint.transform().TransformPoint(joint.anchor_), {}}).position;
    joint.frame_ = JointFrame(anchor, joint.axis_, joint.swingAxis_);
    // For an unrotated body at (0, 2, 0) with its anchor at (0, 1, 0), the frame stands at (0, 3,
    // 0) in the world. A connected body at (0, 5, 0), also unrotated, then holds it at (0, -2, 0).
    const Pose frameInWorld{bodyPose.position + bodyPose.rotation * joint.frame_.position,
                            bodyPose.rotation * joint.frame_.rotation};
    joint.connectedFrame_ = toWorld ? frameInWorld : RelativePose(WorldPose(connected->transform()), frameInWorld);
    joint.framed_ = true;
    joint.framedToWorld_ = toWorld;
    joint.framedConnected_ = connected;
  }
  TwistSwingDesc desc;
  desc.body = body->id_;
  desc.connected = toWorld ? BodyId{} : connected->id_;
  desc.frame = joint.frame_;
  desc.connectedFrame = joint.connectedFrame_;
  desc.limits = joint.Limits();
  joint.id_ = world_.AddJoint(desc);
}

void PhysicsModule::JoinWaitingJoints() {
  for (TwistSwingJoint* joint : joints_) {
    Join(*joint);
  }
}

// Hangs the collider on the first body found going up from its own object, passing over bodies
// that are not in the world. A plain CharacterController is never carried by a body.
void PhysicsModule::AttachToNearestBody(Collider& collider) {
  if (collider.IsExactly<CharacterController>()) {
    return;
  }
  const Rigidbody* nearest = nullptr;
  for (const Ref<Rigidbody>& body : collider.GetComponentsInParent<Rigidbody>()) {
    if (body->id_) {
      nearest = body.get();
      break;
    }
  }
  if (nearest == nullptr) {
    // Only a collider that was carried needs releasing. Its world pose is pushed afresh because
    // SyncCollider leaves syncedPose_ alone while a body carries it.
    if (world_.AttachedBody(collider.id_)) {
      world_.AttachCollider(collider.id_, BodyId{}, Pose{});
      collider.syncedPose_ = WorldPose(collider.transform());
      world_.SetColliderPose(collider.id_, collider.syncedPose_, collider.syncedScale_);
    }
    return;
  }
  collider.syncedLocalPose_ = RelativePose(WorldPose(nearest->transform()), WorldPose(collider.transform()));
  world_.AttachCollider(collider.id_, nearest->id_, collider.syncedLocalPose_);
}

// --- the fixed step

void PhysicsModule::OnFixedStep() {
  // The order matters: joints take their frames after moved transforms are pushed, and callbacks
  // run last so that they read the poses this step produced.
  SyncTransforms();
  JoinWaitingJoints();
  world_.Simulate(Time::fixedDeltaTime());
  PullDynamicBodies();
  world_.ReportContacts();
}

void PhysicsModule::SyncTransformsIfChanged() {
  // The sum of the two counters stands for both, so a change of either one triggers the push.
  if (Transform::placementChanges() + SceneObject::layerChanges() != syncedChanges_) SyncTransforms();
}

void PhysicsModule::SyncTransforms() {
  syncedChanges_ = Transform::placementChanges() + SceneObject::layerChanges();
  for (Rigidbody* body : bodies_) {
    const Pose pose = WorldPose(body->transform());
    if (pose != body->syncedPose_) {
      body->syncedPose_ = pose;
      world_.SetBodyPose(body->id_, pose);
    }
    const int layer = body->sceneObject().layer();
    if (layer != body->desc_.layer) {
      body->desc_.layer = layer;
      world_.SetBodyLayer(body->id_, layer);
    }
  }
  for (Collider* collider : colliders_) {
    SyncCollider(*collider);
  }
}

void PhysicsModule::SyncCollider(Collider& collider) {
  const Transform& transform = collider.transform();
  const Pose pose = WorldPose(transform);
  const Vector3 scale = transform.lossyScale();
  const int layer = collider.sceneObject().layer();
  if (layer != collider.syncedLayer_) {
    collider.syncedLayer_ = layer;
    world_.SetColliderLayer(collider.id_, layer);
  }
  const Rigidbody* body = BodyOf(world_.AttachedBody(collider.id_));
  if (body == nullptr) {
    // Standing alone, the collider follows its own transform, and pose and scale are pushed
    // together.
    if (pose != collider.syncedPose_ || scale != collider.syncedScale_) {
      collider.syncedPose_ = pose;
      collider.syncedScale_ = scale;
      world_.SetColliderPose(collider.id_, pose, scale);
    }
    return;
  }
  // Moving with a body: only its place on the body and its scale are its own.
  if (scale != collider.syncedScale_) {
    collider.syncedScale_ = scale;
    world_.SetColliderPose(collider.id_, pose, scale);
  }
  const Pose local = RelativePose(WorldPose(body->transform()), pose);
  // Compared with a tolerance because the local pose is worked out from two world poses: rounding
  // shifts it a little as the body moves, and an exact test would attach the collider again and
  // again.
  if (!NearlySamePose(local, collider.syncedLocalPose_)) {
    collider.syncedLocalPose_ = local;
    world_.AttachCollider(collider.id_, body->id_, local);
  }
}

void PhysicsModule::PullDynamicBodies() {
  for (Rigidbody* body : bodies_) {
    // A kinematic body is led by its transform, which SyncTransforms pushes; pulling would reverse
    // that direction.
    if (body->desc_.kinematic) {
      continue;
    }
    Transform& transform = body->transform();
    const Pose pose = world_.BodyPose(body->id_);
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Setting a world pose below a parent can round. Were the simulated pose kept instead, the
    // exact comparison in SyncTransforms could take the rounding for a move and push the body.
    body->syncedPose_ = WorldPose(transform);  // as the hierarchy reads it back
  }
}

// --- contacts

void PhysicsModule::OnTrigger(ContactPhase phase, const ContactView& view) {
  Collider& other = *static_cast<Collider*>(view.otherOwner);
  const auto call = kTriggerCalls[static_cast<int>(phase)];
  DeliverContact(view, kTriggerHooks[static_cast<int>(phase)], [&](Component& component) { (component.*call)(other); });
}

void PhysicsModule::OnCollision(ContactPhase phase, const ContactView& view) {
  // One Collision serves every component called below. Its points come from the view's span, which
  // refers to the world's own storage.
  const Collision collision(*static_cast<Collider*>(view.otherOwner), BodyOf(view.otherBody), view.points,
                            view.relativeVelocity, view.impulse);
  const auto call = kCollisionCalls[static_cast<int>(phase)];
  DeliverContact(view, kCollisionHooks[static_cast<int>(phase)],
                 [&](Component& component) { (component.*call)(collision); });
}

// To the components of the receiving collider's object, and of its body's object when that is
// another one.
template <class Call>
void PhysicsModule::DeliverContact(const ContactView& view, std::string_view what, Call&& call) {
  const Collider& self = *static_cast<const Collider*>(view.selfOwner);
  const SceneObject& object = self.sceneObject();
  DeliverToComponents(object, what, call);
  // Looked up only after the object's own components were called, so a change they made to the
  // attachment counts. A body on the same object was already reached above, and the comparison
  // keeps it from hearing twice.
  const Rigidbody* body = AttachedBody(self);
  if (body != nullptr && &body->sceneObject() != &object) {
    DeliverToComponents(body->sceneObject(), what, call);
  }
}

}  // namespace engine
