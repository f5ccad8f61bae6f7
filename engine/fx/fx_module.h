#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/fx/camera_projection.h"
#include "engine/fx/component_registry.h"

namespace engine {

class Camera;
class CameraBrain;
class LookAtConstraint;
class ParticleSystem;
class PlayableDirector;
class ReflectionProbe;
class Renderer;
class TextMesh;
class TrailRenderer;
class VirtualCamera;

// The frame work of the visual models. In each fixed step the particles of systems with their
// collision module on move and meet colliders where game code and the physics step left them.
// Before Update tweens move on (see Tweens). In the animation phase particle systems and timeline
// directors move on (on game time unless one asks for real time). At the render point, after
// LateUpdate: each camera brain places its camera at its live virtual camera, look-at
// constraints turn their objects (in the order they were enabled), text meshes whose settings
// changed are built, reflection probes finish the renders asked for, renderers learn whether any
// camera sees them, every enabled camera renders in depth order (ties in the order they were
// enabled), and trails record where their objects ended the frame. It answers the animators' culling
// question from those visibilities.
class FxModule final : public RuntimeModule {
 public:
  FxModule();
  static FxModule& Current();

  void OnFixedStep() override;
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
  ComponentRegistry<LookAtConstraint> lookAtConstraints;
  ComponentRegistry<TextMesh> textMeshes;
  ComponentRegistry<ReflectionProbe> reflectionProbes;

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
