#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/rounding.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
class Renderer;
}  // namespace engine

// Small operations on engine objects, each taking the object it works on first.
class ExtensionMethods {
 public:
  // The first component of type T on the object that carries `component` (or on `object`);
  // true only when a live one was found. `found` is none otherwise.
  template <class T>
  static bool TryGetComponent(const engine::Component& component, engine::Ref<T>& found) {
    return component.TryGetComponent(found);
  }
  template <class T>
  static bool TryGetComponent(const engine::SceneObject& object, engine::Ref<T>& found) {
    return object.TryGetComponent(found);
  }

  // The source's own clip once on top of what it plays; without a clip an error is logged.
  static void PlayOneShot(engine::AudioSource& source);

  // Computed in double precision: `decimals` fractional digits (0 to 15) with the midpoint mode.
  static float Round(float value, int decimals, engine::MidpointRounding rounding);
  // Two decimals kept, cut toward zero: 1.239 gives 1.23, -1.239 gives -1.23.
  static float Truncate(float value);

  static void SetColor(engine::Image& image, const engine::Color& color);

  // Whether the renderer's world box lies inside or crosses the camera's view; false without a
  // live camera.
  static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Ref<engine::Camera>& camera);

  // Whether the direction to the target lies strictly within the dot-product threshold of the
  // transform's forward direction; a target at the transform's own position has no direction
  // (dot product 0).
  static bool IsFacingTarget(const engine::Transform& transform, const engine::Transform& target, float dot_threshold);
  // The same with the threshold as the largest angle in whole degrees.
  static bool IsFacingTarget(const engine::Transform& transform, const engine::Transform& target, int angleThreshold);

  // Line of sight: one ray from `from` toward the target, without length limit, against the
  // default query layers, triggers counted as the physics setting says; true only when the
  // nearest hit belongs to the target itself (a collider's rigid body counts as its owner).
  static bool HasLineOfSight(const engine::Transform& from, const engine::Transform& target);
  // At most `distance` long and only against `layerMask`; false when either transform is gone.
  static bool HasLineOfSight(const engine::Ref<engine::Transform>& from, const engine::Ref<engine::Transform>& target,
                             std::int32_t layerMask, float distance);
  // Aimed at the target's position plus a world offset.
  static bool HasLineOfSight(const engine::Transform& from, const engine::Transform& target,
                             const engine::Vector3& offset);
};
