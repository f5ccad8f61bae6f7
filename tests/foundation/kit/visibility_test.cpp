/*
 * Checks that IsVisibleFrom tests a renderer's box against a camera's view, and that a missing
 * camera means not visible.
 */
#include "engine/fx/camera.h"
#include "engine/fx/renderer.h"
#include "foundation/kit/extension_methods.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

class VisibilityTest : public FoundationTest {};

TEST_F(VisibilityTest, ARendererIsVisibleWhenItsBoxCrossesTheCamerasView) {
  engine::SceneObject& viewer = engine::CreateObject("Viewer");
  engine::SceneObject& target = engine::CreateObject("Target");
  target.transform().SetPosition({0, 0, 10});
  auto& camera = viewer.AddComponent<engine::Camera>();
  auto& renderer = target.AddComponent<engine::MeshRenderer>();
  EXPECT_TRUE(ExtensionMethods::IsVisibleFrom(renderer, camera));
  // The viewer stays at the origin looking down +z, so the sign of z alone moves the target behind
  // it. The answer follows the move without a step.
  target.transform().SetPosition({0, 0, -10});
  EXPECT_FALSE(ExtensionMethods::IsVisibleFrom(renderer, camera)) << "behind";
  EXPECT_FALSE(ExtensionMethods::IsVisibleFrom(renderer, {}));
}

}  // namespace
}  // namespace foundation_testing
