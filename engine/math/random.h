#pragma once

#include <cstdint>
#include <random>

#include "engine/math/vector.h"

namespace engine {

// A seedable uniform source over the standard Mersenne twister.
class RandomSource {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489;

  explicit RandomSource(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}
  // A source with a fresh seed from the system (from the session's generator while a session
  // seed is set); sources made in quick succession differ.
  static RandomSource FromEntropy();

  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(engine_()); }

  // An integer in [min, max): the maximum is excluded; min when max <= min.
  int Range(int min, int max);
  // A float in [min, max], both ends included (either order).
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();
  Vector3 OnUnitSphere();
  // A uniformly distributed rotation.
  Quaternion Rotation();

  std::mt19937& Engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

// The engine's shared generator. It starts from the session seed when one is set, otherwise from
// RandomSource::kDefaultSeed, so a session is reproducible until something seeds it.
class Random {
 public:
  static RandomSource& Shared();
  static void Seed(std::uint32_t seed) { Shared().Seed(seed); }
  // Back to the session seed, or the default one; part of the engine's static-state reset.
  static void Reset();

  static int Range(int min, int max) { return Shared().Range(min, max); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static float Value() { return Shared().Value(); }
  static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
  static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
  static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
  static Quaternion Rotation() { return Shared().Rotation(); }
};

}  // namespace engine
