#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/fx/camera_projection.h"
#include "engine/fx/component_registry.h"

namespace engine {

class Camera;
class CameraBrain;
class ParticleSystem;
class PlayableDirector;
class Renderer;
class TrailRenderer;
class VirtualCamera;

// The frame work of the visual models. Before Update tweens move on (see Tweens). In the
// animation phase particle systems and timeline directors move on (on
// game time unless one asks for real time). At the render point, after LateUpdate: each camera
// brain places its camera at its live virtual camera, renderers learn whether any camera sees
// them, every enabled camera renders in depth order (ties in the order they were enabled),
// and trails record where their objects ended the frame. It answers the animators' culling
// question from those visibilities.
class FxModule final : public RuntimeModule {
 public:
  FxModule();
  static FxModule& Current();

  void OnBeforeUpdate() override;
  void OnAnimation() override;
  void OnRender() override;

  ComponentRegistry<Camera> cameras;
  ComponentRegistry<Renderer> renderers;
  ComponentRegistry<TrailRenderer> trails;
  ComponentRegistry<ParticleSystem> particleSystems;
  ComponentRegistry<PlayableDirector> directors;
  ComponentRegistry<CameraBrain> brains;
  ComponentRegistry<VirtualCamera> virtualCameras;

 private:
  struct View {
    FrustumPlanes planes;
    std::int32_t cullingMask;
  };

  void UpdateVisibility();
  void RenderCameras();

  // Kept between frames so the render point does not allocate.
  std::vector<View> views_;
  std::vector<Camera*> renderOrder_;
};

}  // namespace engine
