/*
 * World points are turned into pixels with a depth, and pixels back into points and rays, with the
 * expected values worked out from the lens. Most perspective cases share one wide camera whose
 * view size is easy to compute at a given depth. The same camera supplies the frustum planes that
 * boxes are tested against, while an orthographic lens shows the view keeping its size.
 */
#include "engine/fx/camera_projection.h"

#include <gtest/gtest.h>

#include "engine/math/rotation.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// 90° vertical field of view and aspect 2, so at depth d the view is 4d wide and 2d high.
CameraProjection Wide(const Vector3& position = Vector3{0.0f}, const Quaternion& rotation = Identity()) {
  CameraLens lens;
  lens.fieldOfView = 90.0f;
  lens.farClipPlane = 100.0f;
  return CameraProjection(position, rotation, lens, 2.0f, {800.0f, 400.0f});
}

TEST(CameraProjectionTest, WorldToScreenGivesPixelsAndDepth) {
  CameraProjection camera = Wide();
  struct Case {
    Vector3 world, screen;
  };
  // Pixels start at the bottom left and z stays the distance ahead of the camera. At depth 1 the
  // view reaches 2 sideways and 1 up, so {1, 0.5} lies halfway from the centre to the top right
  // corner: {600, 300}.
  for (Case c : {Case{{0, 0, 10}, {400, 200, 10}}, Case{{20, 10, 10}, {800, 400, 10}}, Case{{-20, -10, 10}, {0, 0, 10}},
                 Case{{1, 0.5f, 1}, {600, 300, 1}}}) {
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
  }
}

TEST(CameraProjectionTest, ScreenPointRayAndScreenToWorldRoundTrip) {
  CameraProjection camera = Wide({3, -2, 7}, FromEuler(20.0f, 135.0f, 10.0f));
  for (Vector3 screen : {Vector3{100, 300, 5}, Vector3{400, 200, 0.3f}, Vector3{799, 1, 60}}) {
    SCOPED_TRACE(screen.x);
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
    Ray ray = camera.ScreenPointToRay(screen);
    Vector3 onRay = camera.WorldToScreenPoint(ray.GetPoint(12.0f));
    // Only x and y are compared: 12 is a distance along the ray, and its depth depends on how far
    // the ray leans from the view axis.
    EXPECT_NEAR(onRay.x, screen.x, 1e-2f);
    EXPECT_NEAR(onRay.y, screen.y, 1e-2f);
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.Origin()).z, 0.3f,
                1e-4f);  // starts on the near plane
  }
}

TEST(CameraProjectionTest, OrthographicViewIsTheSameSizeAtEveryDepth) {
  CameraLens lens;
  lens.orthographic = true;
  lens.orthographicSize = 5.0f;
  CameraProjection camera({0, 0, -10}, Identity(), lens, 2.0f, {800.0f, 400.0f});
  // The orthographic size is half the height, so the view is 10 high and, at aspect 2, 20 wide.
  // {10, 5} is therefore the top right corner at both depths.
  ExpectNear(camera.WorldToScreenPoint({10, 5, 0}), {800, 400, 10});
  ExpectNear(camera.WorldToScreenPoint({10, 5, 90}), {800, 400, 100});
  Ray ray = camera.ScreenPointToRay({0, 0, 0});
  ExpectNear(ray.Direction(), {0, 0, 1});
  // The ray starts 0.3 ahead of the camera, on the near plane: -10 + 0.3 = -9.7.
  ExpectNear(ray.Origin(), {-10, -5, -9.7f});
}

TEST(CameraProjectionTest, FrustumKeepsBoxesThatTouchTheView) {
  // The camera looks down world -X.
  FrustumPlanes planes = Wide({5, 0, 0}, FromEuler(0.0f, -90.0f, 0.0f)).CalculateFrustumPlanes();
  struct Case {
    const char* name;
    Bounds box;
    bool inside;
  };
  // Bounds takes a centre and a full size. The far plane lies at x = 5 - 100 = -95, and a box
  // centred at y = 11 with height 2 starts exactly at y = 10, which counts as inside.
  const Case cases[] = {
      {"ahead", Bounds({-5, 0, 0}, {1, 1, 1}), true},
      {"behind", Bounds({10, 0, 0}, {1, 1, 1}), false},
      {"past the far plane", Bounds({-100, 0, 0}, {1, 1, 1}), false},
      {"across the far plane", Bounds({-95, 0, 0}, {2, 2, 2}), true},
      {"beside the view", Bounds({0, 0, 30}, {2, 2, 2}), false},
      // Flat boxes at a depth of 10, where the view reaches up to y = 10.
      {"touching the top plane", Bounds({-5, 11, 0}, {0, 2, 2}), true},
      {"just above the top plane", Bounds({-5, 11.01f, 0}, {0, 2, 2}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(TestPlanesAABB(planes, c.box), c.inside) << c.name;
}

}  // namespace
}  // namespace engine
