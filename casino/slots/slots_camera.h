#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/render_texture.h"
#include "engine/math/vector.h"

// The camera that shows the slot machine: into the render texture when one is set, else onto the
// screen. Its background shows only while a kept slots wrapper uses the second display, so build
// it after the wrapper. Each frame a camera nearer than 0.1 to its target snaps onto it; a
// farther one stays where it is.
class SlotsCamera : public engine::Behaviour {
  ENGINE_COMPONENT(SlotsCamera)

 public:
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::SceneObject> slotsBackground;
  bool autoMoveCamera = true;
  // Its own camera, taken at creation.
  engine::Ref<engine::Camera> slotsCamera;
  // In local coordinates.
  engine::Vector3 targetPosition{0.0f};

  void Awake() override;
  void Update() override;
};
