/*
 * Schedules the object's destruction at start and passes forces to the target body, ignoring them
 * without one.
 */
#include "action/ragdoll.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

void Ragdoll::ApplyForce(engine::Vector3 force) {
  if (ragdollTarget) ragdollTarget->AddForce(force, engine::ForceMode::Force);
}

void Ragdoll::Start() { engine::Destroy(sceneObject(), timeToLive); }
