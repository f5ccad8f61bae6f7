/*
 * Maps points between world space, the camera's own space and the view, and derives the frustum
 * from the same numbers. Forward, a point is moved into camera space, divided by the half extent
 * and, in perspective, by depth, then shifted so the view spans 0..1. Backward, ViewportToLocal
 * inverts those steps and the pose is applied. HalfExtent serves both directions and the planes,
 * so a change there moves them together.
 */
#include "engine/fx/camera_projection.h"

#include <cmath>

namespace engine {

CameraProjection::CameraProjection(const Vector3& position, const Quaternion& rotation, const CameraLens& lens,
                                   float aspect, Vector2 pixelSize)
    : position_(position), rotation_(rotation), lens_(lens), aspect_(aspect), pixelSize_(pixelSize) {}

Vector2 CameraProjection::HalfExtent() const {
  // In perspective this is the half height at depth 1: 60 degrees gives tan(30°), about 0.577.
  float halfHeight = lens_.orthographic ? lens_.orthographicSize : std::tan(glm::radians(lens_.fieldOfView) * 0.5f);
  return {halfHeight * aspect_, halfHeight};
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
  Vector3 local = glm::inverse(rotation_) * (world - position_);
  Vector2 half = HalfExtent();
  // Perspective divides by depth; a point on the camera plane has no place on the view.
  float scale = lens_.orthographic ? 1.0f : local.z;
  if (scale == 0.0f) return {0.5f, 0.5f, 0.0f};
  Vector2 ndc{local.x / (half.x * scale), local.y / (half.y * scale)};
  // A point behind a perspective camera still gets x and y, mirrored by the negative depth, so a
  // caller has to check the sign of z.
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
  Vector3 viewport = WorldToViewportPoint(world);
  return {viewport.x * pixelSize_.x, viewport.y * pixelSize_.y, viewport.z};
}

Vector3 CameraProjection::ViewportToLocal(const Vector3& viewport) const {
  Vector2 half = HalfExtent();
  float scale = lens_.orthographic ? 1.0f : viewport.z;
  // The centre 0.5 maps to 0 and the edge 1 to the half extent, widened by depth in perspective: x
  // = 1 with half.x = 0.5 at depth 4 gives 2.
  return {(viewport.x * 2.0f - 1.0f) * half.x * scale, (viewport.y * 2.0f - 1.0f) * half.y * scale, viewport.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const {
  return position_ + rotation_ * ViewportToLocal(viewport);
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint({screen.x / pixelSize_.x, screen.y / pixelSize_.y, screen.z});
}

Ray CameraProjection::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, lens_.nearClipPlane});
  // Perspective rays fan out from the eye through the near-plane point. This needs a near plane
  // above 0, or origin and eye coincide and no direction is left.
  Vector3 direction = lens_.orthographic ? rotation_ * Vector3{0.0f, 0.0f, 1.0f} : origin - position_;
  return Ray(origin, direction);
}

Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay({screen.x / pixelSize_.x, screen.y / pixelSize_.y, 0.0f});
}

FrustumPlanes CameraProjection::CalculateFrustumPlanes() const {
  Vector2 half = HalfExtent();
  // Side planes in camera space: through the eye for perspective, offset for orthographic.
  struct Side {
    Vector3 normal;
    float distance;
  };
  Side sides[4];
  if (lens_.orthographic) {
    sides[0] = {{1, 0, 0}, half.x};
    sides[1] = {{-1, 0, 0}, half.x};
    sides[2] = {{0, 1, 0}, half.y};
    sides[3] = {{0, -1, 0}, half.y};
  } else {
    // The left edge at depth z lies at x = -half.x * z. The vector (1, 0, half.x) is perpendicular
    // to it and points inside; normalizing keeps distances in world units.
    sides[0] = {glm::normalize(Vector3{1, 0, half.x}), 0.0f};
    sides[1] = {glm::normalize(Vector3{-1, 0, half.x}), 0.0f};
    sides[2] = {glm::normalize(Vector3{0, 1, half.y}), 0.0f};
    sides[3] = {glm::normalize(Vector3{0, -1, half.y}), 0.0f};
  }
  FrustumPlanes planes;
  auto place = [this](Plane& plane, const Vector3& localNormal, float localDistance) {
    plane.normal = rotation_ * localNormal;
    // A world point p lies at dot(normal, p - position_) + localDistance, so the position's share
    // is folded into the constant.
    plane.distance = localDistance - glm::dot(plane.normal, position_);
  };
  for (int i = 0; i < 4; ++i) place(planes[i], sides[i].normal, sides[i].distance);
  place(planes[4], {0, 0, 1}, -lens_.nearClipPlane);
  place(planes[5], {0, 0, -1}, lens_.farClipPlane);
  return planes;
}

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
  // Rounding of rotated planes must not turn a touching box away.
  constexpr float kTouching = 1e-4f;
  for (const Plane& plane : planes) {
    // The corner furthest along the normal decides whether any of the box is inside.
    Vector3 reach = glm::abs(plane.normal) * bounds.extents;
    // A centre 2 behind the plane with a summed reach of 3 gives 1, so the box stays.
    float furthest = plane.GetDistanceToPoint(bounds.center) + reach.x + reach.y + reach.z;
    if (furthest < -kTouching) return false;
  }
  return true;
}

}  // namespace engine
