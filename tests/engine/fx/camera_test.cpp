/*
 * Cameras in a running scene are tested for render order, for the choice of the main camera, for
 * projection through their transform and for capture into a texture. A probe on each camera's
 * object appends the render hooks to a list the fixture owns, so the order of calls can be
 * compared as text. Projection depends on the screen resolution unless the camera has a target
 * texture, whose size then takes over.
 */
#include "engine/fx/camera.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/fx/screen.h"
#include "engine/fx/texture_2d.h"
#include "engine/math/rotation.h"
#include "tests/engine/fx/decoded_png.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Writes down the render hooks of its object as they come.
class RenderProbe final : public Behaviour {
  ENGINE_COMPONENT(RenderProbe)

 public:
  explicit RenderProbe(std::vector<std::string>* calls) : calls_(calls) {}

  void OnPreRender() override { calls_->push_back(name() + " pre"); }
  void OnPostRender() override { calls_->push_back(name() + " post"); }

 private:
  // Borrowed from the fixture, so that the probes of several cameras write into one list.
  std::vector<std::string>* calls_;
};

class CameraTest : public test_support::EngineTest {
 protected:
  Camera& AddCamera(std::string name, float depth) {
    SceneObject& object = CreateObject(std::move(name));
    object.AddComponent<RenderProbe>(&calls);
    Camera& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
  std::vector<std::string> calls;
};

TEST_F(CameraTest, EnabledCamerasRenderInDepthOrderCallingTheirObjectsHooks) {
  AddCamera("Hud", 2.0f);
  AddCamera("World", -1.0f);
  AddCamera("Off", -5.0f).SetEnabled(false);
  // It shares the depth of "Hud", and the expected calls keep the two in the order they were
  // added.
  AddCamera("Overlay", 2.0f);
  // The camera itself stays enabled; its inactive object alone keeps it from rendering.
  AddCamera("Sky", 0.0f).sceneObject().SetActive(false);
  runtime.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"World pre", "World post", "Hud pre", "Hud post", "Overlay pre",
                                             "Overlay post"}));
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_FALSE(Camera::main());
  Camera& untagged = AddCamera("Side", 0.0f);
  Camera& first = AddCamera("First", 0.0f);
  Camera& second = AddCamera("Second", 0.0f);
  first.sceneObject().SetTag("MainCamera");
  second.sceneObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), Ref<Camera>(first));
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), Ref<Camera>(second));
  // The list takes enabled cameras whatever their tag, so the untagged one is in it and the
  // disabled one is not.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Ref<Camera>>{Ref<Camera>(untagged), Ref<Camera>(second)}));
}

TEST_F(CameraTest, ProjectsThroughItsObjectOntoTheScreen) {
  Screen::SetResolution(800, 400);
  Camera& camera = AddCamera("Eye", 0.0f);
  camera.lens.fieldOfView = 90.0f;
  camera.transform().SetPosition({0, 0, -10});
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  // From z = -10 the point is 20 ahead, where a 90° view reaches 20 up and, at aspect 2, 40
  // sideways.
  Vector3 screen = camera.WorldToScreenPoint({40, 20, 10});  // the top right corner 20 ahead
  EXPECT_NEAR(screen.x, 800.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 400.0f, 1e-3f);
  EXPECT_NEAR(screen.z, 20.0f, 1e-4f);

  camera.transform().SetRotation(FromEuler(30.0f, -40.0f, 0.0f));
  Ray ray = camera.ScreenPointToRay({123, 321, 0});
  // Taking a point on the ray back to the screen must give the starting pixel, which ties both
  // directions to the same rotation.
  Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(50.0f));
  EXPECT_NEAR(back.x, 123.0f, 1e-2f);
  EXPECT_NEAR(back.y, 321.0f, 1e-2f);
}

TEST_F(CameraTest, OffScreenCaptureEncodesAPngOfTheRequestedSize) {
  Camera& camera = AddCamera("Shot", 0.0f);
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color(0.0f, 0.0f, 1.0f);
  camera.targetTexture = std::make_shared<RenderTexture>(171, 96, 24);
  EXPECT_FLOAT_EQ(camera.pixelWidth(), 171.0f);
  // Rendering is asked for directly, without a runtime step, and still calls the hooks once each.
  // It must come before ReadPixels, which copies what was drawn into the target.
  camera.Render();
  EXPECT_EQ(calls, (std::vector<std::string>{"Shot pre", "Shot post"}));

  Texture2D image(171, 96, PixelFormat::RGB24);
  image.ReadPixels(*camera.targetTexture, Rect{0, 0, 171, 96}, 0, 0);
  DecodedPng png = DecodePng(image.EncodeToPNG(), PixelFormat::RGB24);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 171);
  EXPECT_EQ(png.height, 96);
  // RGB24 stores red, green and blue in turn, so byte 2 is the blue of the first pixel, filled
  // from the background colour.
  EXPECT_EQ(png.pixels[2], 255);
}

}  // namespace
}  // namespace engine
