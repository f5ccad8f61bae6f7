/*
 * Works out the pixel area a camera draws to, builds its projection from that area and the
 * object's transform, and runs the headless render step. Sizes start in TargetSize, are scaled by
 * rect, and feed both the aspect and the projection, which is built afresh on each call. Enabling
 * and disabling keep the camera list in FxModule current, and allCameras reads that list.
 */
#include "engine/fx/camera.h"

#include "engine/core/call_on_components.h"
#include "engine/core/find.h"
#include "engine/fx/display.h"
#include "engine/fx/fx_module.h"
#include "engine/fx/screen.h"

namespace engine {

Vector2 Camera::TargetSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  auto displays = Display::displays();
  // Display 0 and indexes out of range fall through to the screen size; with two displays, only
  // index 1 reads the list.
  if (targetDisplay > 0 && targetDisplay < static_cast<int>(displays.size())) {
    const Display& display = displays[static_cast<std::size_t>(targetDisplay)];
    return {static_cast<float>(display.systemWidth()), static_cast<float>(display.systemHeight())};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// rect holds fractions: a target 1920 wide with rect.width 0.5 gives 960.
float Camera::pixelWidth() const { return TargetSize().x * rect.width; }

float Camera::pixelHeight() const { return TargetSize().y * rect.height; }

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  float height = pixelHeight();
  // An empty pixel rectangle gives 1 instead of a division by zero.
  return height > 0.0f ? pixelWidth() / height : 1.0f;
}

CameraProjection Camera::Projection() const {
  return CameraProjection(transform().position(), transform().rotation(), lens, aspect(),
                          {pixelWidth(), pixelHeight()});
}

void Camera::Render() {
  CallOnComponents(sceneObject(), "OnPreRender", [](Component& component) { component.OnPreRender(); });
  // Headless, the background colour stands in for a sky as well.
  bool clears = clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox;
  // Read after the OnPreRender hooks, so a hook that changes the target, flags or colour affects
  // this same render.
  if (targetTexture && clears) targetTexture->Clear(backgroundColor);
  CallOnComponents(sceneObject(), "OnPostRender", [](Component& component) { component.OnPostRender(); });
}

Ref<Camera> Camera::main() {
  for (const Ref<SceneObject>& object : FindGameObjectsWithTag("MainCamera")) {
    for (const Ref<Camera>& camera : object->GetComponents<Camera>()) {
      if (camera->enabled()) return camera;
    }
  }
  return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> cameras;
  for (Camera* camera : FxModule::Current().cameras.entries()) cameras.emplace_back(camera);
  return cameras;
}

void Camera::OnEnable() { FxModule::Current().cameras.Add(*this); }

void Camera::OnDisable() { FxModule::Current().cameras.Remove(*this); }

}  // namespace engine
