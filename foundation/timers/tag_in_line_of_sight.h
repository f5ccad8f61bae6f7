#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/transform.h"
#include "engine/fx/camera.h"
#include "engine/math/vector.h"

namespace KORVEX {

// Every physics step, casts a ray from the main camera through a screen point (the position of
// `source`, else the centre of the screen) and tells whether the nearest hit carries `tag`.
// Without a hit, or without a main camera when it was created, it raises nothing.
class TagInLineOfSight : public engine::Behaviour {
  ENGINE_COMPONENT(TagInLineOfSight)

 public:
  std::string tag;
  std::int32_t layerMask = ~0;
  engine::Ref<engine::Transform> source;
  engine::SceneEvent<> onSuccess;
  engine::SceneEvent<> onFail;

  engine::Ref<engine::Camera> mainCamera;
  engine::Vector3 screenVector{0.0f};

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace KORVEX
