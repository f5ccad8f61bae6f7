#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/fx/camera_projection.h"
#include "engine/fx/render_texture.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene from its object's placement (looking along the object's forward).
// Headless, rendering means: the OnPreRender hooks of the object's components, clearing the
// target texture (when set) to the background colour, then the OnPostRender hooks. At each
// frame's render point every enabled camera renders in depth order (see FxModule).
class Camera final : public Behaviour {
  ENGINE_COMPONENT(Camera)

 public:
  Camera() = default;

  CameraLens lens;
  float depth = 0.0f;
  std::int32_t cullingMask = -1;  // every layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  int targetDisplay = 0;
  std::shared_ptr<RenderTexture> targetTexture;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // of the screen or target, 0..1

  // The lens settings under their usual names.
  float fieldOfView() const { return lens.fieldOfView; }
  void SetFieldOfView(float degrees) { lens.fieldOfView = degrees; }
  float nearClipPlane() const { return lens.nearClipPlane; }
  void SetNearClipPlane(float distance) { lens.nearClipPlane = distance; }
  float farClipPlane() const { return lens.farClipPlane; }
  void SetFarClipPlane(float distance) { lens.farClipPlane = distance; }

  // Width over height of the pixel rectangle unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  // The pixels it draws: of the target texture, else of its display.
  float pixelWidth() const;
  float pixelHeight() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const { return Projection().WorldToScreenPoint(world); }
  Vector3 WorldToViewportPoint(const Vector3& world) const { return Projection().WorldToViewportPoint(world); }
  Vector3 ScreenToWorldPoint(const Vector3& screen) const { return Projection().ScreenToWorldPoint(screen); }
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const { return Projection().ViewportToWorldPoint(viewport); }
  Ray ScreenPointToRay(const Vector3& screen) const { return Projection().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(const Vector3& viewport) const { return Projection().ViewportPointToRay(viewport); }
  FrustumPlanes CalculateFrustumPlanes() const { return Projection().CalculateFrustumPlanes(); }
  CameraProjection Projection() const;

  void Render();

  // The first enabled camera on an active object tagged "MainCamera"; absent when none.
  static Ref<Camera> main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Ref<Camera>> allCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 TargetSize() const;

  std::optional<float> aspect_;
};

}  // namespace engine
