/*
 * Turns contacts with the boundary's trigger into messages broadcast to the crossing object, as
 * long as at least one of the two flags is set.
 */
#include "action/play_area_boundary.h"

#include "engine/core/scene_object.h"

void PlayAreaBoundary::OnEnable() {
  if (!tellsCrossings()) {
    SetEnabled(false);
    return;
  }
  // Reached only with a flag set, so a boundary that disables itself here does not look up its
  // collider.
  boundryCollider_ = GetComponent<engine::Collider>();
}

// Contacts reach a disabled boundary too, so each crossing tests the flags again.
void PlayAreaBoundary::OnTriggerEnter(engine::Collider& other) {
  if (tellsCrossings()) {
    other.sceneObject().BroadcastMessage("WarningBoundaryMaintained", engine::SendMessageOptions::DontRequireReceiver);
  }
}

void PlayAreaBoundary::OnTriggerExit(engine::Collider& other) {
  if (tellsCrossings()) {
    other.sceneObject().BroadcastMessage("WarningBoundaryBreached", engine::SendMessageOptions::DontRequireReceiver);
  }
}
