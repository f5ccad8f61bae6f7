#pragma once

namespace engine {

// Two-dimensional gradient (Perlin) noise, smooth in both coordinates, with values in about 0..1
// (a little beyond them now and then) and 0.5 at whole-number points.
float PerlinNoise(float x, float y);

}  // namespace engine
