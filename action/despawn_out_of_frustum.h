#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/physics/collider.h"

namespace SolvaneGames {

// Releases its object to its pool once the collider's box lies wholly outside the main camera's
// view; a box that touches the view counts as inside.
class DespawnOutOfFrustum : public engine::Behaviour {
  ENGINE_COMPONENT(DespawnOutOfFrustum)

 public:
  // Its own object unless set.
  engine::Ref<engine::SceneObject> objectToRelease;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace SolvaneGames
