#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {
class SpriteRenderer;
}

// A marker over a target in the world: its inner look until the target is locked, then the outer
// look, whose animator plays the locked animation set up in the scene. Both marker objects need
// sprite renderers, and the outer one an animator.
class TargetMarker : public engine::Behaviour {
  ENGINE_COMPONENT(TargetMarker)

 public:
  engine::Ref<engine::SceneObject> innerMarker;
  engine::Ref<engine::SceneObject> outerMarker;
  engine::Ref<engine::SpriteRenderer> innerRenderer;
  engine::Ref<engine::SpriteRenderer> outerRenderer;

  void TargetLock();
  void HideMarkers();

  void Awake() override;
};
