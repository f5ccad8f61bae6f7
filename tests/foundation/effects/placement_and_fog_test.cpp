/*
 * Checks components that place objects or set up the view from another object's state: fog by
 * height, clip distances, locked and tracked positions, and a panel fitted to its content. The
 * fixture supplies a tagged main camera, which the fog tints, the tracker projects through and the
 * distance setter must leave alone. Most tests change an input, step a frame and read the output,
 * because these components write their result during the frame. The clip distances are the
 * exception and take effect within the call.
 */
#include "engine/core/screen_resolution.h"
#include "engine/fx/camera.h"
#include "engine/fx/render_settings.h"
#include "engine/math/gradient.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "foundation/camera/uber_camera_motor.h"
#include "foundation/effects/camera_distance_setter.h"
#include "foundation/effects/fog_color_transition_with_transform_y.h"
#include "foundation/effects/placement_components.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

class PlacementAndFogTest : public FoundationTest {
 protected:
  PlacementAndFogTest() {
    engine::SceneObject& object = engine::CreateObject("MainCamera");
    object.SetTag("MainCamera");
    camera = &object.AddComponent<engine::Camera>();
  }

  engine::Camera* camera = nullptr;
};

TEST_F(PlacementAndFogTest, FogTakesTheGradientAndDensityAtTheTargetsHeight) {
  engine::SceneObject& diver = engine::CreateObject("Diver");
  auto& fog = engine::CreateObject("Fog").AddComponent<KORVEX::FogColorTransitionWithTransformY>();
  fog._targetTransform = diver.transform();
  const engine::Color deep = engine::Color::Blue();
  const engine::Color shallow = engine::Color::Green();
  fog._fogColorTransition = engine::Gradient({{deep, 0.0f}, {shallow, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  struct Case {
    float height;
    engine::Color color;
  };
  fog._heightRange = {0.0f, 100.0f};
  // Both heights lie outside the range of 0 to 100, so the fraction is held at 1 and 0 and the
  // colours can be compared exactly with the ends of the gradient.
  for (const Case& c : {Case{150.0f, shallow}, Case{-20.0f, deep}}) {
    diver.transform().SetPosition({0.0f, c.height, 0.0f});
    runtime.Step();
    EXPECT_EQ(engine::RenderSettings::fogColor.get(), c.color) << c.height;
    EXPECT_EQ(camera->backgroundColor, c.color) << "the sky follows";
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity.get(), 0.0125f) << "the default range never passes its floor";
  }
  fog._densityRange = {0.001f, 0.01f};
  diver.transform().SetPosition({0.0f, 50.0f, 0.0f});
  runtime.Step();
  // Half way up, the density is the fraction times the maximum, 0.5 × 0.01 = 0.005, with the
  // minimum only as a floor. Blending from minimum to maximum would give 0.0055 instead.
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity.get(), 0.005f);

  fog._heightRange = {-100.0f, 0.0f};
  fog._affectSkyColor = false;
  camera->backgroundColor = engine::Color::Red();
  // The diver still stands at 50, above the new range, yet gets the deep colour, because the
  // fraction is 0 whenever the maximum is 0. The red background was set after the sky was switched
  // off, so a write to it would show.
  runtime.Step();
  EXPECT_FLOAT_EQ(fog.HeightFraction(-50.0f), 0.0f) << "a maximum of 0 gives t = 0";
  EXPECT_EQ(engine::RenderSettings::fogColor.get(), deep);
  EXPECT_EQ(camera->backgroundColor, engine::Color::Red());
}

TEST_F(PlacementAndFogTest, TheWorldCameraDistancesReachEveryCameraUnderTheOrbitCamera) {
  engine::SceneObject& rig = engine::CreateObject("OrbitCamera");
  rig.SetActive(false);
  rig.AddComponent<KORVEX::UberCamera::UberCameraMotor>();
  auto& own = rig.AddComponent<engine::Camera>();
  engine::SceneObject& arm = engine::CreateObject("Arm", rig.transform());
  // Two levels below the rig, under an arm without a camera, so the search has to go deeper than
  // the direct children.
  auto& nested = engine::CreateObject("Lens", arm.transform()).AddComponent<engine::Camera>();
  auto& setter = engine::CreateObject("Setter").AddComponent<KORVEX::CameraDistanceSetter>();
  setter.SetWorldCameraFar(500.0f);
  EXPECT_EQ(own.farClipPlane(), 1000.0f) << "no orbit camera is active yet";
  // Active, but before its first frame (it finds its target then).
  rig.SetActive(true);
  setter.SetWorldCameraFar(500.0f);
  setter.SetWorldCameraNear(0.5f);
  EXPECT_EQ(own.farClipPlane(), 500.0f);
  EXPECT_EQ(nested.farClipPlane(), 500.0f);
  EXPECT_EQ(nested.nearClipPlane(), 0.5f);
  EXPECT_EQ(camera->farClipPlane(), 1000.0f) << "the main camera is not under it";
  KORVEX::CameraDistanceSetter::SetNearClipPlane(*camera, 2.0f);
  EXPECT_EQ(camera->nearClipPlane(), 2.0f);
  // Removed before a frame runs, since the motor would look for its target then and this scene has
  // not set one up.
  engine::Destroy(rig);
}

TEST_F(PlacementAndFogTest, LockedAndTrackedPositionsHoldEveryFrame) {
  engine::SceneObject& parent = engine::CreateObject("Parent");
  // The offset tells the two spaces apart: the local lock puts its object at (11, 2, 3) in the
  // world, while the world lock needs a local position of (−9, 2, 3).
  parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
  engine::SceneObject& local = engine::CreateObject("Local", parent.transform());
  local.AddComponent<KORVEX::LockPosition>().value = {1.0f, 2.0f, 3.0f};
  engine::SceneObject& world = engine::CreateObject("World", parent.transform());
  auto& worldLock = world.AddComponent<KORVEX::LockPosition>();
  worldLock.space = engine::Space::World;
  worldLock.value = {1.0f, 2.0f, 3.0f};

  engine::SceneObject& target = engine::CreateObject("Target");
  target.transform().SetPosition({1.0f, 0.0f, 10.0f});
  engine::SceneObject& canvas = engine::CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::SceneObject& marker = engine::CreateObject("Marker", canvas.transform());
  auto& tracker = marker.AddComponent<KORVEX::UITrackWorldTransform>();
  tracker.SetTransform(target.transform());
  tracker.SetOffset({0.0f, 1.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(local.transform().localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(world.transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
  // The offset is added in the world, before the projection: (1, 0, 10) + (0, 1, 0) = (1, 1, 10).
  const engine::Vector3 expected = camera->WorldToScreenPoint({1.0f, 1.0f, 10.0f});
  EXPECT_NEAR(glm::distance(marker.transform().position(), expected), 0.0f, 1e-3f);
  EXPECT_GT(expected.x, 960.0f) << "right of the centre of the 1920-pixel screen";
  engine::ScreenResolution::Set({800, 600, 60});
  runtime.Step();
  // Projected again, because the screen point depends on the resolution that has just changed.
  EXPECT_NEAR(marker.transform().position().x, camera->WorldToScreenPoint({1.0f, 1.0f, 10.0f}).x, 1e-3f);
  EXPECT_LT(marker.transform().position().x, engine::UiScreen::size().x) << "in the screen the canvas covers";
  EXPECT_GT(marker.transform().position().x, engine::UiScreen::size().x / 2.0f);
  engine::Destroy(target);
  runtime.Step();
  // Moved by hand once the target is gone, so a tracker that still wrote positions would carry the
  // marker off again in the next frame.
  marker.transform().SetPosition({0.0f, 0.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(marker.transform().position(), engine::Vector3(0.0f)) << "a gone target is not followed";
}

TEST_F(PlacementAndFogTest, AVerticalFitterReachesBelowItsBottomElement) {
  engine::SceneObject& canvas = engine::CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::SceneObject& panel = engine::CreateObject("Panel", canvas.transform());
  panel.AddComponent<engine::RectTransform>();
  engine::SceneObject& bottom = engine::CreateObject("Bottom", panel.transform());
  auto& bottomRect = bottom.AddComponent<engine::RectTransform>();
  bottomRect.anchoredPosition = {0.0f, -300.0f};
  bottomRect.sizeDelta = {100.0f, 80.0f};
  auto& fitter = panel.AddComponent<KORVEX::VerticalContentFitter>();
  fitter.bottomRect = bottomRect;
  fitter.additionalSize = 20.0f;
  runtime.Step();
  // The element starts 300 below the anchor, its full height of 80 is added, and then the extra
  // 20: 300 + 80 + 20 = 400.
  EXPECT_FLOAT_EQ(fitter.rectTransform()->rect().height, 400.0f);
}

}  // namespace
}  // namespace foundation_testing
