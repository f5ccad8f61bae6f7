#include "engine/core/euler_angles.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Rounding can leave a hair below a whole turn, which reads as 0.
    return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
}

}  // namespace

Quaternion EulerToRotation(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) *
           glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 RotationToEuler(const Quaternion& rotation) {
    // m[column][row] of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the turn about z folds into the one about y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

}  // namespace engine::detail
