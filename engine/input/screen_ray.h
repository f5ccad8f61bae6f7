#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics/physics.h"

namespace engine {

class Camera;

// The nearest collider under a screen point as the camera sees it: along the camera's ray through
// the point, from its near plane to its far plane, on the layers of `layerMask` that the camera
// draws; triggers count as the global query setting says.
bool RaycastThroughScreenPoint(const Camera& camera, Vector2 screenPoint, std::int32_t layerMask, PhysicsHit& hit);

}  // namespace engine
