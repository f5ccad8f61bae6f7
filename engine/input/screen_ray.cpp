#include "engine/input/screen_ray.h"

#include "engine/core/transform.h"
#include "engine/fx/camera.h"

namespace engine {

bool RaycastThroughScreenPoint(const Camera& camera, Vector2 screenPoint, std::int32_t layerMask, PhysicsHit& hit) {
  const Ray ray = camera.ScreenPointToRay(Vector3(screenPoint, 0.0f));
  // The ray leaves the near plane at a slant, so it meets the far plane further out than the
  // planes are apart.
  const float slant = glm::dot(ray.Direction(), camera.transform().forward());
  const float depth = camera.farClipPlane() - camera.nearClipPlane();
  const float maxDistance = slant > 0.0f ? depth / slant : depth;
  return Physics::Raycast(ray, hit, maxDistance, layerMask & camera.cullingMask);
}

}  // namespace engine
