#include "engine/math/perlin_noise.h"

#include <glm/gtc/noise.hpp>

namespace engine {

// GLM's noise runs from about -1 to 1.
float PerlinNoise(float x, float y) { return (glm::perlin(glm::vec2(x, y)) + 1.0f) * 0.5f; }

}  // namespace engine
