#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/vector.h"

namespace engine {

struct CameraLens {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
};

// Frustum planes face inward, in the order left, right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

// Where a camera at a pose with a lens puts world points on its pixel rectangle. The camera
// looks along its +Z with +Y up; viewport and screen origins are the bottom-left corner; the
// depth of a point is its distance in front of the camera along the view direction.
class CameraProjection {
 public:
  CameraProjection(const Vector3& position, const Quaternion& rotation, const CameraLens& lens, float aspect,
                   Vector2 pixelSize);

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // `viewport.z` (`screen.z`) is the depth in front of the camera.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the point; the z of the point is ignored.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;
  FrustumPlanes CalculateFrustumPlanes() const;

 private:
  // Half the view's width and height at a depth of 1 (perspective) or in total (orthographic).
  Vector2 HalfExtent() const;
  Vector3 ViewportToLocal(const Vector3& viewport) const;

  Vector3 position_;
  Quaternion rotation_;
  CameraLens lens_;
  float aspect_;
  Vector2 pixelSize_;
};

// True unless the box lies entirely outside one of the planes; touching counts as inside.
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);

}  // namespace engine
