#pragma once

#include "engine/math/vector.h"

namespace engine::detail {

// Degrees applied about z, then x, then y; read back each in 0..360.
Quaternion EulerToRotation(const Vector3& degrees);
Vector3 RotationToEuler(const Quaternion& rotation);

}  // namespace engine::detail
