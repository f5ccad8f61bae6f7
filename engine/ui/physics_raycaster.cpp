/*
 * Turns a physics hit under a screen point into the result type that UI hits use. The camera is
 * looked up on each call, so replacing it needs no update here.
 */
#include "engine/ui/physics_raycaster.h"

#include "engine/fx/camera.h"
#include "engine/input/screen_ray.h"
#include "engine/physics/collider.h"

namespace engine {

Ref<Camera> PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

std::optional<RaycastResult> PhysicsRaycaster::Raycast(Vector2 screenPoint) const {
  const Ref<Camera> camera = eventCamera();
  PhysicsHit hit;
  // The camera is tested before it is dereferenced, and hit is read only after a successful cast.
  if (!camera || !camera->isActiveAndEnabled() || !RaycastThroughScreenPoint(*camera, screenPoint, eventMask, hit)) {
    return std::nullopt;
  }
  RaycastResult result;
  result.gameObject = hit.collider->sceneObject();
  result.screenPosition = screenPoint;
  result.worldPosition = hit.point;
  result.worldNormal = hit.normal;
  result.distance = hit.distance;
  return result;
}

}  // namespace engine
