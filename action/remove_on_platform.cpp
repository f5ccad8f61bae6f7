/*
 * Leaves the object alone unless removeOnAndroid is set, then destroys or deactivates it on
 * creation.
 */
#include "action/remove_on_platform.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

void RemoveOnPlatform::Awake() {
  if (!removeOnAndroid) return;
  if (destroyInsteadOfDeactivate) {
    engine::Destroy(sceneObject());
  } else {
    sceneObject().SetActive(false);
  }
}
