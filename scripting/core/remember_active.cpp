/*
 * Tracks whether a scene object is active, inactive or destroyed, and applies a remembered state
 * back to it on load.
 */
#include "scripting/core/remember_active.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Velmora::Core {

void RememberActive::Awake() {
  RememberBase::Awake();
  // Taken once at the start of play; ResetData returns the object to this value.
  if (IsPlaying()) defaultState = sceneObject().activeSelf();
}

void RememberActive::OnEnable() { FollowActiveFlag(); }

void RememberActive::OnDisable() { FollowActiveFlag(); }

void RememberActive::FollowActiveFlag() {
  // Read from the object's own flag, not from which callback ran: a disable that leaves the flag
  // set still counts as Active.
  if (IsPlaying()) state = sceneObject().activeSelf() ? State::Active : State::Inactive;
}

void RememberActive::OnRememberDestroyed() { state = State::Destroyed; }

void RememberActive::OnLoad(const SaveRecord& record) {
  const Memory* memory = record.As<Memory>();
  // A record of another type is ignored, as is a load after the object was destroyed.
  if (memory == nullptr || isDestroyed) return;
  switch (memory->state) {
    case State::Active:
      sceneObject().SetActive(true);
      break;
    case State::Inactive:
      sceneObject().SetActive(false);
      break;
    case State::Destroyed:
      engine::Destroy(sceneObject());
      break;
  }
}

void RememberActive::ResetData() { sceneObject().SetActive(defaultState); }

}  // namespace Velmora::Core
